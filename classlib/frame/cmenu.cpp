/*
 * Backs menus with the resource set's menu descriptions. A loaded menu owns a copy of the bar's
 * items, and sub-menus are views into that copy that last until the menu is reloaded or destroyed.
 */
#include "classlib/frame/cmenu.h"

#include "classlib/res/resource_set.h"

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    DestroyMenu();
    const MenuResource* menu = AfxGetResourceSet().FindMenu(nIDResource);
    if (!menu) return FALSE;
    m_loaded = std::make_unique<MenuItem>();
    m_loaded->kind = MenuItem::Kind::Popup;
    // The items are copied, so the handles do not depend on the resource's storage.
    m_loaded->items = menu->items;
    m_hMenu = m_loaded.get();
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    const BOOL had = m_hMenu != nullptr;
    m_subMenus.clear();
    m_loaded.reset();
    m_hMenu = nullptr;
    return had;
}

CMenu* CMenu::GetSubMenu(int nPos)
{
    if (!m_hMenu || nPos < 0 || nPos >= static_cast<int>(m_hMenu->items.size())) return nullptr;
    const MenuItem& item = m_hMenu->items[static_cast<std::size_t>(nPos)];
    if (item.kind != MenuItem::Kind::Popup) return nullptr;
    // Each call adds a new CMenu, even for a position asked for before; it points into this menu's
    // items.
    auto sub = std::make_unique<CMenu>();
    sub->m_hMenu = &item;
    m_subMenus.push_back(std::move(sub));
    return m_subMenus.back().get();
}
