#pragma once

#include <memory>
#include <vector>

#include "classlib/core/types.h"

struct MenuItem;

// A menu handle: the description of a menu (a pop-up item holding its items).
using HMENU = const MenuItem*;

// A menu loaded from a menu resource: the menu bar's items, of which the
// pop-ups are its sub-menus. The handles stay valid while the object lives.
class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();
    // The nPos-th item as a menu when it is a pop-up, else nullptr.
    CMenu* GetSubMenu(int nPos);
    HMENU GetSafeHmenu() const { return m_hMenu; }

    HMENU m_hMenu = nullptr;

private:
    std::unique_ptr<MenuItem> m_loaded;              // the menu bar of a loaded resource
    std::vector<std::unique_ptr<CMenu>> m_subMenus;  // made by GetSubMenu
};
