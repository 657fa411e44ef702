#include "classlib/panes/pane_popup.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "classlib/core/cmdui.h"
#include "classlib/panes/context_menu.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd.h"

namespace {

QPointer<QMenu> g_lastMenu;

void AddItems(QMenu* menu, const std::vector<MenuItem>& items, CWnd* owner)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Popup:
            AddItems(menu->addMenu(QString::fromStdString(item.text)), item.items, owner);
            break;
        case MenuItem::Kind::Command: {
            QAction* action = menu->addAction(QString::fromStdString(item.text));
            action->setData(item.id);
            CCmdUI ui(item.id, action);
            ui.DoUpdate(owner, FALSE);
            const UINT id = item.id;
            QWidget* widget = owner->GetWidget();
            QPointer<QWidget> alive(widget);
            QObject::connect(action, &QAction::triggered, widget, [alive, owner, id] {
                QMetaObject::invokeMethod(
                    alive, [alive, owner, id] { if (alive) owner->SendMessage(WM_COMMAND, id); },
                    Qt::QueuedConnection);
            });
            break;
        }
        }
    }
}

}  // namespace

BOOL AfxShowPanePopupMenu(UINT nMenuId, CPoint point, CWnd* pOwner)
{
    const MenuResource* resource = AfxGetResourceSet().FindMenu(nMenuId);
    if (!resource || !pOwner || !pOwner->GetWidget()) return FALSE;
    const MenuItem* popup = nullptr;
    for (const MenuItem& item : resource->items) {
        if (item.kind == MenuItem::Kind::Popup) {
            popup = &item;
            break;
        }
    }
    if (!popup) return FALSE;
    // The menu belongs to the owner's window and frees itself once it has closed.
    auto* menu = new QMenu(QString::fromStdString(popup->text), pOwner->GetWidget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddItems(menu, popup->items, pOwner);
    g_lastMenu = menu;
    menu->popup(ContextMenuPoint(point.x, point.y, pOwner->GetWidget()));
    return TRUE;
}

QMenu* AfxLastPanePopupMenu()
{
    return g_lastMenu;
}
