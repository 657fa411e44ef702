#pragma once

#include <map>
#include <memory>
#include <string>

#include "classlib/core/types.h"

class CWnd;

// Popup menus held by name and shown by menu number: the first pop-up of
// menu resource nMenuResId. With bOwnMessage the chosen command goes to the
// owner window's own route; otherwise to the main frame's.
class CContextMenuManager {
public:
    CContextMenuManager();
    ~CContextMenuManager();
    CContextMenuManager(const CContextMenuManager&) = delete;
    CContextMenuManager& operator=(const CContextMenuManager&) = delete;

    BOOL AddMenu(const char* lpszName, UINT uiMenuResId);
    // The menu number registered under a name, 0 when there is none.
    UINT GetMenuByName(const char* lpszName) const;
    // Shows the pop-up at screen point (x, y) and returns at once; FALSE when
    // the menu is not registered or has no pop-up.
    BOOL ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE,
                       BOOL bRightAlign = FALSE);
private:
    friend struct ContextMenuManagerInternal;
    struct Impl;

    std::map<std::string, UINT> m_menus;
    std::unique_ptr<Impl> m_impl;
};
