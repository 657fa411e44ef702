// The command-update pass of the panes' own tool bars: the buttons take
// their check and enabled states from the owner pane's handlers.
#include <gtest/gtest.h>

#include "classlib/core/cmdui.h"
#include "dockframe/panes/file_view.h"
#include "dockframe/panes/properties_wnd.h"
#include "pane_fixture.h"

namespace {

class PaneToolBarUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PaneTestApp::Instance();
        AfxSetResourceSet(&PaneResources());
    }
    PaneHost host;
};

TEST_F(PaneToolBarUpdateTest, AlphabeticButtonIsCheckedWhileTheGridIsAlphabetic)
{
    CPropertiesWnd pane;
    ASSERT_TRUE(host.Dock(pane, 150, 0x56004140, 260, 520));
    CPropertiesToolBar& bar = pane.GetToolBar();
    ASSERT_EQ(bar.GetItemID(1), 151u);
    for (const bool alphabetic : {false, true, false}) {
        bar.OnUpdateCmdUI(nullptr, TRUE);
        EXPECT_EQ(bar.IsButtonChecked(1) != FALSE, alphabetic);
        EXPECT_EQ(pane.GetGrid().IsAlphabeticMode() != FALSE, alphabetic);
        pane.SendMessage(WM_COMMAND, 151);
    }
    // 152 to 154 have handlers that leave the state alone: enabled, unchecked.
    for (const int index : {0, 2, 3}) {
        EXPECT_TRUE(bar.IsButtonEnabled(index)) << index;
        EXPECT_FALSE(bar.IsButtonChecked(index)) << index;
    }
}

// A pane whose update handler of 152 enables the button or not, and which
// has no handler for 153 at all.
class SwitchPane : public CDockablePane {
public:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
        m_toolBar.Create(this, 0x50402808, 183);
        m_toolBar.LoadToolBar(183, 0, 0, TRUE);
        m_toolBar.SetOwner(this);
        m_toolBar.SetRouteCommandsViaFrame(FALSE);
        return 0;
    }
    void OnSpare() {}
    void OnUpdateSpare(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enabled); }

    CPropertiesToolBar m_toolBar;
    BOOL m_enabled = TRUE;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SwitchPane, CDockablePane)
    ON_WM_CREATE()
    ON_COMMAND(152, &SwitchPane::OnSpare)
    ON_UPDATE_COMMAND_UI(152, &SwitchPane::OnUpdateSpare)
END_MESSAGE_MAP()

TEST_F(PaneToolBarUpdateTest, ButtonEnablingFollowsThePanesHandler)
{
    SwitchPane pane;
    ASSERT_TRUE(host.Dock(pane, 150, 0x56004140, 200, 200));
    CMFCToolBar& bar = pane.m_toolBar;
    ASSERT_EQ(bar.GetItemID(2), 152u);
    ASSERT_EQ(bar.GetItemID(3), 153u);
    // No handler for 153: disabled only when the pass asks for it.
    bar.OnUpdateCmdUI(nullptr, FALSE);
    EXPECT_TRUE(bar.IsButtonEnabled(3));
    bar.OnUpdateCmdUI(nullptr, TRUE);
    EXPECT_FALSE(bar.IsButtonEnabled(3));
    for (const BOOL enabled : {FALSE, TRUE, FALSE}) {
        pane.m_enabled = enabled;
        bar.OnUpdateCmdUI(nullptr, TRUE);
        EXPECT_EQ(bar.IsButtonEnabled(2), enabled);
    }
}

TEST_F(PaneToolBarUpdateTest, FileViewPropertiesButtonIsEnabledByThePanesCommand)
{
    CFileView pane;
    ASSERT_TRUE(host.Dock(pane, 133, 0x56001440, 200, 300));
    CFileViewToolBar& bar = pane.GetToolBar();
    ASSERT_EQ(bar.GetItemID(0), 135u);
    bar.OnUpdateCmdUI(nullptr, TRUE);
    EXPECT_TRUE(bar.IsButtonEnabled(0));
}

}  // namespace
