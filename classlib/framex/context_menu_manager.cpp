#include "classlib/framex/context_menu_manager.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <functional>

#include "classlib/app/cwinapp.h"
#include "classlib/core/cmdui.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/panes/context_menu.h"
#include "classlib/res/resource_set.h"

namespace {

const MenuItem* FirstPopup(UINT menuId)
{
    const MenuResource* menu = AfxGetResourceSet().FindMenu(menuId);
    if (!menu) return nullptr;
    for (const MenuItem& item : menu->items) {
        if (item.kind == MenuItem::Kind::Popup) return &item;
    }
    return nullptr;
}

// Each command item enabled, checked or greyed by its update handler; an item
// without a handler for its command is greyed.
void UpdateItems(QMenu* menu, CCmdTarget* target)
{
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            UpdateItems(action->menu(), target);
            continue;
        }
        const UINT id = action->property("afx_context_command").toUInt();
        if (id == 0 || !action->isEnabled()) continue;
        CCmdUI ui(id, action);
        ui.DoUpdate(target, TRUE);
    }
}

void AddItems(QMenu* menu, const std::vector<MenuItem>& items, const std::function<void(UINT)>& send)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Popup:
            AddItems(menu->addMenu(QString::fromStdString(item.text)), item.items, send);
            break;
        case MenuItem::Kind::Command: {
            QAction* action = menu->addAction(QString::fromStdString(item.text));
            action->setEnabled(!item.grayed);
            action->setProperty("afx_context_command", item.id);
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, menu, [send, id] { send(id); });
            break;
        }
        }
    }
}

}  // namespace

CContextMenuManager::CContextMenuManager() = default;

CContextMenuManager::~CContextMenuManager()
{
    delete m_open;
}

BOOL CContextMenuManager::AddMenu(const char* lpszName, UINT uiMenuResId)
{
    if (!FirstPopup(uiMenuResId)) return FALSE;
    m_menus[lpszName ? lpszName : ""] = uiMenuResId;
    return TRUE;
}

UINT CContextMenuManager::GetMenuByName(const char* lpszName) const
{
    const auto it = m_menus.find(lpszName ? lpszName : "");
    return it == m_menus.end() ? 0 : it->second;
}

BOOL CContextMenuManager::ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage,
                                        BOOL bRightAlign)
{
    bool registered = false;
    for (const auto& entry : m_menus) registered = registered || entry.second == uiMenuResId;
    const MenuItem* popup = registered ? FirstPopup(uiMenuResId) : nullptr;
    if (!popup) return FALSE;

    // The menu has no parent window, so that it outlives a closing owner; it
    // lives until the next one is shown or the manager goes.
    delete m_open;
    m_open = new QMenu(QString::fromStdString(popup->text));
    // The command is sent from the message loop, after the menu has closed.
    auto send = [pWndOwner, bOwnMessage](UINT id) {
        CWnd* target = bOwnMessage ? pWndOwner : AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
        QWidget* widget = target ? target->GetWidget() : nullptr;
        if (!widget) return;
        QPointer<QWidget> alive(widget);
        QMetaObject::invokeMethod(
            widget, [alive, target, id] { if (alive) target->SendMessage(WM_COMMAND, id); }, Qt::QueuedConnection);
    };
    AddItems(m_open, popup->items, send);
    CWnd* target = bOwnMessage ? pWndOwner : AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
    if (target) UpdateItems(m_open, target);
    QPoint at = ContextMenuPoint(x, y, pWndOwner ? pWndOwner->GetWidget() : nullptr);
    if (bRightAlign) at.rx() -= m_open->sizeHint().width();
    m_open->popup(at);
    return TRUE;
}
