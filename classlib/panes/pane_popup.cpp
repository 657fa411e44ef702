/*
 * Builds the first pop-up of a menu resource as a Qt menu on the owner's window and shows it
 * without waiting. Each chosen item is posted to the owner as WM_COMMAND, and the last menu shown
 * is kept for AfxLastPanePopupMenu.
 */
#include "classlib/panes/pane_popup_internal.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "classlib/frame/menu_builder.h"
#include "classlib/panes/context_menu.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// A guarded pointer that becomes null by itself once the delete-on-close menu is destroyed, so
// AfxLastPanePopupMenu then returns nullptr and not a dangling pointer.
QPointer<QMenu> g_lastMenu;

}  // namespace

BOOL AfxShowPanePopupMenu(UINT nMenuId, CPoint point, CWnd* pOwner)
{
    const MenuItem* popup = AfxFirstMenuPopup(nMenuId);
    if (!popup || !pOwner || !WidgetOf(pOwner)) return FALSE;
    // The menu belongs to the owner's window and frees itself once it has closed.
    auto* menu = new QMenu(QString::fromStdString(popup->text), WidgetOf(pOwner));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AfxAddMenuItems(menu, popup->items, {[pOwner](UINT id) { pOwner->PostMessage(WM_COMMAND, id); }, {}});
    AfxUpdateMenuItems(menu, pOwner, FALSE);
    g_lastMenu = menu;
    menu->popup(ContextMenuPoint(point.x, point.y, WidgetOf(pOwner)));
    return TRUE;
}

QMenu* AfxLastPanePopupMenu()
{
    return g_lastMenu;
}
