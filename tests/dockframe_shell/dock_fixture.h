#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "classlib/app/appmain.h"
#include "classlib/docview/cdocument.h"
#include "classlib/docview/cview.h"
#include "classlib/frame/cmdichildwnd.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dockframe/shell/dock_app.h"
#include "dockframe/shell/main_frame.h"

// What differs between the nine programs, as the tests expect it.
struct ProgramExpectations {
    std::string name;
    std::string documentClass;
    std::string viewClass;
    std::string docTitle;  // first untitled document
};
const ProgramExpectations& Expected();

// Starts the program's application object in-process (no arguments: File New)
// and closes it again after the test. Settings live in the test's temporary
// folder, emptied before each test: every test is a first start.
class DockShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the running program and starts it again (a second start).
    void Restart();
    void Stop();

    CDockApp& App() const { return DockApplication(); }
    CMainFrame& Frame() const { return *static_cast<CMainFrame*>(App().m_pMainWnd); }
    QMainWindow& Window() const { return *static_cast<QMainWindow*>(WidgetOf(Frame())); }
    CView* ActiveView() const;
    void Command(unsigned id) { Frame().SendMessage(WM_COMMAND, id); }
    static void Settle();
    std::vector<std::string> MenuBarTexts() const;
    // The pop-up of the menu bar (or, with a path, a pop-up inside it) refreshed as when it opens.
    QMenu* OpenMenu(const std::vector<std::string>& path) const;
    static std::vector<std::string> ItemTexts(const QMenu* menu);
    static QAction* ItemWithText(const QMenu* menu, const std::string& text);
};
