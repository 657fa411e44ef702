#include "classlib/panes/pane_popup.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "classlib/core/cmdui.h"
#include "classlib/frame/menu_builder.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd.h"

namespace {

QPointer<QMenu> g_lastMenu;

// The items take their enabled and check states from the owner's update handlers.
void UpdateItems(QMenu* menu, CWnd* owner)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            UpdateItems(sub, owner);
        } else if (const UINT id = AfxActionCommand(action)) {
            CCmdUI ui(id, action);
            ui.DoUpdate(owner, FALSE);
        }
    }
}

}  // namespace

BOOL AfxShowPanePopupMenu(UINT nMenuId, CPoint point, CWnd* pOwner)
{
    const MenuItem* popup = AfxFirstMenuPopup(nMenuId);
    if (!popup || !pOwner || !pOwner->GetWidget()) return FALSE;
    // The menu belongs to the owner's window and frees itself once it has closed.
    auto* menu = new QMenu(QString::fromStdString(popup->text), pOwner->GetWidget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AfxAddMenuItems(menu, popup->items, {[pOwner](UINT id) { pOwner->PostMessage(WM_COMMAND, id); }, {}});
    UpdateItems(menu, pOwner);
    g_lastMenu = menu;
    menu->popup(QPoint(point.x, point.y));
    return TRUE;
}

QMenu* AfxLastPanePopupMenu()
{
    return g_lastMenu;
}
