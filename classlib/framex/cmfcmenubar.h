#pragma once

#include "classlib/frame/ccontrolbar.h"

// The frame's menu bar as a bar of its own: the menus of the frame's current
// menu resource as a row of entries that moves, floats and docks on any side
// it is allowed like a tool bar, and is kept with the frame's layout. Alt with
// an entry's letter opens its menu, F10 the first one.
class CMFCMenuBar : public CControlBar {
    DECLARE_DYNAMIC(CMFCMenuBar)
public:
    CMFCMenuBar() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0x50402808, UINT nID = 59398);
    // CBRS_GRIPPER of the window style lets the bar move; CBRS_FLYBY shows
    // the prompts of the menu items in the frame's status bar.
    void SetPaneStyle(DWORD dwStyle);
    DWORD GetPaneStyle() const { return GetBarStyle(); }
    void EnableDocking(DWORD dwDockStyle) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

constexpr UINT AFX_IDW_MENUBAR = 59398;
