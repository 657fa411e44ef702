// Tool bar, user-defined tool bars and status bar.
#include <QDialog>
#include <QStatusBar>
#include <QToolBar>

#include "classlib/bars/key_locks.h"
#include "classlib/core/ids.h"
#include "classlib/framex/messages_ex.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dock_fixture.h"

namespace {

using BarsTest = DockShellTest;

TEST_F(BarsTest, MainToolBarHasTheTenSlotsOfToolBar129)
{
    CMFCToolBar& bar = Frame().ToolBar();
    // Separators have id 0 and image -1, so only the eight buttons take images, indexed 0 to 7 in
    // slot order.
    const std::vector<UINT> ids = {57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664};
    const std::vector<int> images = {0, 1, 2, -1, 3, 4, 5, -1, 6, 7};
    ASSERT_EQ(bar.GetCount(), static_cast<int>(ids.size()));
    for (int i = 0; i < bar.GetCount(); ++i) {
        EXPECT_EQ(bar.GetItemID(i), ids[static_cast<std::size_t>(i)]) << "slot " << i;
        EXPECT_EQ(bar.GetItemImage(i), images[static_cast<std::size_t>(i)]) << "slot " << i;
    }
    EXPECT_EQ(bar.GetDlgCtrlID(), 59392u);
    EXPECT_EQ(bar.GetWindowText(), "標準");
    EXPECT_FALSE(bar.IsLocked());
    auto* widget = static_cast<QToolBar*>(WidgetOf(bar));
    EXPECT_EQ(Window().toolBarArea(widget), Qt::TopToolBarArea);
    // Buttons are 16 by 15, the same size firstButton below renders.
    EXPECT_EQ(widget->iconSize(), QSize(16, 15));
    // Slot 8 is a button, so its action carries both the tool tip and the status bar text.
    EXPECT_EQ(widget->actions()[8]->toolTip().toStdString(), "印刷");
    EXPECT_EQ(widget->actions()[8]->statusTip().toStdString(), "作業中のドキュメントを印刷します。");
}

TEST_F(BarsTest, ButtonAndMenuImagesHaveTransparentBackgrounds)
{
    // Renders the icon of the action at index on a bar's widget into an image at the bar's 16 by
    // 15 size.
    auto firstButton = [](CMFCToolBar& bar, int index = 0) {
        return static_cast<QToolBar*>(WidgetOf(bar))->actions()[index]->icon().pixmap(QSize(16, 15)).toImage();
    };
    // The same kind of check is made on a menu item's icon, rendered at 16 by 16.
    QAction* fileNew = ItemWithText(OpenMenu({"ファイル(&F)"}), "新規作成(&N)\tCtrl+N");
    ASSERT_NE(fileNew, nullptr);
    const QImage menuImage = fileNew->icon().pixmap(QSize(16, 16)).toImage();
    struct Case {
        const char* where;
        QImage image;
    };
    for (const Case& c : {Case{"main tool bar", firstButton(Frame().ToolBar())},
                          Case{"properties pane", firstButton(Frame().PropertiesPane().GetToolBar())},
                          Case{"file view pane", firstButton(Frame().FileView().GetToolBar())},
                          Case{"class view pane", firstButton(Frame().ClassView().GetToolBar(), 1)},  // 0: the sort menu
                          Case{"File menu", menuImage}}) {
        // In each case the top-left pixel of the image must be fully transparent.
        ASSERT_FALSE(c.image.isNull()) << c.where;
        EXPECT_EQ(qAlpha(c.image.pixel(0, 0)), 0) << c.where;  // grey or magenta in the strip
    }
}

TEST_F(BarsTest, CustomiseButtonEndsTheToolBarAndOpensTheDialog)
{
    CMFCToolBar& bar = Frame().ToolBar();
    EXPECT_EQ(bar.GetCustomizeCommand(), 126);
    EXPECT_EQ(bar.GetCustomizeText(), "カスタマイズ...");
    auto* widget = static_cast<QToolBar*>(WidgetOf(bar));
    // The customise button comes after the ten slots, as the widget's last action.
    QAction* last = widget->actions().back();
    EXPECT_EQ(last->toolTip().toStdString(), "カスタマイズ...");
    last->trigger();
    Settle();
    // The dialog is found by object name among the window's children; after close and Settle it is
    // no longer found.
    QDialog* dialog = Window().findChild<QDialog*>("afx_customize_dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // No ".\UserImages.bmp" in the test's folder: no user images offered.
    EXPECT_EQ(dialog->findChild<QObject*>("user_images"), nullptr);
    dialog->close();
    Settle();
    EXPECT_EQ(Window().findChild<QDialog*>("afx_customize_dialog"), nullptr);
}

TEST_F(BarsTest, UserToolBarsTakeTheTenIdsInOrderThenNoMore)
{
    for (int i = 0; i < 10; ++i) {
        // The message returns the new bar's address as its result, or 0 when no bar is made.
        const LRESULT made = Frame().SendMessage(AFX_WM_CREATETOOLBAR, 0, 0);
        ASSERT_NE(made, 0) << i;
        auto* bar = reinterpret_cast<CMFCToolBar*>(made);
        // The ten bars take the ids 59432 to 59441 in order of creation.
        EXPECT_EQ(bar->GetDlgCtrlID(), 59432u + static_cast<UINT>(i));
        EXPECT_EQ(bar, Frame().GetUserToolBarByIndex(i));
        EXPECT_EQ(bar->GetCustomizeCommand(), 126);
        EXPECT_EQ(bar->GetCustomizeText(), "カスタマイズ...");
    }
    // An eleventh request makes no bar, and index 10 has no bar.
    EXPECT_EQ(Frame().SendMessage(AFX_WM_CREATETOOLBAR, 0, 0), 0);
    EXPECT_EQ(Frame().GetUserToolBarByIndex(10), nullptr);
}

TEST_F(BarsTest, StatusBarHasTheMessagePaneAndThreeIndicators)
{
    CMFCStatusBar& bar = Frame().StatusBar();
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetDlgCtrlID(), 59393u);
    EXPECT_EQ(bar.GetPaneText(0), "レディ");
    // Pane 0 has id 0: the message pane.
    const UINT ids[] = {0, 59137, 59138, 59139};
    for (int i = 0; i < 4; ++i) {
        // id starts at 1, so a call that left it unchanged would fail for pane 0.
        UINT id = 1, style = 0;
        int width = 0;
        bar.GetPaneInfo(i, id, style, width);
        EXPECT_EQ(id, ids[i]) << "pane " << i;
    }
    // Static so that the captureless lambda below can read it without capturing.
    static UINT lockOn = 0;
    // The reader reports only the key whose id equals lockOn as on, so each pass turns on exactly
    // one indicator.
    AfxSetLockStateReader([](UINT id) { return std::optional<bool>(id == lockOn); });
    for (const auto& [indicator, pane, text] :
         std::vector<std::tuple<UINT, int, std::string>>{{59137, 1, "CAP"}, {59138, 2, "NUM"}, {59139, 3, "SCRL"}}) {
        lockOn = indicator;
        AfxRefreshLockStates();
        // OnIdle is what brings the indicator texts up to date after the refresh, in both
        // directions.
        App().OnIdle(0);
        EXPECT_EQ(bar.GetPaneText(pane), text);
        lockOn = 0;
        AfxRefreshLockStates();
        App().OnIdle(0);
        EXPECT_EQ(bar.GetPaneText(pane), "");
    }
    // The reader is reset so later tests read the lock states their usual way.
    AfxSetLockStateReader(nullptr);
}

TEST_F(BarsTest, ButtonsFollowTheCommandRoute)
{
    CMFCToolBar& bar = Frame().ToolBar();
    // Button states are set during idle processing, so OnIdle runs before each round of checks.
    App().OnIdle(0);
    EXPECT_TRUE(bar.IsButtonEnabled(0));   // File New: the application
    EXPECT_TRUE(bar.IsButtonEnabled(2));   // File Save: the document
    EXPECT_FALSE(bar.IsButtonEnabled(4));  // Cut: nobody handles it
    EXPECT_TRUE(bar.IsButtonEnabled(8));   // Print: the view
    Command(ID_FILE_CLOSE);
    // With the document closed, Save and Print have no handler and go grey, while About stays
    // enabled.
    Settle();
    App().OnIdle(0);
    EXPECT_FALSE(bar.IsButtonEnabled(2));
    EXPECT_FALSE(bar.IsButtonEnabled(8));
    EXPECT_TRUE(bar.IsButtonEnabled(9));  // About
}

}  // namespace
