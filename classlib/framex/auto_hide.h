#pragma once

// Auto-hide panes of the MDI frame-ex (class library only). An unpinned pane
// leaves its dock hidden at its place in the main window's layout (so that
// pinning it again puts it back there, tabs and all) and shows its client
// area in a panel that slides out over the frame's client area from a tab
// on the side bar at that edge.

#include <QPointer>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <vector>

#include "classlib/core/types.h"

class CDockablePane;
class PaneDockWidget;
class QMainWindow;
class QSettings;
class QToolBar;
class QWidget;
class QPropertyAnimation;

// The part of the main window inside its menu bar, tool bars and status bar:
// where the docked panes and the client area are (window coordinates).
QRect AfxDockRegion(const QMainWindow* window);

class AutoHideManager : public QObject {
    Q_OBJECT
public:
    explicit AutoHideManager(QMainWindow* window);
    ~AutoHideManager() override;

    // The sides that may hold auto-hidden panes (CBRS_ALIGN_* bits).
    void SetSides(DWORD alignment);
    DWORD Sides() const { return m_sides; }
    // Takes up a docked pane: its pin and caption menu reach this manager.
    void AddPane(CDockablePane* pane);

    // Collapses the dock with the docks tabbed with it; Pin docks the group again.
    void AutoHide(PaneDockWidget* dock);
    void Pin(PaneDockWidget* dock);
    // Slides the dock's panel out (with the keyboard focus when focus is set) or back.
    void SlideOut(PaneDockWidget* dock, bool focus);
    void SlideIn();
    PaneDockWidget* SlidOutDock() const;

    // The widgets of an auto-hidden dock (nullptr when it is not auto-hidden).
    QWidget* TabOf(const PaneDockWidget* dock) const;
    QWidget* PanelOf(const PaneDockWidget* dock) const;
    QToolBar* BarAt(Qt::DockWidgetArea side) const;

    // The auto-hidden panes, kept with the layout under key.
    void Save(QSettings& settings, const QString& key) const;
    void Restore(const QSettings& settings, const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        PaneDockWidget* dock;
        Qt::DockWidgetArea side;
        int size;   // width (left, right) or height (top, bottom) of the slid-out panel
        int group;  // panes collapsed together dock again together
        QWidget* tab;
        QWidget* panel;
    };

    Entry* Find(const PaneDockWidget* dock);
    const Entry* Find(const PaneDockWidget* dock) const;
    void Collapse(PaneDockWidget* dock, Qt::DockWidgetArea side, int size, int group, bool shown);
    void Expand(Entry& entry);
    void ShowTab(PaneDockWidget* dock, bool show);
    void UpdateAllowed(PaneDockWidget* dock);
    QToolBar* Bar(Qt::DockWidgetArea side);
    void UpdateBar(Qt::DockWidgetArea side);
    QRect PanelRect(const Entry& entry, bool collapsed) const;
    void OnFocusChanged(QWidget* old, QWidget* now);
    void WatchHover();

    QMainWindow* m_window;
    DWORD m_sides = 0;
    std::vector<Entry> m_entries;
    std::vector<PaneDockWidget*> m_docks;  // every pane taken up, in order
    QToolBar* m_bars[4] = {};
    int m_nextGroup = 1;
    PaneDockWidget* m_out = nullptr;
    PaneDockWidget* m_hovered = nullptr;
    QPointer<QPropertyAnimation> m_animation;
    QTimer m_hoverTimer;  // a tab under the mouse slides its pane out after a moment
    QTimer m_watchTimer;  // a pane slid out by hovering goes back when the mouse leaves it
    int m_outsideTicks = 0;
    bool m_busy = false;
};
