#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/framex/cmdiframewndex.h"
#include "classlib/framex/cwinappex.h"
#include "classlib/panes/cdockablepane.h"
#include "classlib/res/resource_set.h"

// The resources the panes load (menus, tab labels, tool bars and image strips),
// an application with its context-menu manager, and a bare main window that
// hosts one pane at a time.
class PaneTestApp : public CWinAppEx {
public:
    // The one application of the test program, shared by every fixture: the
    // class library's application is the one constructed last.
    static PaneTestApp& Instance();

private:
    PaneTestApp();
};

const ResourceSet& PaneResources();

// A docking main frame, for the panes that act only under one.
class TestMainFrame : public CMDIFrameWndEx {
public:
    TestMainFrame() = default;
};

// Makes frame the application's main window while the object lives.
class MainWindowScope {
public:
    explicit MainWindowScope(CWnd& frame) { AfxGetApp()->m_pMainWnd = &frame; }
    ~MainWindowScope() { AfxGetApp()->m_pMainWnd = nullptr; }
    MainWindowScope(const MainWindowScope&) = delete;
    MainWindowScope& operator=(const MainWindowScope&) = delete;
};

// A main window wrapped as the panes' parent window.
class PaneHost {
public:
    PaneHost();
    ~PaneHost();
    CWnd& Wnd() { return m_wnd; }
    QMainWindow* Window() const { return m_window; }
    // Creates the pane with the main frame's arguments, docks it on the left and
    // shows the window with the pane's client area cx x cy.
    bool Dock(CDockablePane& pane, UINT nID, DWORD dwStyle, int cx, int cy);

private:
    CWnd m_wnd;
    QMainWindow* m_window;
};

// Runs action and collects the text of every message box it shows (each is
// closed with its default button).
std::vector<std::string> MessageBoxesDuring(const std::function<void()>& action);

// wnd's window rectangle in the client coordinates of pane.
inline CRect WindowRectInPane(const CWnd& wnd, const CDockablePane& pane)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    pane.ScreenToClient(rect);
    return rect;
}

// Lets queued work (commands from menus, paint events) run.
void ProcessEvents();

// The pop-up menu open now, nullptr when none is.
QMenu* OpenPopupMenu();
