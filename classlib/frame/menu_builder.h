#pragma once

// The one builder of Qt menus from the menu resources: the frames' menu
// bars, the context menus and the panes' pop-ups. Internal to the class library.

#include <functional>
#include <vector>

#include "classlib/core/types.h"

class CCmdTarget;
class QAction;
class QMenu;
class QWidget;
struct MenuItem;

struct MenuHandlers {
    std::function<void(UINT)> command;     // an item was chosen: its command id
    std::function<void(QMenu*)> popupMade;  // optional: each pop-up as it is made
};

// The action of one menu item, owned by parent: a command carries its id,
// its status-bar prompt and its grayed and checked states; a pop-up holds
// its own items; a separator is a separator.
QAction* AfxMenuItemAction(const MenuItem& item, QWidget* parent, const MenuHandlers& handlers);
// Appends the items to menu.
void AfxAddMenuItems(QMenu* menu, const std::vector<MenuItem>& items, const MenuHandlers& handlers);
// Each command item of menu and its pop-ups takes its enabled and check states
// from target's update handlers; with bDisableIfNoHndler an item nothing
// handles is greyed. An item the resource greys stays greyed.
void AfxUpdateMenuItems(QMenu* menu, CCmdTarget* target, BOOL bDisableIfNoHndler);
// The first pop-up of menu resource menuId (what a context menu shows), nullptr when there is none.
const MenuItem* AfxFirstMenuPopup(UINT menuId);

// The command id an action of the class library carries (0: none).
UINT AfxActionCommand(const QAction* action);
void AfxSetActionCommand(QAction* action, UINT id);
