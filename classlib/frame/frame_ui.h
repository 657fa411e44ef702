#pragma once

// The Qt side of a top-level frame: its main window, the menus built from the
// resource tables (one set per menu id, built on first use and swapped into
// the menu bar), and the accelerators. Internal to the class library.

#include <map>
#include <string>
#include <vector>

#include "classlib/core/types.h"
#include "classlib/frame/menu_builder.h"

class CFrameWnd;
class QAction;
class QMainWindow;
class QMenu;

class FrameUi {
public:
    FrameUi(CFrameWnd* frame, QMainWindow* window);

    QMainWindow* Window() const { return m_window; }
    void ShowMenu(UINT menuId);
    void LoadAccelerators(UINT tableId);
    // The actions of the menu bar now shown, pop-ups included.
    std::vector<QAction*> MenuActions() const;

private:
    QAction* ListEntry(UINT id, const std::string& text, QMenu* menu);
    void UpdateMenu(QMenu* menu);
    void UpdateRecentFiles(QMenu* menu);
    void UpdateWindowList(QMenu* menu);

    CFrameWnd* m_frame;
    QMainWindow* m_window;
    std::map<UINT, std::vector<QAction*>> m_menus;  // menu id -> menu-bar entries
    UINT m_shownMenu = 0;
};
