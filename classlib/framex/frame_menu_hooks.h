#pragma once

// What the docking frame adds to the menus that the class library builds
// from the resources (class library only): the list of tool bars and panes
// in place of the View menu's placeholder, the windows-dialog item at the end
// of the Window menu, and the command images next to the commands.

#include <QObject>

class CMDIFrameWndEx;
class QMenu;
class QMenuBar;

class FrameMenuHooks : public QObject {
public:
    FrameMenuHooks(CMDIFrameWndEx* frame, QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hook(QMenu* menu);
    void Refresh(QMenu* menu);

    CMDIFrameWndEx* m_frame;
};
