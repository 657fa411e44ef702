#include "classlib/framex/menu_bar_host.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

namespace {

constexpr char kHookedProperty[] = "afx_menu_bar_hooked";

// A top-level entry: a pop-up entry opens on the press, as a menu bar's
// entries do; a command entry is an ordinary button.
class MenuBarButton : public QToolButton {
public:
    MenuBarButton(MenuBarHost* host, int index, bool popup)
        : QToolButton(host), m_host(host), m_index(index), m_popup(popup)
    {
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        // As wide as a vertical bar, as high as a horizontal one needs.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (m_popup && event->button() == Qt::LeftButton) {
            m_host->Open(m_index, false);
            event->accept();
            return;
        }
        QToolButton::mousePressEvent(event);
    }

private:
    MenuBarHost* m_host;
    int m_index;
    bool m_popup;
};

// The pop-up takes the pointer at the press, and under X11 the entry it was
// opened from gets no leave, neither then nor when a dialog opened from the
// pop-up blocks the window: it would stay hot until the pointer passed over it
// again. As the pop-up closes, the entry is left unless the pointer is on it.
void LeaveUnlessPointedAt(QToolButton* button)
{
    if (!button->underMouse() || button->rect().contains(button->mapFromGlobal(QCursor::pos()))) return;
    button->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
}

}  // namespace

MenuBarHost::MenuBarHost(QMainWindow* window, QMenuBar* menus) : QToolBar(window), m_window(window), m_menus(menus)
{
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The menus cannot be hidden: the bar is no entry of the pane menu.
    toggleViewAction()->setVisible(false);
    menus->hide();
    menus->installEventFilter(this);
    m_firstMenuKey = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(m_firstMenuKey, &QShortcut::activated, this, [this] {
        if (m_selected >= 0) Unselect();
        else Select(Neighbour(-1, 1));
    });
    // Alt pressed and released alone, and the keys of the keyboard mode.
    qApp->installEventFilter(this);
    Sync();
}

MenuBarHost::~MenuBarHost()
{
    for (const QPointer<QShortcut>& key : m_mnemonics) delete key;
    delete m_firstMenuKey;
}

QToolButton* MenuBarHost::Button(int index) const
{
    return index >= 0 && index < static_cast<int>(m_entries.size()) ? m_entries[static_cast<std::size_t>(index)].button
                                                                    : nullptr;
}

void MenuBarHost::ScheduleSync()
{
    if (m_syncPending) return;
    m_syncPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_syncPending = false;
            Sync();
        },
        Qt::QueuedConnection);
}

void MenuBarHost::Sync()
{
    if (!m_menus) return;
    const QList<QAction*> items = m_menus->actions();
    bool same = items.size() == static_cast<qsizetype>(m_entries.size());
    for (qsizetype i = 0; same && i < items.size(); ++i) same = m_entries[static_cast<std::size_t>(i)].item == items[i];
    if (!same) {
        CloseOpen();
        for (const Entry& entry : m_entries) {
            removeAction(entry.slot);
            entry.slot->deleteLater();  // first: it deletes its button
            entry.button->deleteLater();
        }
        m_entries.clear();
        for (QAction* item : items) {
            auto* button = new MenuBarButton(this, static_cast<int>(m_entries.size()), item->menu() != nullptr);
            if (!item->menu()) connect(button, &QToolButton::clicked, item, &QAction::trigger);
            m_entries.push_back({item, addWidget(button), button});
            if (item->menu()) Hook(item->menu());
        }
    }
    for (const QPointer<QShortcut>& key : m_mnemonics) delete key;
    m_mnemonics.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        entry.button->setText(entry.item->text());
        // Its mnemonic is the main window's shortcut below, which also works while the bar floats.
        entry.button->setShortcut(QKeySequence());
        entry.button->setEnabled(entry.item->isEnabled());
        entry.slot->setVisible(entry.item->isVisible() && !entry.item->isSeparator());
        const QKeySequence mnemonic = QKeySequence::mnemonic(entry.item->text());
        if (mnemonic.isEmpty() || !entry.slot->isVisible()) continue;
        auto* key = new QShortcut(mnemonic, m_window);
        const int index = static_cast<int>(i);
        connect(key, &QShortcut::activated, this, [this, index] { Open(index, true); });
        m_mnemonics.emplace_back(key);
    }
}

void MenuBarHost::Hook(QMenu* menu)
{
    if (menu->property(kHookedProperty).toBool()) return;
    menu->setProperty(kHookedProperty, true);
    menu->installEventFilter(this);
    for (QAction* action : menu->actions()) {
        if (action->menu()) Hook(action->menu());
    }
}

bool MenuBarHost::Opens(int index) const
{
    const QToolButton* button = Button(index);
    const Entry* entry = button ? &m_entries[static_cast<std::size_t>(index)] : nullptr;
    return entry && entry->item && entry->item->menu() && entry->slot->isVisible() && entry->item->isEnabled();
}

int MenuBarHost::Neighbour(int index, int step) const
{
    const int count = static_cast<int>(m_entries.size());
    for (int n = 1; n <= count; ++n) {
        const int at = ((index + step * n) % count + count) % count;
        if (Opens(at)) return at;
    }
    return -1;
}

int MenuBarHost::IndexAt(const QPoint& global) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const QToolButton* button = m_entries[i].button;
        if (button->isVisible() && button->rect().contains(button->mapFromGlobal(global))) return static_cast<int>(i);
    }
    return -1;
}

QPoint MenuBarHost::PopupPosition(const QToolButton* button, const QMenu* menu) const
{
    const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QSize size = menu->sizeHint();
    const QRect screen = button->screen()->availableGeometry();
    // Below the entry of a horizontal bar, beside the entry of a vertical one;
    // the other way round where the screen ends.
    if (orientation() == Qt::Horizontal) {
        QPoint pos = at.bottomLeft() + QPoint(0, 1);
        if (pos.y() + size.height() > screen.bottom() && at.top() - size.height() >= screen.top()) {
            pos.setY(at.top() - size.height());
        }
        return pos;
    }
    QPoint pos = at.topRight() + QPoint(1, 0);
    if (pos.x() + size.width() > screen.right() && at.left() - size.width() >= screen.left()) {
        pos.setX(at.left() - size.width());
    }
    return pos;
}

void MenuBarHost::Open(int index, bool fromKeyboard)
{
    if (!isVisible() || index < 0 || index >= static_cast<int>(m_entries.size())) return;
    const Entry& entry = m_entries[static_cast<std::size_t>(index)];
    if (!entry.item || !entry.slot->isVisible() || !entry.item->isEnabled()) return;
    Unselect();
    CloseOpen();
    QMenu* menu = entry.item->menu();
    if (!menu) {
        entry.item->trigger();
        return;
    }
    m_open = menu;
    m_openIndex = index;
    QPointer<QToolButton> button = entry.button;
    button->setDown(true);
    connect(
        menu, &QMenu::aboutToHide, this,
        [this, menu, button] {
            if (button) {
                button->setDown(false);
                LeaveUnlessPointedAt(button);
            }
            if (m_open == menu) {
                m_open = nullptr;
                m_openIndex = -1;
            }
        },
        Qt::SingleShotConnection);
    menu->popup(PopupPosition(button, menu));
    if (!fromKeyboard) return;
    // The first item highlighted as by the Down key: a sub-menu there stays
    // closed (setActiveAction would open it).
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &down);
}

void MenuBarHost::CloseOpen()
{
    // The open pop-up and any of its sub-menus, innermost first.
    for (int guard = 0; m_open && m_open->isVisible() && guard < 16; ++guard) {
        QWidget* top = QApplication::activePopupWidget();
        (top ? top : m_open.data())->hide();
    }
}

bool MenuBarHost::WatchesKeys() const
{
    return isVisible() && QApplication::activeWindow() == m_window && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget();
}

void MenuBarHost::Select(int index)
{
    Unselect();
    QToolButton* button = Button(index);
    if (!button || !WatchesKeys()) return;
    m_selected = index;
    // Drawn hot, as under the pointer.
    button->setAttribute(Qt::WA_UnderMouse, true);
    button->update();
}

void MenuBarHost::Unselect()
{
    QToolButton* button = Button(m_selected);
    m_selected = -1;
    if (button) LeaveUnlessPointedAt(button);
}

// In the keyboard mode: Left and Right move along the bar, Down, Up and
// Enter open the entry, an entry's letter opens that entry, Escape, Alt and
// F10 leave the mode. Other keys are swallowed.
bool MenuBarHost::SelectedKey(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Left: Select(Neighbour(m_selected, -1)); return true;
    case Qt::Key_Right: Select(Neighbour(m_selected, 1)); return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Return:
    case Qt::Key_Enter: Open(m_selected, true); return true;
    case Qt::Key_Escape:
    case Qt::Key_F10: Unselect(); return true;
    case Qt::Key_Alt: return false;  // leaves the mode on its release
    default: break;
    }
    const QString typed = key->text().toUpper();
    for (std::size_t i = 0; !typed.isEmpty() && i < m_entries.size(); ++i) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(m_entries[i].item->text());
        if (!mnemonic.isEmpty() && QKeySequence(mnemonic[0].key()).toString() == typed) {
            Open(static_cast<int>(i), true);
            return true;
        }
    }
    return true;
}

bool MenuBarHost::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() != m_window) break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Alt) m_altAlone = false;  // Alt+letter is no Alt alone
        else if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) m_altAlone = true;
        if (m_selected < 0 || !WatchesKeys() || key->key() == Qt::Key_Alt) break;
        if (event->type() == QEvent::ShortcutOverride) {
            // The mode's keys are no shortcuts (F10 and the letters among them).
            event->accept();
            return true;
        }
        return SelectedKey(key);
    }
    case QEvent::KeyRelease: {
        // Seen at the widget it goes to (the window system's window sees it first).
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Alt || !m_altAlone || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != m_window) {
            break;
        }
        m_altAlone = false;
        if (m_selected >= 0) Unselect();
        else if (WatchesKeys()) Select(Neighbour(-1, 1));
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
        m_altAlone = false;
        if (m_selected >= 0) Unselect();
        break;
    default:
        break;
    }
    if (watched == m_menus) {
        const QEvent::Type type = event->type();
        if (type == QEvent::ActionAdded || type == QEvent::ActionRemoved || type == QEvent::ActionChanged) {
            ScheduleSync();
        }
        return false;
    }
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu) return false;
    switch (event->type()) {
    case QEvent::StatusTip:
        // The prompts of a pop-up reach the frame's status bar wherever the bar is.
        if (!m_flyBy) return false;
        QCoreApplication::sendEvent(m_window, event);
        return true;
    case QEvent::MouseButtonPress: {
        // A press on the open entry closes its pop-up and does not open it again.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (m_open && !menu->rect().contains(menu->mapFromGlobal(global)) && IndexAt(global) == m_openIndex) {
            menu->setAttribute(Qt::WA_NoMouseReplay);
            m_open->setAttribute(Qt::WA_NoMouseReplay);
        }
        return false;
    }
    case QEvent::MouseMove: {
        // With a pop-up open, pointing at another entry opens that one.
        if (!m_open) return false;
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (menu->rect().contains(menu->mapFromGlobal(global))) return false;
        const int at = IndexAt(global);
        if (at < 0 || at == m_openIndex || !Opens(at)) return false;
        Open(at, false);
        return true;
    }
    case QEvent::KeyPress:
        return MenuKey(menu, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool MenuBarHost::MenuKey(QMenu* menu, QKeyEvent* key)
{
    if (!m_open) return false;
    switch (key->key()) {
    case Qt::Key_Left:
        // In a sub-menu Left goes back to its parent.
        if (menu != m_open) return false;
        Open(Neighbour(m_openIndex, -1), true);
        return true;
    case Qt::Key_Right: {
        const QAction* active = menu->activeAction();
        if (active && active->menu() && active->isEnabled()) return false;  // opens the sub-menu
        Open(Neighbour(m_openIndex, 1), true);
        return true;
    }
    case Qt::Key_F10:
        CloseOpen();
        return true;
    case Qt::Key_Escape: {
        // Escape from an entry's pop-up goes back to the entry, selected.
        if (menu != m_open) return false;
        const int index = m_openIndex;
        CloseOpen();
        Select(index);
        return true;
    }
    default:
        return false;
    }
}
