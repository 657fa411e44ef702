#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <string>

#include "classicframe/shell/classic_app.h"
#include "classicframe/shell/classic_view.h"
#include "classicframe/shell/main_frame.h"
#include "classlib/app/appmain.h"
#include "classlib/docview/cdocument.h"
#include "classlib/frame/cmdichildwnd.h"
#include "classlib/wnd/cwnd_internal.h"

// What differs between the three programs, as the tests expect it.
struct ProgramExpectations {
    std::string name;
    std::string docTitle;       // first untitled document
    int childClientHeight;
    int toolbarEntries;
    int toolbarButtons;
    unsigned zoomIn;
    unsigned zoomOut;
    std::vector<std::string> programMenus;  // menu-bar entries between Window and Help
};
const ProgramExpectations& Expected();

// Counts the repaints of a view's drawing area.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* target) { target->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// Starts the program's application object in-process (no arguments: File New)
// and closes it again after the test.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CClassicApp& App() const { return *static_cast<CClassicApp*>(AfxGetApp()); }
    CMainFrame& Frame() const { return *static_cast<CMainFrame*>(App().m_pMainWnd); }
    QMainWindow& Window() const { return *static_cast<QMainWindow*>(WidgetOf(Frame())); }
    CClassicView* ActiveView() const;
    CDocument* ActiveDocument() const { return Frame().GetActiveDocument(); }
    void Command(unsigned id) { Frame().SendMessage(WM_COMMAND, id); }
    // Lets queued work and deferred deletions run.
    static void Settle();
    // Texts of the menu-bar entries now shown.
    std::vector<std::string> MenuBarTexts() const;
    // The pop-up of the menu bar whose text is `text`, refreshed as when it opens.
    QMenu* OpenMenu(const std::string& text) const;
    // Texts of a menu's visible items, separators as "-".
    static std::vector<std::string> ItemTexts(const QMenu* menu);
};
