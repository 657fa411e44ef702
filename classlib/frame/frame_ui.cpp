#include "classlib/frame/frame_ui.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "classlib/app/cwinapp.h"
#include "classlib/core/cmdui.h"
#include "classlib/core/ids.h"
#include "classlib/docview/cdocument.h"
#include "classlib/frame/cmdichildwnd.h"
#include "classlib/frame/cmdiframewnd.h"
#include "classlib/res/resource_set.h"

namespace {

constexpr char kCommandProperty[] = "afx_command";
constexpr char kListProperty[] = "afx_generated";  // recent-file and window-list entries

// The status-bar prompt of a command: its string up to the line feed.
QString PromptOf(UINT id)
{
    const std::string* text = AfxGetResourceSet().FindString(id);
    if (!text) return {};
    return QString::fromStdString(text->substr(0, text->find('\n')));
}

QKeySequence KeyOf(const Accelerator& accel)
{
    QString name = QString::fromStdString(accel.key);
    if (name == "Delete") name = "Del";
    if (name == "Insert") name = "Ins";
    QString text;
    if (accel.modifiers & Accelerator::Control) text += "Ctrl+";
    if (accel.modifiers & Accelerator::Alt) text += "Alt+";
    if (accel.modifiers & Accelerator::Shift) text += "Shift+";
    return QKeySequence::fromString(text + name, QKeySequence::PortableText);
}

}  // namespace

UINT AfxActionCommand(const QAction* action)
{
    return action->property(kCommandProperty).toUInt();
}

FrameUi::FrameUi(CFrameWnd* frame, QMainWindow* window) : m_frame(frame), m_window(window) {}

QAction* FrameUi::CommandAction(const MenuItem& item, QObject* owner)
{
    auto* action = new QAction(QString::fromStdString(item.text), owner);
    action->setProperty(kCommandProperty, item.id);
    action->setStatusTip(PromptOf(item.id));
    action->setEnabled(!item.grayed);
    if (item.checked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    const UINT id = item.id;
    QObject::connect(action, &QAction::triggered, m_window, [this, id] { m_frame->PostCommand(id); });
    return action;
}

std::vector<QAction*> FrameUi::BuildItems(const std::vector<MenuItem>& items, QMenu* into)
{
    std::vector<QAction*> actions;
    for (const MenuItem& item : items) {
        QAction* action = nullptr;
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            action = new QAction(into ? static_cast<QObject*>(into) : m_window);
            action->setSeparator(true);
            break;
        case MenuItem::Kind::Command:
            action = CommandAction(item, into ? static_cast<QObject*>(into) : m_window);
            break;
        case MenuItem::Kind::Popup: {
            auto* popup = new QMenu(QString::fromStdString(item.text), m_window);
            BuildItems(item.items, popup);
            QObject::connect(popup, &QMenu::aboutToShow, m_window, [this, popup] { UpdateMenu(popup); });
            action = popup->menuAction();
            break;
        }
        }
        if (into) into->addAction(action);
        actions.push_back(action);
    }
    return actions;
}

void FrameUi::ShowMenu(UINT menuId)
{
    if (menuId == m_shownMenu) return;
    auto it = m_menus.find(menuId);
    if (it == m_menus.end()) {
        const MenuResource* menu = AfxGetResourceSet().FindMenu(menuId);
        it = m_menus.emplace(menuId, menu ? BuildItems(menu->items, nullptr) : std::vector<QAction*>{}).first;
    }
    QMenuBar* bar = m_window->menuBar();
    bar->clear();
    for (QAction* action : it->second) bar->addAction(action);
    m_shownMenu = menuId;
}

std::vector<QAction*> FrameUi::MenuActions() const
{
    std::vector<QAction*> all;
    std::vector<QAction*> pending(m_window->menuBar()->actions().begin(), m_window->menuBar()->actions().end());
    while (!pending.empty()) {
        QAction* action = pending.back();
        pending.pop_back();
        all.push_back(action);
        if (QMenu* sub = action->menu()) {
            for (QAction* a : sub->actions()) pending.push_back(a);
        }
    }
    return all;
}

void FrameUi::LoadAccelerators(UINT tableId)
{
    const AcceleratorTable* table = AfxGetResourceSet().FindAccelerators(tableId);
    if (!table) return;
    for (const Accelerator& accel : table->entries) {
        auto* shortcut = new QShortcut(KeyOf(accel), m_window);
        const UINT id = accel.command;
        QObject::connect(shortcut, &QShortcut::activated, m_window, [this, id] {
            if (m_frame->IsCommandEnabled(id)) m_frame->PostCommand(id);
        });
    }
}

void FrameUi::UpdateMenu(QMenu* menu)
{
    UpdateRecentFiles(menu);
    UpdateWindowList(menu);
    for (QAction* action : menu->actions()) {
        const UINT id = AfxActionCommand(action);
        if (id == 0 || action->menu()) continue;
        if (id == ID_FILE_MRU_FIRST && !action->property(kListProperty).toBool()) continue;  // placeholder
        CCmdUI ui(id, action);
        ui.DoUpdate(m_frame, TRUE);
    }
}

void FrameUi::UpdateRecentFiles(QMenu* menu)
{
    QAction* placeholder = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->property(kListProperty).toBool() && AfxActionCommand(action) >= ID_FILE_MRU_FIRST &&
            AfxActionCommand(action) <= ID_FILE_MRU_LAST) {
            menu->removeAction(action);
            delete action;
        } else if (AfxActionCommand(action) == ID_FILE_MRU_FIRST) {
            placeholder = action;
        }
    }
    if (!placeholder) return;
    const CWinApp* app = AfxGetApp();
    const CRecentFileList* list = app ? app->GetRecentFileList() : nullptr;
    const bool empty = !list || list->Entries().empty();
    placeholder->setVisible(empty);
    if (empty) return;
    for (std::size_t i = 0; i < list->Entries().size(); ++i) {
        MenuItem item;
        item.id = ID_FILE_MRU_FIRST + static_cast<UINT>(i);
        item.text = "&" + std::to_string(i + 1) + " " + list->Entries()[i];
        QAction* entry = CommandAction(item, menu);
        entry->setProperty(kListProperty, true);
        menu->insertAction(placeholder, entry);
    }
}

void FrameUi::UpdateWindowList(QMenu* menu)
{
    bool isWindowMenu = false;
    for (QAction* action : menu->actions()) {
        if (action->property(kListProperty).toBool() && AfxActionCommand(action) >= AFX_IDM_FIRST_MDICHILD) {
            menu->removeAction(action);
            delete action;
        } else if (AfxActionCommand(action) >= AFX_IDM_WINDOW_FIRST &&
                   AfxActionCommand(action) <= AFX_IDM_WINDOW_LAST) {
            isWindowMenu = true;  // the pop-up with any of the window commands
        }
    }
    auto* mdiFrame = dynamic_cast<CMDIFrameWnd*>(m_frame);
    if (!isWindowMenu || !mdiFrame) return;
    const std::vector<CMDIChildWnd*> children = mdiFrame->MDIChildren();
    if (children.empty()) return;
    QAction* separator = menu->addSeparator();
    separator->setProperty(kListProperty, true);
    separator->setProperty(kCommandProperty, AFX_IDM_FIRST_MDICHILD);
    for (std::size_t i = 0; i < children.size(); ++i) {
        MenuItem item;
        item.id = AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i);
        item.text = "&" + std::to_string(i + 1) + " " + children[i]->GetWindowText();
        QAction* entry = CommandAction(item, menu);
        entry->setProperty(kListProperty, true);
        entry->setCheckable(true);
        entry->setChecked(children[i] == mdiFrame->MDIGetActive());
        menu->addAction(entry);
    }
}
