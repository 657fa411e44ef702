// The four sample panes: their places, tabs, icons and the pane lists.
#include <QDockWidget>

#include "dock_fixture.h"

namespace {

using PanesTest = DockShellTest;

TEST_F(PanesTest, PanesStandAtTheirSides)
{
    struct Place {
        CDockablePane* pane;
        const char* caption;
        UINT id;
        Qt::DockWidgetArea area;
    };
    const Place places[] = {
        {&Frame().ClassView(), "クラス ビュー", 134, Qt::LeftDockWidgetArea},
        {&Frame().FileView(), "ファイル ビュー", 133, Qt::LeftDockWidgetArea},
        {&Frame().OutputPane(), "出力", 149, Qt::BottomDockWidgetArea},
        {&Frame().PropertiesPane(), "プロパティ", 150, Qt::RightDockWidgetArea},
    };
    for (const Place& place : places) {
        QDockWidget* dock = place.pane->GetDockWidget();
        ASSERT_NE(dock, nullptr) << place.caption;
        EXPECT_EQ(dock->windowTitle().toStdString(), place.caption);
        EXPECT_EQ(place.pane->GetDlgCtrlID(), place.id);
        EXPECT_EQ(Window().dockWidgetArea(dock), place.area) << place.caption;
        EXPECT_FALSE(dock->windowIcon().isNull()) << place.caption;
    }
}

TEST_F(PanesTest, ClassViewIsTheFrontTabBesideTheFileView)
{
    QDockWidget* classDock = Frame().ClassView().GetDockWidget();
    QDockWidget* fileDock = Frame().FileView().GetDockWidget();
    EXPECT_EQ(Window().tabifiedDockWidgets(fileDock), QList<QDockWidget*>{classDock});
    EXPECT_FALSE(classDock->visibleRegion().isEmpty());
    EXPECT_TRUE(fileDock->visibleRegion().isEmpty());
}

TEST_F(PanesTest, PaneListNamesToolBarAndPanes)
{
    const std::vector<std::string> listed =
        ItemTexts(OpenMenu({"表示(&V)", "ツール バーとドッキング ウィンドウ(&T)"}));
    for (const char* name : {"標準", "クラス ビュー", "ファイル ビュー", "出力", "プロパティ"}) {
        EXPECT_EQ(std::count(listed.begin(), listed.end(), name), 1) << name;
    }
    QMenu* context = Window().createPopupMenu();
    ASSERT_NE(context, nullptr);
    const std::vector<std::string> items = ItemTexts(context);
    EXPECT_EQ(items.back(), "カスタマイズ...");
    delete context;
}

}  // namespace
