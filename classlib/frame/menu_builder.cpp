/*
 * Builds Qt menus from MenuItem trees and keeps their states up to date. AfxMenuItemAction turns
 * one item into an action, recursing through AfxAddMenuItems for pop-ups, and tags each command
 * action with its id as a dynamic property. AfxUpdateMenuItems later reads that property back to
 * run each action through a CActionCmdUI update against a command target.
 */
#include "classlib/frame/menu_builder.h"

#include <QAction>
#include <QMenu>

#include "classlib/core/cmdui_internal.h"
#include "classlib/res/resource_set.h"

namespace {

constexpr char kCommandProperty[] = "afx_command";

// The status-bar prompt of a command: its string up to the line feed.
QString PromptOf(UINT id)
{
    // With no string resource the prompt is empty; with no line feed, find returns npos and substr
    // keeps the whole string.
    const std::string* text = AfxGetResourceSet().FindString(id);
    if (!text) return {};
    return QString::fromStdString(text->substr(0, text->find('\n')));
}

}  // namespace

QAction* AfxMenuItemAction(const MenuItem& item, QWidget* parent, const MenuHandlers& handlers)
{
    switch (item.kind) {
    case MenuItem::Kind::Separator: {
        auto* action = new QAction(parent);
        action->setSeparator(true);
        return action;
    }
    case MenuItem::Kind::Popup: {
        auto* popup = new QMenu(QString::fromStdString(item.text), parent);
        AfxAddMenuItems(popup, item.items, handlers);
        if (handlers.popupMade) handlers.popupMade(popup);
        // A pop-up is returned as its menu action, while the QMenu itself is a child of parent.
        return popup->menuAction();
    }
    case MenuItem::Kind::Command:
        // Commands leave the switch and are built below.
        break;
    }
    auto* action = new QAction(QString::fromStdString(item.text), parent);
    AfxSetActionCommand(action, item.id);
    action->setStatusTip(PromptOf(item.id));
    action->setEnabled(!item.grayed);
    if (item.checked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    const UINT id = item.id;
    // The handler is copied into the lambda, so the connection does not depend on handlers
    // outliving this call; with parent as the context object, the connection ends when parent is
    // destroyed.
    const std::function<void(UINT)> command = handlers.command;
    QObject::connect(action, &QAction::triggered, parent, [command, id] { command(id); });
    return action;
}

void AfxAddMenuItems(QMenu* menu, const std::vector<MenuItem>& items, const MenuHandlers& handlers)
{
    for (const MenuItem& item : items) menu->addAction(AfxMenuItemAction(item, menu, handlers));
}

void AfxUpdateMenuItems(QMenu* menu, CCmdTarget* target, BOOL bDisableIfNoHndler)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            AfxUpdateMenuItems(sub, target, bDisableIfNoHndler);
        } else if (const UINT id = AfxActionCommand(action); id != 0 && action->isEnabled()) {
            CActionCmdUI ui(id, action);
            ui.DoUpdate(target, bDisableIfNoHndler);
        }
    }
}

const MenuItem* AfxFirstMenuPopup(UINT menuId)
{
    const MenuResource* menu = AfxGetResourceSet().FindMenu(menuId);
    if (!menu) return nullptr;
    for (const MenuItem& item : menu->items) {
        if (item.kind == MenuItem::Kind::Popup) return &item;
    }
    return nullptr;
}

UINT AfxActionCommand(const QAction* action)
{
    return action->property(kCommandProperty).toUInt();
}

void AfxSetActionCommand(QAction* action, UINT id)
{
    action->setProperty(kCommandProperty, id);
}
