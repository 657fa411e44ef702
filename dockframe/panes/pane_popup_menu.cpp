/*
 * Shows a pane's context menu through the docking main frame; the header states the contract.
 */
#include "dockframe/panes/pane_popup_menu.h"

#include <memory>

#include "classlib/frame/cmenu.h"
#include "classlib/framex/cmdiframewndex.h"
#include "classlib/framex/cmfcpopupmenu.h"

BOOL ShowPanePopupMenu(CWnd& owner, UINT nMenuId, CPoint point)
{
    CMenu menu;
    menu.LoadMenu(nMenuId);
    CMenu* pSumMenu = menu.GetSubMenu(0);

    auto* pMainFrame = dynamic_cast<CMDIFrameWndEx*>(AfxGetMainWnd());
    // When the main window is not a docking frame, nothing is shown but TRUE is still returned.
    if (!pMainFrame) return TRUE;
    auto pPopupMenu = std::make_unique<CMFCPopupMenu>();
    // If Create fails, the unique_ptr deletes the unused pop-up.
    if (!pPopupMenu->Create(&owner, point.x, point.y, pSumMenu ? pSumMenu->GetSafeHmenu() : nullptr, FALSE, TRUE)) {
        return FALSE;
    }
    // After release this function no longer deletes the pop-up; it is handed over to the frame.
    pMainFrame->OnShowPopupMenu(pPopupMenu.release());
    owner.UpdateDialogControls(&owner, FALSE);
    return TRUE;
}
