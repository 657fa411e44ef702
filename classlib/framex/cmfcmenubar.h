#pragma once

#include "classlib/bars/ccontrolbar.h"

// The frame's menu bar as a bar of its own: the menus of the frame's current
// menu resource, kept at the top of the frame.
class CMFCMenuBar : public CControlBar {
    DECLARE_DYNAMIC(CMFCMenuBar)
public:
    CMFCMenuBar() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0x50402808, UINT nID = 59398);
    void SetPaneStyle(DWORD dwStyle) { SetBarStyle(dwStyle); }
    DWORD GetPaneStyle() const { return GetBarStyle(); }
    void OnUpdateCmdUI(CFrameWnd*) override {}
};

constexpr UINT AFX_IDW_MENUBAR = 59398;

// Pop-up menus of the docking framework.
class CMFCPopupMenu {
public:
    // Whether a pop-up menu takes the keyboard focus away from the menu bar.
    static void SetForceMenuFocus(BOOL bValue);
    static BOOL GetForceMenuFocus();
};
