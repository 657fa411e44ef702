// The output pane: three tabbed lists with their sample lines, the lists'
// context menu and commands, and the tab control's size.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "classlib/framex/cmdiframewndex.h"
#include "classlib/panes/global_data.h"
#include "classlib/dialogs/controls.h"
#include "classlib/wnd/client_dc.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dockframe/panes/output_wnd.h"
#include "pane_fixture.h"

namespace {

// Every test starts with the application instance, the pane resources, and a COutputWnd docked in
// a fresh host at 400 × 150 with id 149.
class OutputPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PaneTestApp::Instance();
        // The resource set is installed before Dock, which creates the pane and its lists.
        AfxSetResourceSet(&PaneResources());
        ASSERT_TRUE(host.Dock(pane, 149, 0x56008240, 400, 150));
    }

    // Reads every line of a list box, in order.
    static std::vector<std::string> Lines(const CListBox& list)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < list.GetCount(); ++i) {
            std::string text;
            list.GetText(i, text);
            lines.push_back(text);
        }
        return lines;
    }

    // The host is declared before the pane, so the pane is destroyed first, while the host still
    // exists.
    PaneHost host;
    COutputWnd pane;
};

TEST_F(OutputPaneTest, ThreeFlatTabsAtTheBottomEachWithItsList)
{
    // The pane's tab control must have id 1, the flat style, tabs at the bottom, and no close
    // button.
    CMFCTabCtrl& tabs = pane.GetTabs();
    EXPECT_EQ(tabs.GetDlgCtrlID(), 1u);
    EXPECT_EQ(tabs.GetStyle(), CMFCTabCtrl::STYLE_FLAT);
    EXPECT_EQ(tabs.GetLocation(), CMFCTabCtrl::LOCATION_BOTTOM);
    EXPECT_FALSE(tabs.HasCloseButton());
    struct Tab {
        const char* label;
        CWnd* page;
    };
    const std::vector<Tab> expected = {
        {"ビルド", &pane.GetBuildList()}, {"デバッグ", &pane.GetDebugList()}, {"検索", &pane.GetFindList()}};
    ASSERT_EQ(tabs.GetTabsNum(), 3);
    for (int i = 0; i < 3; ++i) {
        std::string label;
        EXPECT_TRUE(tabs.GetTabLabel(i, label));
        EXPECT_EQ(label, expected[static_cast<std::size_t>(i)].label);
        EXPECT_EQ(tabs.GetTabWnd(i), expected[static_cast<std::size_t>(i)].page);
        // Each tab's image index equals its position.
        EXPECT_EQ(tabs.GetTabImage(i), static_cast<UINT>(i));
        EXPECT_TRUE(tabs.IsTabDetachable(i));
    }
}

TEST_F(OutputPaneTest, ListsHoldTheirThreeSampleLines)
{
    // The second and third lines are shared by all three lists; only the first line names its
    // list.
    const std::string line2 = "出力データはリスト ビューの各行に表示されます";
    const std::string line3 = "表示方法を変更することもできます...";
    EXPECT_EQ(Lines(pane.GetBuildList()),
              (std::vector<std::string>{"ビルド出力データがここに表示されます。", line2, line3}));
    EXPECT_EQ(Lines(pane.GetDebugList()),
              (std::vector<std::string>{"デバッグ出力データがここに表示されます。", line2, line3}));
    EXPECT_EQ(Lines(pane.GetFindList()),
              (std::vector<std::string>{"検索出力データがここに表示されます。", line2, line3}));
    // Each list must use the face of the global regular font.
    const std::string regularFace = GetGlobalData().fontRegular.Attributes().faceName;
    for (CListBox* list : {static_cast<CListBox*>(&pane.GetBuildList()), static_cast<CListBox*>(&pane.GetDebugList()),
                           static_cast<CListBox*>(&pane.GetFindList())}) {
        ASSERT_NE(list->GetFont(), nullptr);
        EXPECT_EQ(list->GetFont()->Attributes().faceName, regularFace);
    }
}

TEST_F(OutputPaneTest, TabControlTakesTheWholeClientSizeInPlace)
{
    struct Size {
        int cx, cy;
    };
    for (const Size s : {Size{400, 150}, Size{123, 47}, Size{640, 300}}) {
        // The sizes include a shrink to 123 × 47 as well as growth, and the tab control must
        // follow each one from the client origin.
        ClientWidgetOf(pane)->setFixedSize(s.cx, s.cy);
        ProcessEvents();
        // The rectangle is measured in the pane's client coordinates.
        const CRect tabs = WindowRectInPane(pane.GetTabs(), pane);
        EXPECT_EQ(tabs.left, 0);
        EXPECT_EQ(tabs.top, 0);
        EXPECT_EQ(tabs.Width(), s.cx);
        EXPECT_EQ(tabs.Height(), s.cy);
    }
}

TEST_F(OutputPaneTest, CopyAndClearOnlyShowTheirMessageBoxes)
{
    // A known clipboard text shows afterwards that neither command copied anything.
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    struct Case {
        UINT command;
        const char* box;
    };
    // Both command ids are sent straight to each list as WM_COMMAND. Each must show exactly one
    // message box and leave all three lines in place.
    for (const Case c : {Case{57634, "出力データをコピーします"}, Case{57632, "出力データをクリアします"}}) {
        for (COutputList* list : {&pane.GetBuildList(), &pane.GetDebugList(), &pane.GetFindList()}) {
            EXPECT_EQ(MessageBoxesDuring([&] { list->SendMessage(WM_COMMAND, c.command); }),
                      std::vector<std::string>{c.box});
            EXPECT_EQ(list->GetCount(), 3);
        }
    }
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "unchanged");
}

TEST_F(OutputPaneTest, HorizontalExtentIsTheWidestLine)
{
    COutputList empty;
    ASSERT_TRUE(empty.Create(0x50300100, RECT{}, &pane, 9));
    // 77 is a leftover extent; fitting a list with no lines must reset it to 0.
    empty.SetHorizontalExtent(77);
    pane.FitHorizontalExtent(empty);
    EXPECT_EQ(empty.GetHorizontalExtent(), 0);

    COutputList& list = pane.GetBuildList();
    // Starting from an extent that is far too large shows that fitting can shrink the extent, not
    // only grow it.
    list.SetHorizontalExtent(100000);
    pane.FitHorizontalExtent(list);
    CClientDC dc(&pane);
    // Two client DCs of the pane: only dc gets the regular font, while defaultFontDC keeps the
    // default one.
    CClientDC defaultFontDC(&pane);
    dc.SelectObject(&GetGlobalData().fontRegular);
    int widest = 0;
    int widestInDefaultFont = 0;
    for (int i = 0; i < 3; ++i) {
        std::string text;
        list.GetText(i, text);
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
        widestInDefaultFont = std::max(widestInDefaultFont, static_cast<int>(defaultFontDC.GetTextExtent(text).cx));
    }
    EXPECT_GT(widest, 0);
    // The two fonts must give different widths, or the next check could not tell which font the
    // extent was measured in.
    EXPECT_NE(widest, widestInDefaultFont);
    EXPECT_EQ(list.GetHorizontalExtent(), widest);
}

TEST_F(OutputPaneTest, ClientPointsMapToTheScreenAndBack)
{
    COutputList& list = pane.GetBuildList();
    CRect rect;
    list.GetWindowRect(rect);
    POINT origin{0, 0};
    list.ClientToScreen(&origin);
    // The client origin maps to the top-left corner of the window rectangle, so the list's window
    // and client areas start at the same screen point.
    EXPECT_EQ(origin.x, rect.left);
    EXPECT_EQ(origin.y, rect.top);
    POINT p{7, 5};
    list.ClientToScreen(&p);
    // A round trip through screen coordinates gives back the same client point.
    list.ScreenToClient(&p);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 5);
}

TEST_F(OutputPaneTest, ContextMenuNeedsTheDockingMainFrame)
{
    CWinApp* app = AfxGetApp();
    COutputList& list = pane.GetDebugList();
    // The debug tab is made active so its list is the one on show.
    pane.GetTabs().SetActiveTab(1);

    // Without a docking main frame: no menu, the list takes the focus.
    app->m_pMainWnd = nullptr;
    // MakePointParam packs the screen point into the message's lParam.
    list.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&list), MakePointParam(30, 40));
    EXPECT_EQ(OpenPopupMenu(), nullptr);
    EXPECT_EQ(WidgetOf(list)->window()->focusWidget(), WidgetOf(list));

    // With one: the pop-up of menu 182 at the point as it came (also the keyboard's).
    TestMainFrame frame;
    const MainWindowScope mainWindow(frame);
    for (const QPoint at : {QPoint(30, 40), QPoint(-1, -1)}) {
        list.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&list), MakePointParam(at.x(), at.y()));
        // QPointer becomes null if the menu is deleted, so the close below is skipped instead of
        // touching a deleted menu.
        QPointer<QMenu> menu = OpenPopupMenu();
        ASSERT_NE(menu, nullptr);
        // The screen keeps a menu asked for at (-1, -1) inside it.
        if (at.x() >= 0) {
            EXPECT_EQ(menu->pos(), at);
        }
        std::vector<std::string> texts;
        // Separators are recorded as "-" so the whole menu layout compares as one vector.
        for (const QAction* action : menu->actions()) texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        EXPECT_EQ(texts, (std::vector<std::string>{"コピー(&C)", "クリア(&C)", "-", "非表示(&H)"}));
        // The copy item reaches the list's own handler.
        if (at.x() == 30) {
            EXPECT_EQ(MessageBoxesDuring([&] { menu->actions().at(0)->trigger(); }),
                      std::vector<std::string>{"出力データをコピーします"});
        }
        if (menu) menu->close();
        // Lets the closed menu go away before the next point is tried.
        ProcessEvents();
    }
}

TEST_F(OutputPaneTest, HideClosesThePaneOfADockingMainFrame)
{
    TestMainFrame frame;
    // Unlike the fixture's host, this pane lives in a frame loaded from resource 128 and is docked
    // into it.
    ASSERT_TRUE(frame.LoadFrame(128));
    COutputWnd framed;
    ASSERT_TRUE(framed.Create("出力", &frame, CRect(0, 0, 100, 100), TRUE, 149, 0x56008240));
    framed.EnableDocking(CBRS_ALIGN_ANY);
    frame.DockPane(&framed);
    WidgetOf(frame)->show();
    // Lets the frame and the docked pane appear before visibility is checked.
    ProcessEvents();
    ASSERT_TRUE(framed.IsPaneVisible());
    // The command id is the same 149 the pane was created with. Sent to one of its lists, it hides
    // the whole pane.
    framed.GetFindList().SendMessage(WM_COMMAND, 149);
    EXPECT_FALSE(framed.IsPaneVisible());
    // Hiding the pane does not clear the list.
    EXPECT_EQ(framed.GetFindList().GetCount(), 3);
}

TEST_F(OutputPaneTest, HideOutsideADockingMainFrameDoesNothing)
{
    // The fixture's host is not a docking main frame, so the same command leaves the pane shown.
    pane.GetBuildList().SendMessage(WM_COMMAND, 149);
    EXPECT_TRUE(pane.IsPaneVisible());
}

// A left-button drag over `widget` through the given points (widget coordinates
// where the drag starts: the widget may move with the mouse).
void Drag(QWidget* widget, const std::vector<QPoint>& points)
{
    // The origin is taken once, so every point stays relative to where the widget was when the
    // drag began.
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point presses, the last releases, and any points between them move. With a
        // single point, only the press is sent.
        const QEvent::Type type = i == 0                   ? QEvent::MouseButtonPress
                                  : i + 1 == points.size() ? QEvent::MouseButtonRelease
                                                           : QEvent::MouseMove;
        // Move events report no changed button but the left one held; the release holds none.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const QPoint global = origin + points[i];
        // The local position is worked out from the global one for each event, since the widget
        // may have moved under the mouse.
        QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // Handles queued effects of the drag, such as a new window, before the caller checks.
    ProcessEvents();
}

std::vector<std::string> TabLabels(const CMFCTabCtrl& tabs)
{
    std::vector<std::string> labels;
    // Returns the labels in tab order.
    for (int i = 0; i < tabs.GetTabsNum(); ++i) {
        std::string label;
        tabs.GetTabLabel(i, label);
        labels.push_back(label);
    }
    return labels;
}

TEST_F(OutputPaneTest, TabDraggedOutFloatsAndComesBackWhenDroppedOnTheTabs)
{
    CMFCTabCtrl& tabs = pane.GetTabs();
    // The tab control's widget is a QTabWidget, and its tab bar receives the drags.
    auto* tabWidget = static_cast<QTabWidget*>(WidgetOf(tabs));
    QTabBar* bar = tabWidget->tabBar();
    // The debug list's widget is followed as it is detached and put back.
    QWidget* debugPage = WidgetOf(pane.GetDebugList());

    // A short move inside the tab row only selects.
    const QPoint onDebug = bar->tabRect(1).center();
    // Two pixels sideways with the button held is too short a move to detach anything.
    Drag(bar, {onDebug, onDebug + QPoint(2, 0), onDebug + QPoint(2, 0)});
    EXPECT_EQ(tabs.GetTabsNum(), 3);

    // Dragged out of the row, the tab leaves the control for a window of its own.
    Drag(bar, {onDebug, onDebug + QPoint(0, -40), onDebug + QPoint(30, -150), onDebug + QPoint(30, -150)});
    EXPECT_EQ(TabLabels(tabs), (std::vector<std::string>{"ビルド", "検索"}));
    // The detached page's top-level window is no longer the tab widget's.
    QWidget* floating = debugPage->window();
    ASSERT_NE(floating, tabWidget->window());
    EXPECT_TRUE(floating->isVisible());
    EXPECT_TRUE(debugPage->isVisible());
    // The floating window carries a label with this object name that shows the tab's label.
    auto* caption = floating->findChild<QLabel*>(QStringLiteral("detached_tab_caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("デバッグ"));

    // Dropped away from the tabs, it stays afloat where it was dropped.
    const QPoint grab = caption->rect().center();
    // A point 200 pixels above the tab widget, expressed in caption coordinates as Drag expects.
    const QPoint away = caption->mapFromGlobal(tabWidget->mapToGlobal(QPoint(10, -200)));
    Drag(caption, {grab, away, away});
    EXPECT_EQ(tabs.GetTabsNum(), 2);
    EXPECT_EQ(debugPage->window(), floating);

    // Dropped on the first tab, it goes back in before it, as the active tab.
    const QPoint onBuild = caption->mapFromGlobal(bar->mapToGlobal(bar->tabRect(0).center()));
    Drag(caption, {grab, onBuild, onBuild});
    EXPECT_EQ(TabLabels(tabs), (std::vector<std::string>{"デバッグ", "ビルド", "検索"}));
    EXPECT_EQ(tabs.GetTabWnd(0), &pane.GetDebugList());
    EXPECT_TRUE(tabs.IsTabDetachable(0));
    EXPECT_EQ(tabs.GetActiveTab(), 0);
    // Back in the control, the page shares the tab widget's window again.
    EXPECT_EQ(debugPage->window(), tabWidget->window());

    // A double click on the caption of a detached tab puts it back where it was.
    const QPoint onSearch = bar->tabRect(2).center();
    Drag(bar, {onSearch, onSearch + QPoint(0, -40), onSearch + QPoint(30, -150), onSearch + QPoint(30, -150)});
    ASSERT_EQ(tabs.GetTabsNum(), 2);
    // Each detached tab gets its own window and caption, so the caption is looked up again.
    QWidget* searchWindow = WidgetOf(pane.GetFindList())->window();
    caption = searchWindow->findChild<QLabel*>(QStringLiteral("detached_tab_caption"));
    ASSERT_NE(caption, nullptr);
    // The double click goes straight to the caption, with no press before it.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(grab), QPointF(caption->mapToGlobal(grab)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &twice);
    ProcessEvents();
    // The search tab returns to index 2, where it was before, not to the front.
    EXPECT_EQ(TabLabels(tabs), (std::vector<std::string>{"デバッグ", "ビルド", "検索"}));
    EXPECT_EQ(tabs.GetActiveTab(), 2);
    EXPECT_EQ(WidgetOf(pane.GetFindList())->window(), tabWidget->window());
}

TEST_F(OutputPaneTest, TabThatIsNotDetachableStaysInTheControl)
{
    CMFCTabCtrl tabs;
    CListBox list;
    // A separate tab control on the host, not the pane's.
    ASSERT_TRUE(tabs.Create(CMFCTabCtrl::STYLE_FLAT, RECT{0, 0, 300, 120}, &host.Wnd(), 5));
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, RECT{}, &tabs, 6));
    // The last argument, FALSE, makes this tab not detachable.
    tabs.AddTab(&list, "固定", 0, FALSE);
    WidgetOf(tabs)->show();
    ProcessEvents();
    QTabBar* bar = static_cast<QTabWidget*>(WidgetOf(tabs))->tabBar();
    const QPoint onTab = bar->tabRect(0).center();
    // The same kind of drag that detached the pane's tabs.
    Drag(bar, {onTab, onTab + QPoint(0, -60), onTab + QPoint(0, -150), onTab + QPoint(0, -150)});
    EXPECT_EQ(tabs.GetTabsNum(), 1);
    // The list is still a page two levels under the tab widget, since QTabWidget keeps its pages
    // in an inner stacked widget.
    EXPECT_EQ(WidgetOf(list)->parentWidget()->parentWidget(), WidgetOf(tabs));
}

}  // namespace
