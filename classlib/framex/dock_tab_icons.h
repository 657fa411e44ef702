#pragma once

// The tabs of panes docked together show each pane's small icon (class
// library only). The main window's layout makes and remakes those tab bars
// as panes move, so the icons are put back whenever its layout changes.

#include <QObject>

class QMainWindow;

class DockTabIcons : public QObject {
public:
    explicit DockTabIcons(QMainWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Schedule();
    void Refresh();

    QMainWindow* m_window;
    bool m_pending = false;
};
