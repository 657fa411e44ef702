// Auto-hide panes of the docking frame: the pin, the side bars, sliding out
// and back, the caption menu, and the state kept with the layout.
#include <QAbstractButton>
#include <QDockWidget>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "classlib/framex/auto_hide.h"
#include "classlib/panes/pane_caption.h"
#include "classlib/panes/pane_widgets.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dock_fixture.h"

namespace {

// Adds helpers over the auto-hide manager, which holds the side bars and, for each auto-hidden
// dock widget, its tab and its slide-out panel.
class AutoHideTest : public DockShellTest {
protected:
    AutoHideManager& Manager() { return *Frame().GetAutoHideManager(); }
    static PaneDockWidget* Dock(CDockablePane& pane) { return DockWidgetOf(&pane); }
    // A pane counts as on a side bar only when the bar for that side and the pane's tab both exist
    // and are visible, the tab sits inside that bar, and the bar is placed in one of the main
    // window's tool bar areas.
    bool OnBar(CDockablePane& pane, Qt::DockWidgetArea side)
    {
        QToolBar* bar = Manager().BarAt(side);
        QWidget* tab = Manager().TabOf(Dock(pane));
        return bar && tab && bar->isVisible() && tab->isVisible() && bar->isAncestorOf(tab) &&
               Window().toolBarArea(bar) != Qt::NoToolBarArea;
    }
    // The menu is cleared first because the fill call adds items to whatever the menu already
    // holds; the result lists visible items, with "-" for separators.
    static std::vector<std::string> MenuTexts(CDockablePane& pane, QMenu& menu)
    {
        menu.clear();
        AfxFillPaneCaptionMenu(pane, menu);
        return ItemTexts(&menu);
    }
};

// One row of the table: a caption used in failure messages, a function that finds the pane on a
// given frame, and the dock area the pane belongs to. Panes are looked up through the function
// each time because Restart builds a new frame.
struct Side {
    const char* caption;
    CDockablePane& (*pane)(CMainFrame&);
    Qt::DockWidgetArea area;
};

const Side kSides[] = {
    {"クラス ビュー", [](CMainFrame& f) -> CDockablePane& { return f.ClassView(); }, Qt::LeftDockWidgetArea},
    {"出力", [](CMainFrame& f) -> CDockablePane& { return f.OutputPane(); }, Qt::BottomDockWidgetArea},
    {"プロパティ", [](CMainFrame& f) -> CDockablePane& { return f.PropertiesPane(); }, Qt::RightDockWidgetArea},
};

TEST_F(AutoHideTest, UnpinnedPanesStayOnTheirSideBarsAcrossARestartUntilPinned)
{
    // Side bars must be allowed on every side, or some of the three panes would have no bar to go
    // to.
    ASSERT_EQ(Manager().Sides(), CBRS_ALIGN_ANY);
    for (const Side& side : kSides) {
        CDockablePane& pane = side.pane(Frame());
        ASSERT_TRUE(pane.CanAutoHide()) << side.caption;
        // The caption's pin button unpins the pane: it stays visible to the pane API while its
        // dock widget is hidden, its place taken by a tab on a side bar.
        QTest::mouseClick(Dock(pane)->Caption()->PinButton(), Qt::LeftButton);
        EXPECT_TRUE(pane.IsAutoHideMode()) << side.caption;
        EXPECT_TRUE(pane.IsPaneVisible()) << side.caption;
        EXPECT_TRUE(Dock(pane)->isHidden()) << side.caption;
    }
    // The file view was tabbed with the class view: it goes with it.
    EXPECT_TRUE(Frame().FileView().IsAutoHideMode());
    // Settling runs the events queued by the pin clicks before Restart closes the frame.
    Settle();

    // Restart stops the application and starts it again, so the checks below see the auto-hide
    // state read back with the saved layout.
    Restart();
    for (const Side& side : kSides) {
        CDockablePane& pane = side.pane(Frame());
        EXPECT_TRUE(pane.IsAutoHideMode()) << side.caption;
        EXPECT_TRUE(OnBar(pane, side.area)) << side.caption;
    }
    EXPECT_TRUE(OnBar(Frame().FileView(), Qt::LeftDockWidgetArea));

    // Panes are pinned back through the API here, and the next Restart must bring them back
    // docked.
    for (const Side& side : kSides) side.pane(Frame()).SetAutoHideMode(FALSE);
    Restart();
    for (const Side& side : kSides) {
        CDockablePane& pane = side.pane(Frame());
        EXPECT_FALSE(pane.IsAutoHideMode()) << side.caption;
        EXPECT_FALSE(Dock(pane)->isHidden()) << side.caption;
        EXPECT_EQ(Window().dockWidgetArea(Dock(pane)), side.area) << side.caption;
        EXPECT_EQ(Manager().TabOf(Dock(pane)), nullptr) << side.caption;
    }
    // Pinned again, the file view is tabbed with the class view and nothing else.
    EXPECT_EQ(Window().tabifiedDockWidgets(Dock(Frame().FileView())),
              QList<QDockWidget*>{Dock(Frame().ClassView())});
    for (const Side& side : kSides) {
        const QToolBar* bar = Manager().BarAt(side.area);
        // A side bar may be gone altogether or only hidden; either passes.
        EXPECT_TRUE(!bar || bar->isHidden()) << side.caption;
    }
}

TEST_F(AutoHideTest, ATabSlidesItsPaneOutAndTheFocusElsewhereSendsItBack)
{
    // The window is made active first because the test depends on the focus moving between widgets
    // inside it.
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    CDockablePane& output = Frame().OutputPane();
    output.SetAutoHideMode(TRUE);
    // PanelOf gives the container that slides out; it stays hidden until the tab is used.
    QWidget* panel = Manager().PanelOf(Dock(output));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());

    // SlidOutDock changes as soon as the tab is clicked, while the panel grows over time, so the
    // test waits until it is more than 50 pixels high.
    static_cast<QAbstractButton*>(Manager().TabOf(Dock(output)))->click();
    EXPECT_EQ(Manager().SlidOutDock(), Dock(output));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->height() > 50; }));
    EXPECT_TRUE(panel->isVisible());
    // While slid out, the pane's client widget sits inside the panel and the click moves the focus
    // into it.
    EXPECT_TRUE(panel->isAncestorOf(ClientWidgetOf(output)));
    EXPECT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));
    // Over the client area, at the bottom, as wide as the frame's inside.
    EXPECT_GE(panel->width(), Window().centralWidget()->width());

    // Moving the focus to the view sends the panel back: SlidOutDock is cleared at once, while the
    // panel hides only after it finishes sliding.
    WidgetOf(ActiveView())->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Manager().SlidOutDock(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isHidden(); }));

    // Pinning from the slid-out panel docks the pane again.
    static_cast<QAbstractButton*>(Manager().TabOf(Dock(output)))->click();
    // The pin button is found on the caption inside the panel; clicking it docks the pane at the
    // bottom again and gives the client widget back to the dock widget.
    auto* caption = panel->findChild<PaneCaption*>();
    ASSERT_NE(caption, nullptr);
    QTest::mouseClick(caption->PinButton(), Qt::LeftButton);
    EXPECT_FALSE(output.IsAutoHideMode());
    EXPECT_EQ(Window().dockWidgetArea(Dock(output)), Qt::BottomDockWidgetArea);
    EXPECT_EQ(Dock(output)->widget(), ClientWidgetOf(output));
}

TEST_F(AutoHideTest, HoveringATabSlidesItsPaneOutUntilTheMouseLeaves)
{
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    CDockablePane& properties = Frame().PropertiesPane();
    properties.SetAutoHideMode(TRUE);
    QWidget* tab = Manager().TabOf(Dock(properties));
    QWidget* panel = Manager().PanelOf(Dock(properties));
    // The slide-out is waited for because hovering does not open it within the move event itself.
    QTest::mouseMove(tab, tab->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Manager().SlidOutDock() == Dock(properties); }));
    EXPECT_FALSE(panel->isAncestorOf(QApplication::focusWidget()));  // hovering takes no focus
    // Moving the mouse off the tab and onto the central widget at (5, 5) must hide the panel again
    // and clear SlidOutDock.
    QTest::mouseMove(Window().centralWidget(), QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isHidden(); }));
    EXPECT_EQ(Manager().SlidOutDock(), nullptr);
}

TEST_F(AutoHideTest, CaptionMenuFloatsDocksAutoHidesAndHides)
{
    CDockablePane& properties = Frame().PropertiesPane();
    QMenu menu;
    // The menu items are used by position: 0 floats, 1 docks, 2 auto-hides and 3 hides; a docked
    // pane starts with item 1 checked.
    EXPECT_EQ(MenuTexts(properties, menu),
              (std::vector<std::string>{"フローティング(&F)", "ドッキング(&K)", "自動的に隠す(&A)", "非表示(&H)"}));
    // The lambda reads the menu's actions each time it is called, so it sees the new actions after
    // MenuTexts refills the menu.
    auto item = [&](int i) { return menu.actions().at(i); };
    EXPECT_TRUE(item(1)->isChecked());

    item(2)->trigger();
    EXPECT_TRUE(properties.IsAutoHideMode());
    MenuTexts(properties, menu);
    // After auto-hiding, the check moves from item 1 to item 2.
    EXPECT_TRUE(item(2)->isChecked());
    EXPECT_FALSE(item(1)->isChecked());

    item(0)->trigger();  // floating from auto-hide: docked first, then floated
    EXPECT_FALSE(properties.IsAutoHideMode());
    EXPECT_TRUE(properties.IsFloating());
    MenuTexts(properties, menu);
    EXPECT_TRUE(item(0)->isChecked());
    // While the pane floats, auto-hide is disabled.
    EXPECT_FALSE(item(2)->isEnabled());

    item(1)->trigger();
    EXPECT_FALSE(properties.IsFloating());
    // Docking from the floating state returns the pane to the right side, where it started.
    EXPECT_EQ(Window().dockWidgetArea(Dock(properties)), Qt::RightDockWidgetArea);

    MenuTexts(properties, menu);
    // Item 3 hides the pane altogether.
    item(3)->trigger();
    EXPECT_FALSE(properties.IsPaneVisible());
}

TEST_F(AutoHideTest, PaneListShowsAndHidesAnAutoHiddenPaneByItsTab)
{
    CDockablePane& output = Frame().OutputPane();
    output.SetAutoHideMode(TRUE);
    const std::vector<std::string> path = {"表示(&V)", "ツール バーとドッキング ウィンドウ(&T)"};
    // OpenMenu emits aboutToShow on each level, so the pane list is built as it would be on a real
    // opening; separators come back as "-", so an empty text can only be an unnamed entry, such as
    // a side bar.
    const std::vector<std::string> texts = ItemTexts(OpenMenu(path));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), ""), 0);  // the side bars are not listed
    // The menu is opened again to get the item as it is currently built.
    QAction* listed = ItemWithText(OpenMenu(path), "出力");
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(listed->isChecked());

    // Unchecking the pane hides it but keeps it in auto-hide mode; the bottom bar hides because
    // the output pane's tab is the only tab on it in this test.
    listed->trigger();
    EXPECT_FALSE(output.IsPaneVisible());
    EXPECT_TRUE(output.IsAutoHideMode());
    EXPECT_FALSE(Manager().BarAt(Qt::BottomDockWidgetArea)->isVisible());
    EXPECT_TRUE(Dock(output)->isHidden());

    // Checking it again puts the tab back on the bottom bar, while the dock widget itself stays
    // hidden.
    ItemWithText(OpenMenu(path), "出力")->trigger();
    EXPECT_TRUE(output.IsPaneVisible());
    EXPECT_TRUE(OnBar(output, Qt::BottomDockWidgetArea));
    EXPECT_TRUE(Dock(output)->isHidden());
}

// Each pane is unpinned and then pinned again in turn; the side bar must hide once its only tab
// has left it.
TEST_F(AutoHideTest, PinnedBackTheSideBarGoesAndThePaneTakesItsPlaceAgain)
{
    for (const Side& side : kSides) {
        CDockablePane& pane = side.pane(Frame());
        QTest::mouseClick(Dock(pane)->Caption()->PinButton(), Qt::LeftButton);
        Settle();
        ASSERT_TRUE(OnBar(pane, side.area)) << side.caption;
        pane.SetAutoHideMode(FALSE);
        Settle();
        EXPECT_FALSE(Manager().BarAt(side.area)->isVisible()) << side.caption;
        EXPECT_FALSE(Dock(pane)->isHidden()) << side.caption;
    }
}

}  // namespace
