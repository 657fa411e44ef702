/*
 * Builds and maintains the Qt menu bar and shortcuts of a top-level frame from the resource set.
 * Menus are built once per id and cached as menu-bar actions, and ShowMenu swaps a cached set into
 * the bar. Each pop-up refreshes itself just before it opens: the recent-file and window-list
 * entries are regenerated, then each command's state is asked of the frame's command route. Chosen
 * items and accelerators post their command to the frame rather than running it at once.
 */
#include "classlib/frame/frame_ui.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QShortcutEvent>

#include "classlib/core/cmdui_internal.h"
#include "classlib/core/ids.h"
#include "classlib/frame/cmdichildwnd.h"
#include "classlib/frame/cmdiframewnd.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/app_services.h"

namespace {

// Marks the actions generated here, so the next refresh can find and delete them without touching
// the resource's own items.
constexpr char kListProperty[] = "afx_generated";  // recent-file and window-list entries

// A file name or title as menu text: its ampersands are shown, not taken as access keys.
std::string MenuLiteral(const std::string& text)
{
    std::string literal;
    for (char c : text) {
        // Doubling each ampersand shows it literally: "R&D.txt" becomes "R&&D.txt".
        if (c == '&') literal += '&';
        literal += c;
    }
    return literal;
}

QKeySequence KeyOf(const Accelerator& accel)
{
    QString name = QString::fromStdString(accel.key);
    // These key names are rewritten to the short forms before the text is parsed.
    if (name == "Delete") name = "Del";
    if (name == "Insert") name = "Ins";
    QString text;
    if (accel.modifiers & Accelerator::Control) text += "Ctrl+";
    if (accel.modifiers & Accelerator::Alt) text += "Alt+";
    if (accel.modifiers & Accelerator::Shift) text += "Shift+";
    // Modifiers are always written in the order Ctrl, Alt, Shift: Control and Shift with key "S"
    // build "Ctrl+Shift+S".
    return QKeySequence::fromString(text + name, QKeySequence::PortableText);
}

// Several menu-bar entries may share an access key (a program's own pop-up
// and the File menu, say). The key then opens the first of them every time,
// not whichever the shortcut map's rotation comes to.
class SharedAccessKeys : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only ambiguous shortcut events are taken; an access key used once goes through Qt's
        // normal handling.
        if (event->type() != QEvent::Shortcut || !static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (!bar) return false;
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        for (QAction* action : bar->actions()) {
            // The first visible, enabled entry whose mnemonic matches wins, and returning true
            // consumes the event.
            if (action->isVisible() && action->isEnabled() && QKeySequence::mnemonic(action->text()) == key) {
                bar->setActiveAction(action);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

FrameUi::FrameUi(CFrameWnd* frame, QMainWindow* window) : m_frame(frame), m_window(window)
{
    // The filter is parented to the menu bar, so it lives as long as the bar.
    window->menuBar()->installEventFilter(new SharedAccessKeys(window->menuBar()));
}

QAction* FrameUi::ListEntry(UINT id, const std::string& text, QMenu* menu)
{
    MenuItem item;
    item.id = id;
    item.text = text;
    // Generated entries post their command the same way resource items do, but get no pop-up
    // handler.
    QAction* entry = AfxMenuItemAction(item, menu, {[this](UINT chosen) { m_frame->PostCommand(chosen); }, {}});
    entry->setProperty(kListProperty, true);
    return entry;
}

void FrameUi::ShowMenu(UINT menuId)
{
    // Showing the menu already shown is skipped, which keeps the bar from being cleared and
    // refilled.
    if (menuId == m_shownMenu) return;
    auto it = m_menus.find(menuId);
    if (it == m_menus.end()) {
        const MenuResource* menu = AfxGetResourceSet().FindMenu(menuId);
        std::vector<QAction*> entries;
        // Each pop-up built for this menu refreshes itself just before it opens.
        const MenuHandlers handlers{[this](UINT id) { m_frame->PostCommand(id); }, [this](QMenu* popup) {
            QObject::connect(popup, &QMenu::aboutToShow, m_window, [this, popup] { UpdateMenu(popup); });
        }};
        if (menu) {
            for (const MenuItem& item : menu->items) entries.push_back(AfxMenuItemAction(item, m_window, handlers));
        }
        // An id with no resource menu still gets an empty cached entry, so the lookup is not
        // repeated and the bar is shown empty.
        it = m_menus.emplace(menuId, entries).first;
    }
    QMenuBar* bar = m_window->menuBar();
    bar->clear();
    for (QAction* action : it->second) bar->addAction(action);
    m_shownMenu = menuId;
}

std::vector<QAction*> FrameUi::MenuActions() const
{
    std::vector<QAction*> all;
    // Walks depth-first with an explicit stack, so the result is not in menu order.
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
            // A command is posted only when the route reports it enabled, so a disabled command's
            // keys do nothing.
            if (m_frame->IsCommandEnabled(id)) m_frame->PostCommand(id);
        });
    }
}

void FrameUi::UpdateMenu(QMenu* menu)
{
    // The generated lists are rebuilt first, so the state pass below covers their entries too.
    UpdateRecentFiles(menu);
    UpdateWindowList(menu);
    for (QAction* action : menu->actions()) {
        const UINT id = AfxActionCommand(action);
        // Sub-menu entries and items without a command are not updated.
        if (id == 0 || action->menu()) continue;
        // The resource's own ID_FILE_MRU_FIRST item is left out of the state update; only
        // generated recent-file entries are updated.
        if (id == ID_FILE_MRU_FIRST && !action->property(kListProperty).toBool()) continue;  // placeholder
        CActionCmdUI ui(id, action);
        ui.DoUpdate(m_frame, TRUE);
    }
}

void FrameUi::UpdateRecentFiles(QMenu* menu)
{
    QAction* placeholder = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->property(kListProperty).toBool() && AfxActionCommand(action) >= ID_FILE_MRU_FIRST &&
            AfxActionCommand(action) <= ID_FILE_MRU_LAST) {
            // Entries from the previous opening are deleted before the list is rebuilt.
            menu->removeAction(action);
            delete action;
        } else if (AfxActionCommand(action) == ID_FILE_MRU_FIRST) {
            placeholder = action;
        }
    }
    // Only the pop-up holding the resource's ID_FILE_MRU_FIRST item gets a recent-file list.
    if (!placeholder) return;
    const AppServices* app = AppServices::Get();
    const std::vector<std::string> files = app ? app->GetRecentFileNames() : std::vector<std::string>();
    // The placeholder shows only when the list is empty. With two files it is hidden, and "&1
    // a.txt" and "&2 b.txt" go above it with ids ID_FILE_MRU_FIRST and ID_FILE_MRU_FIRST+1.
    placeholder->setVisible(files.empty());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string text = "&" + std::to_string(i + 1) + " " + MenuLiteral(files[i]);
        menu->insertAction(placeholder, ListEntry(ID_FILE_MRU_FIRST + static_cast<UINT>(i), text, menu));
    }
}

void FrameUi::UpdateWindowList(QMenu* menu)
{
    bool isWindowMenu = false;
    for (QAction* action : menu->actions()) {
        // The generated separator is tagged with AFX_IDM_FIRST_MDICHILD, so this same test removes
        // it along with the entries.
        if (action->property(kListProperty).toBool() && AfxActionCommand(action) >= AFX_IDM_FIRST_MDICHILD) {
            menu->removeAction(action);
            delete action;
        } else if (AfxActionCommand(action) >= AFX_IDM_WINDOW_FIRST &&
                   AfxActionCommand(action) <= AFX_IDM_WINDOW_LAST) {
            isWindowMenu = true;  // the pop-up with any of the window commands
        }
    }
    auto* mdiFrame = dynamic_cast<CMDIFrameWnd*>(m_frame);
    // Only a Window pop-up of an MDI frame gets the list, and only while at least one child is
    // open.
    if (!isWindowMenu || !mdiFrame) return;
    const std::vector<CMDIChildWnd*> children = mdiFrame->MDIChildren();
    if (children.empty()) return;
    QAction* separator = menu->addSeparator();
    separator->setProperty(kListProperty, true);
    AfxSetActionCommand(separator, AFX_IDM_FIRST_MDICHILD);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::string text = "&" + std::to_string(i + 1) + " " + MenuLiteral(children[i]->GetWindowText());
        QAction* entry = ListEntry(AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i), text, menu);
        entry->setCheckable(true);
        // Entry i posts AFX_IDM_FIRST_MDICHILD + i, which OnWindowActivate maps back to the same
        // child because both use creation order.
        entry->setChecked(children[i] == mdiFrame->MDIGetActive());
        menu->addAction(entry);
    }
}
