/*
 * Registers menu resources by name and shows them as pop-ups. ShowPopupMenu builds a QMenu from
 * the first pop-up of a registered resource, adds the command images and updates item states, and
 * keeps the menu in Impl until the next call or until the manager is destroyed. Chosen commands
 * are posted as WM_COMMAND to the owner or to the main window. LastMenu gives internal code access
 * to that open menu.
 */
#include "classlib/framex/context_menu_manager.h"
#include "classlib/framex/context_menu_manager_internal.h"

#include <QAction>
#include <QMenu>

#include "classlib/app/cwinapp.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/frame/menu_builder.h"
#include "classlib/framex/command_images.h"
#include "classlib/wnd/context_menu.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd_internal.h"

struct CContextMenuManager::Impl {
    QMenu* open = nullptr;
};

CContextMenuManager::CContextMenuManager() : m_impl(std::make_unique<Impl>()) {}

CContextMenuManager::~CContextMenuManager()
{
    delete m_impl->open;
}

BOOL CContextMenuManager::AddMenu(const char* lpszName, UINT uiMenuResId)
{
    // Only a resource with a pop-up can be registered; adding an existing name again replaces its
    // resource id.
    if (!AfxFirstMenuPopup(uiMenuResId)) return FALSE;
    // A null name is stored under the empty string.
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
    // A resource registered under any name is accepted; the scan goes through every entry.
    for (const auto& entry : m_menus) registered = registered || entry.second == uiMenuResId;
    const MenuItem* popup = registered ? AfxFirstMenuPopup(uiMenuResId) : nullptr;
    if (!popup) return FALSE;

    // The menu has no parent window, so that it outlives a closing owner; it
    // lives until the next one is shown or the manager goes.
    delete m_impl->open;
    m_impl->open = new QMenu(QString::fromStdString(popup->text));
    // The command is sent from the message loop, after the menu has closed.
    auto send = [pWndOwner, bOwnMessage](UINT id) {
        // The target is chosen when the command fires, so it is the main window at that moment;
        // with bOwnMessage and a null owner nothing is posted.
        CWnd* target = bOwnMessage ? pWndOwner : AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
        if (target) target->PostMessage(WM_COMMAND, id);
    };
    AfxAddMenuItems(m_impl->open, popup->items, {send, {}});
    AfxSetMenuImages(m_impl->open);
    // The item-state update uses the same target rule, but evaluated now, before the menu is
    // shown.
    CWnd* target = bOwnMessage ? pWndOwner : AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
    if (target) AfxUpdateMenuItems(m_impl->open, target, TRUE);
    QPoint at = ContextMenuPoint(x, y, pWndOwner ? WidgetOf(pWndOwner) : nullptr);
    // With bRightAlign the menu's right edge lands at the requested point, using the menu's
    // preferred width.
    if (bRightAlign) at.rx() -= m_impl->open->sizeHint().width();
    // popup does not wait for a choice, so the call returns TRUE while the menu is still open.
    m_impl->open->popup(at);
    return TRUE;
}

QMenu* ContextMenuManagerInternal::LastMenu(const CContextMenuManager& manager)
{
    return manager.m_impl->open;
}
