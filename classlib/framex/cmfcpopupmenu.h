#pragma once

#include "classlib/frame/cmenu.h"
#include "classlib/wnd/cwnd.h"

// A pop-up menu window of the docking framework. Create makes its window
// from a menu; the main frame's OnShowPopupMenu shows it. The window owns
// the object: both go when the menu has closed (or with the parent window).
class CMFCPopupMenu : public CWnd {
    DECLARE_DYNAMIC(CMFCPopupMenu)
public:
    CMFCPopupMenu() = default;

    // Makes the menu's window over pWndParent, to show at screen point (x, y)
    // ((-1, -1): under the current item of the focused window, as from the
    // keyboard). With bOwnMessage the chosen command and the item updates go
    // to pWndParent, else to the main window. bLocked (no customisation) has
    // no effect: pop-up menus here are never customised. FALSE when there is
    // no menu or pWndParent has no window.
    BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);

    // The window that receives the chosen command and updates the items.
    CWnd* GetMessageWnd() const;
    CPoint GetLocation() const { return CPoint(m_ptLocation.x, m_ptLocation.y); }

    // Whether a pop-up menu takes the keyboard focus away from the menu bar.
    static void SetForceMenuFocus(BOOL bValue);
    static BOOL GetForceMenuFocus();

protected:
    void PostNcDestroy() override { delete this; }

private:
    CWnd* m_pParentWnd = nullptr;
    POINT m_ptLocation{};
    BOOL m_bOwnMessage = FALSE;
};
