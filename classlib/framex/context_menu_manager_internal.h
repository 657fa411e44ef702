#pragma once

#include "classlib/framex/context_menu_manager.h"

class QMenu;

struct ContextMenuManagerInternal {
    // The pop-up shown last (visible or already closed), nullptr before the first.
    static QMenu* LastMenu(const CContextMenuManager& manager);
};
