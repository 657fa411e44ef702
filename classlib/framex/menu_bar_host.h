#pragma once

// The docking frame's menu bar as a tool bar (class library only): one button
// per top-level menu of the frame's menu, so that it moves, floats and docks
// on any side like the other bars and is kept with the main window's layout.
// The frame keeps building its menus into the main window's own menu bar,
// which stays hidden and which this bar follows.

#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QToolBar>
#include <vector>

class QMainWindow;
class QMenu;
class QToolButton;

class MenuBarHost : public QToolBar {
public:
    MenuBarHost(QMainWindow* window, QMenuBar* menus);
    ~MenuBarHost() override;

    // Status-bar prompts of the menu items while the pointer is over them.
    void SetFlyBy(bool on) { m_flyBy = on; }
    // The button of top-level entry index (nullptr past the end).
    QToolButton* Button(int index) const;
    // Opens the pop-up of entry index under (or beside) its button; from the
    // keyboard its first item is selected.
    void Open(int index, bool fromKeyboard);
    // The entry selected from the keyboard with no pop-up open (F10, Alt
    // alone, Escape from a pop-up), -1 outside that mode.
    int SelectedIndex() const { return m_selected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QAction> item;  // the entry of the frame's menu bar
        QAction* slot;           // the button's place in this bar
        QToolButton* button;
    };
    void ScheduleSync();
    void Sync();
    void Hook(QMenu* menu);
    void CloseOpen();
    // Whether entry index is a shown, enabled pop-up entry.
    bool Opens(int index) const;
    int IndexAt(const QPoint& global) const;
    int Neighbour(int index, int step) const;
    QPoint PopupPosition(const QToolButton* button, const QMenu* menu) const;
    bool MenuKey(QMenu* menu, QKeyEvent* key);
    // The keyboard mode of the bar: an entry highlighted, the keys going to the bar.
    void Select(int index);
    void Unselect();
    bool SelectedKey(QKeyEvent* key);
    bool WatchesKeys() const;

    QMainWindow* m_window;
    QPointer<QMenuBar> m_menus;
    std::vector<Entry> m_entries;
    std::vector<QPointer<QShortcut>> m_mnemonics;  // children of the main window
    QPointer<QShortcut> m_firstMenuKey;
    QPointer<QMenu> m_open;
    int m_openIndex = -1;
    int m_selected = -1;
    bool m_altAlone = false;  // Alt is down and no other key or button came since
    bool m_flyBy = true;
    bool m_syncPending = false;
};
