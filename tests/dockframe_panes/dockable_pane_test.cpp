// The dockable pane itself: what its creation records, the dock widget it
// makes, a creation handler that fails, and the update pass of its children.
#include <QDockWidget>
#include <gtest/gtest.h>

#include "classlib/core/cmdui.h"
#include "classlib/panes/cdockablepane.h"
#include "classlib/dialogs/controls.h"
#include "classlib/panes/pane_widgets.h"
#include "classlib/wnd/cwnd_internal.h"
#include "pane_fixture.h"

namespace {

// A pane that records each WM_SIZE it gets. Once the base class has handled creation, it returns
// the result passed to its constructor, so a test can make creation fail.
class RecordingPane : public CDockablePane {
public:
    explicit RecordingPane(int createResult) : m_createResult(createResult) {}
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        // A failure from the base handler is passed on before the forced result.
        if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
        return m_createResult;
    }
    // The base OnSize is not called; this handler only records the client size.
    void OnSize(UINT, int cx, int cy) { sizes.push_back({cx, cy}); }
    std::vector<std::pair<int, int>> sizes;

    DECLARE_MESSAGE_MAP()

private:
    int m_createResult;
};

// These handlers are reached only through this map, so an entry missing here would leave sizes
// empty and the forced result unused.
BEGIN_MESSAGE_MAP(RecordingPane, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

TEST(DockablePane, CreationKeepsTheFramesArgumentsOnADockWidget)
{
    PaneHost host;
    RecordingPane pane(0);
    // The title, parent, id 149, style and the tab and control-bar styles are all read back below,
    // from the pane or from its dock widget.
    ASSERT_TRUE(pane.Create("出力", &host.Wnd(), RECT{0, 0, 100, 100}, TRUE, 149, 0x56008240, AFX_CBRS_REGULAR_TABS,
                            AFX_DEFAULT_DOCKING_PANE_STYLE));
    QDockWidget* dock = DockWidgetOf(&pane);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle().toStdString(), "出力");
    EXPECT_EQ(dock->parentWidget(), host.Window());
    EXPECT_EQ(dock->widget(), ClientWidgetOf(pane));
    EXPECT_EQ(pane.GetDlgCtrlID(), 149u);
    EXPECT_EQ(pane.GetStyle(), 0x56008240u);
    EXPECT_EQ(pane.GetCurrentAlignment(), CBRS_ALIGN_BOTTOM);
    // The two style arguments come back as 0x20 and 0x0F.
    EXPECT_EQ(pane.GetTabbedStyle(), 0x20u);
    EXPECT_EQ(pane.GetControlBarStyle(), 0x0Fu);
    EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
    EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetFloatable));
    EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetMovable));

    // The CBRS alignment flags map to Qt dock areas, and the second call replaces the areas set by
    // the first.
    pane.EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_EQ(dock->allowedAreas(), Qt::AllDockWidgetAreas);
    pane.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    // The client area's size reaches the pane as WM_SIZE.
    host.Window()->addDockWidget(Qt::BottomDockWidgetArea, dock);
    host.Window()->show();
    dock->setFloating(true);
    // Fixing the client widget's size makes the toolkit resize it, and ProcessEvents lets the
    // resulting WM_SIZE reach OnSize.
    ClientWidgetOf(pane)->setFixedSize(321, 123);
    ProcessEvents();
    ASSERT_FALSE(pane.sizes.empty());
    // Only the last recorded size is checked, since earlier layout passes may send other sizes.
    EXPECT_EQ(pane.sizes.back(), std::make_pair(321, 123));
    CRect client;
    pane.GetClientRect(client);
    EXPECT_EQ(client.Width(), 321);
    EXPECT_EQ(client.Height(), 123);

    pane.ShowPane(FALSE, FALSE, FALSE);
    EXPECT_FALSE(pane.IsPaneVisible());
}

TEST(DockablePane, AFailingCreationHandlerLeavesNoWindow)
{
    PaneHost host;
    RecordingPane pane(-1);
    // The -1 forced from OnCreate makes Create return false.
    EXPECT_FALSE(pane.Create("クラス ビュー", &host.Wnd(), RECT{0, 0, 200, 200}, TRUE, 134, 0x56001440));
    EXPECT_EQ(WidgetOf(pane), nullptr);
    EXPECT_EQ(ClientWidgetOf(pane), nullptr);
    // No dock widget is left behind under the host's window either.
    EXPECT_TRUE(host.Window()->findChildren<QDockWidget*>().isEmpty());
}

// A target that disables 501 and handles the command 502.
class ChildStates : public CCmdTarget {
public:
    // Disables control 501 whenever an update pass asks.
    void OnUpdateFirst(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    // Left empty: it exists so that 502 has a command handler.
    void OnSecond() {}

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ChildStates, CCmdTarget)
    ON_UPDATE_COMMAND_UI(501, &ChildStates::OnUpdateFirst)
    ON_COMMAND(502, &ChildStates::OnSecond)
END_MESSAGE_MAP()

TEST(DockablePane, UpdateDialogControlsSetsEachChildByItsId)
{
    PaneHost host;
    CDockablePane pane;
    ASSERT_TRUE(host.Dock(pane, 149, 0x56008240, 300, 100));
    CListBox children[3];
    for (UINT i = 0; i < 3; ++i) {
        // The three children get ids 501, 502 and 503, in order.
        ASSERT_TRUE(children[i].Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &pane, 501 + i));
    }
    // Reads the enabled state of each child's Qt widget, in id order.
    const auto enabled = [&] {
        std::vector<bool> states;
        for (const CListBox& child : children) states.push_back(WidgetOf(child)->isEnabled());
        return states;
    };
    ChildStates target;
    // Without the handler rule only 501's update handler acts.
    pane.UpdateDialogControls(&target, FALSE);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true}));
    // With it, 503 (handled nowhere) is disabled too.
    pane.UpdateDialogControls(&target, TRUE);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false}));
}

}  // namespace
