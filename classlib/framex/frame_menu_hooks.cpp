/*
 * Extends the menus of an extended MDI frame's menu bar. Each menu and submenu is hooked once: its
 * actions get their commands' images, and each time it opens it gets freshly made items, toggles
 * for the tool bars and panes at the frame's pane-menu placeholder and a windows-dialog command at
 * the end of the window menu. Every item made is marked by a property, so the next opening deletes
 * it first. Menus added to the bar later are hooked through the bar's ActionAdded events, and the
 * object is owned by the bar.
 */
#include "classlib/framex/frame_menu_hooks.h"

#include <QActionEvent>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include "classlib/core/ids.h"
#include "classlib/frame/frame_ui.h"
#include "classlib/framex/cmdiframewndex.h"
#include "classlib/framex/command_images.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// Marks a hooked menu, so its images and aboutToShow connection are never added twice.
constexpr char kHookedProperty[] = "afx_ex_hooked";
// Marks the actions made here, so that the next Refresh deletes them.
constexpr char kGeneratedProperty[] = "afx_ex_generated";

}  // namespace

FrameMenuHooks::FrameMenuHooks(CMDIFrameWndEx* frame, QMenuBar* bar) : QObject(bar), m_frame(frame)
{
    // Menus added to the bar later are hooked from eventFilter.
    bar->installEventFilter(this);
    for (QAction* action : bar->actions()) {
        if (action->menu()) Hook(action->menu());
    }
}

bool FrameMenuHooks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ActionAdded) {
        QAction* action = static_cast<QActionEvent*>(event)->action();
        if (action && action->menu()) Hook(action->menu());
    }
    return QObject::eventFilter(watched, event);
}

void FrameMenuHooks::Hook(QMenu* menu)
{
    if (menu->property(kHookedProperty).toBool()) return;
    menu->setProperty(kHookedProperty, true);
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            Hook(action->menu());
            continue;
        }
        // Images are set at hook time only; actions added to the menu afterwards get none here.
        const QPixmap image = AfxGetCommandImage(AfxActionCommand(action));
        if (!image.isNull()) action->setIcon(image);
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { Refresh(menu); });
}

void FrameMenuHooks::Refresh(QMenu* menu)
{
    // actions() returns a copy of the list, so removing actions does not disturb the loop.
    for (QAction* action : menu->actions()) {
        if (action->property(kGeneratedProperty).toBool()) {
            menu->removeAction(action);
            delete action;
        }
    }
    auto* window = qobject_cast<QMainWindow*>(WidgetOf(m_frame));
    QAction* placeholder = nullptr;
    bool isWindowMenu = false;
    for (QAction* action : menu->actions()) {
        const UINT id = AfxActionCommand(action);
        // If several actions carry the pane-menu entry, the last one is used.
        if (id != 0 && id == m_frame->GetPaneMenuEntry()) placeholder = action;
        // Any menu holding ID_WINDOW_NEW counts as the window menu.
        if (id == ID_WINDOW_NEW) isWindowMenu = true;
    }
    if (placeholder && window) {
        // The placeholder is hidden, and the made items are inserted before it.
        placeholder->setVisible(false);
        // Tool bars first, then panes, each by its title, as the frame holds them.
        std::vector<QAction*> toggles;
        for (QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
            if (window->toolBarArea(bar) == Qt::NoToolBarArea || !bar->toggleViewAction()->isVisible()) continue;
            QAction* toggle = bar->toggleViewAction();
            // The toggle's text follows the bar's current title.
            toggle->setText(bar->windowTitle());
            toggles.push_back(toggle);
        }
        for (QDockWidget* dock : window->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
            toggles.push_back(dock->toggleViewAction());
        }
        for (QAction* toggle : toggles) {
            // A copy is inserted rather than the toggle itself, so deleting it at the next opening
            // leaves the bar's own action alone; triggering it triggers the toggle.
            auto* item = new QAction(toggle->text(), menu);
            item->setCheckable(true);
            // The check state is taken when the menu opens.
            item->setChecked(toggle->isChecked());
            item->setProperty(kGeneratedProperty, true);
            connect(item, &QAction::triggered, toggle, &QAction::trigger);
            menu->insertAction(placeholder, item);
        }
    }
    // A windows-dialog command of 0 means there is none to add.
    if (isWindowMenu && m_frame->GetWindowsDialogCommand() != 0) {
        QAction* separator = menu->addSeparator();
        separator->setProperty(kGeneratedProperty, true);
        const UINT id = m_frame->GetWindowsDialogCommand();
        QAction* item = menu->addAction(QString::fromStdString(m_frame->GetWindowsDialogText()));
        item->setProperty(kGeneratedProperty, true);
        AfxSetActionCommand(item, id);
        const QPixmap image = AfxGetCommandImage(id);
        if (!image.isNull()) item->setIcon(image);
        CMDIFrameWndEx* frame = m_frame;
        // Triggering posts the command to the frame instead of running it inside the menu's
        // handler.
        connect(item, &QAction::triggered, this, [frame, id] { frame->PostCommand(id); });
    }
}
