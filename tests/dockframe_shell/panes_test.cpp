// The four sample panes: their places, tabs, icons and the pane lists.
#include <map>

#include <QDockWidget>
#include <QPixmap>
#include <QTabBar>

#include "classlib/res/resource_set.h"
#include "classlib/panes/pane_widgets.h"
#include "dock_fixture.h"

namespace {

using PanesTest = DockShellTest;

// Renders an icon at 16 x 16 in one pixel format, so icons from different sources compare pixel by
// pixel.
QImage Picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture of icon resource id at the small-icon size.
QImage IconPicture(UINT id)
{
    // A null image when the resource set has no icon with this id.
    const ImageResource* icon = AfxGetResourceSet().FindIcon(id);
    return icon ? Picture(QIcon(QPixmap(icon->xpm.data()))) : QImage();
}

// The pane's own icon (a dock without one would show the main window's).
QImage PaneIcon(const QDockWidget* dock)
{
    // WA_SetWindowIcon is set only for an icon given to the dock itself, so a dock showing the
    // main window's icon yields a null image and fails the comparison.
    return dock->testAttribute(Qt::WA_SetWindowIcon) ? Picture(dock->windowIcon()) : QImage();
}

TEST_F(PanesTest, PanesStandAtTheirSides)
{
    // One row per pane: the caption, control id, dock area and icon resource id it must have.
    struct Place {
        CDockablePane* pane;
        const char* caption;
        UINT id;
        Qt::DockWidgetArea area;
        UINT icon;
    };
    const Place places[] = {
        {&Frame().ClassView(), "クラス ビュー", 134, Qt::LeftDockWidgetArea, 164},
        {&Frame().FileView(), "ファイル ビュー", 133, Qt::LeftDockWidgetArea, 162},
        {&Frame().OutputPane(), "出力", 149, Qt::BottomDockWidgetArea, 166},
        {&Frame().PropertiesPane(), "プロパティ", 150, Qt::RightDockWidgetArea, 168},
    };
    for (const Place& place : places) {
        QDockWidget* dock = DockWidgetOf(place.pane);
        ASSERT_NE(dock, nullptr) << place.caption;
        EXPECT_EQ(dock->windowTitle().toStdString(), place.caption);
        EXPECT_EQ(place.pane->GetDlgCtrlID(), place.id);
        EXPECT_EQ(Window().dockWidgetArea(dock), place.area) << place.caption;
        // Asserted first, so that two null images cannot compare equal and let the icon check
        // pass.
        ASSERT_FALSE(IconPicture(place.icon).isNull()) << place.icon;
        EXPECT_EQ(PaneIcon(dock), IconPicture(place.icon)) << place.caption;
    }
}

TEST_F(PanesTest, CaptionShowsThePaneIconBeforeTheTitle)
{
    QDockWidget* dock = DockWidgetOf(&Frame().OutputPane());
    // The caption strip is the part of the dock above its content widget; at least 16 pixels are
    // needed to hold a small icon.
    const QRect caption(0, 0, dock->width(), dock->widget()->geometry().top());
    ASSERT_GE(caption.height(), 16);
    const QImage withIcon = dock->grab(caption).toImage();
    const QIcon icon = dock->windowIcon();
    // The same strip is grabbed without the icon, then the icon is put back so the pane is left as
    // it was.
    dock->setWindowIcon(QIcon());
    const QImage without = dock->grab(caption).toImage();
    dock->setWindowIcon(icon);
    // The captions differ, and only in the caption's first 32 pixels.
    ASSERT_EQ(withIcon.size(), without.size());
    // Only the first 32 pixels may change with the icon; the strip from x 200 to 299 must stay
    // identical.
    EXPECT_NE(withIcon.copy(0, 0, 32, caption.height()), without.copy(0, 0, 32, caption.height()));
    EXPECT_EQ(withIcon.copy(200, 0, 100, caption.height()), without.copy(200, 0, 100, caption.height()));
}

TEST_F(PanesTest, TabsOfPanesDockedTogetherShowTheirIcons)
{
    // Settles first so the tab bar for the panes docked together exists and is visible before the
    // search.
    Settle();
    const QTabBar* tabs = nullptr;
    // Only the main window's direct children are searched; the visible bar with two tabs is taken
    // as the one joining the class and file views.
    for (const QTabBar* bar : Window().findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible() && bar->count() == 2) tabs = bar;
    }
    ASSERT_NE(tabs, nullptr);
    const std::map<std::string, UINT> icons = {{"ファイル ビュー", 162}, {"クラス ビュー", 164}};
    for (int i = 0; i < tabs->count(); ++i) {
        const std::string text = tabs->tabText(i).toStdString();
        // Every tab text must name one of the two known panes.
        ASSERT_EQ(icons.count(text), 1u) << text;
        EXPECT_EQ(Picture(tabs->tabIcon(i)), IconPicture(icons.at(text))) << text;
    }

    // Tabs made again when a pane rejoins keep the icons.
    Frame().FileView().ShowPane(FALSE, FALSE, FALSE);
    Settle();
    Frame().FileView().ShowPane(TRUE, FALSE, TRUE);
    Settle();
    int shown = 0;
    for (const QTabBar* bar : Window().findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        for (int i = 0; bar->isVisible() && i < bar->count(); ++i) {
            const std::string text = bar->tabText(i).toStdString();
            if (!icons.count(text)) continue;
            EXPECT_EQ(Picture(bar->tabIcon(i)), IconPicture(icons.at(text))) << text;
            ++shown;
        }
    }
    // Exactly two matching tabs: each pane shows once, with its icon.
    EXPECT_EQ(shown, 2);
}

TEST_F(PanesTest, ClassViewIsTheFrontTabBesideTheFileView)
{
    QDockWidget* classDock = DockWidgetOf(&Frame().ClassView());
    QDockWidget* fileDock = DockWidgetOf(&Frame().FileView());
    // The file view's only tab partner is the class view; a non-empty visible region for the class
    // view and an empty one for the file view make the class view the front tab.
    EXPECT_EQ(Window().tabifiedDockWidgets(fileDock), QList<QDockWidget*>{classDock});
    EXPECT_FALSE(classDock->visibleRegion().isEmpty());
    EXPECT_TRUE(fileDock->visibleRegion().isEmpty());
}

TEST_F(PanesTest, PaneListNamesToolBarAndPanes)
{
    // The View menu's tool bar and docking window sub-menu, refreshed as when it opens.
    const std::vector<std::string> listed =
        ItemTexts(OpenMenu({"表示(&V)", "ツール バーとドッキング ウィンドウ(&T)"}));
    for (const char* name : {"標準", "クラス ビュー", "ファイル ビュー", "出力", "プロパティ"}) {
        // Each name must appear exactly once, so a pane listed twice fails as well as one left
        // out.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), name), 1) << name;
    }
    // createPopupMenu gives a new menu that the caller owns, hence the delete; its last item must
    // be the customize entry.
    QMenu* context = Window().createPopupMenu();
    ASSERT_NE(context, nullptr);
    const std::vector<std::string> items = ItemTexts(context);
    EXPECT_EQ(items.back(), "カスタマイズ...");
    delete context;
}

}  // namespace
