/*
 * Starts the application object before each test and closes it after, and gives tests ways to
 * reach its frame, active view and menus. SetUp starts the program with no arguments and lets
 * start-up settle. TearDown closes the main window, settles, then calls ExitInstance, in that
 * order. OpenMenu fires the pop-up's aboutToShow, so ItemTexts then reads item texts as they stand
 * at that moment.
 */
#include "shell_fixture.h"

#include <QCoreApplication>

#include "classlib/frame/cframewnd.h"

void ShellTest::SetUp()
{
    ASSERT_TRUE(AfxStartApplication(AfxGetApp(), {}));
    Settle();
}

void ShellTest::TearDown()
{
    if (App().m_pMainWnd) App().m_pMainWnd->SendMessage(WM_CLOSE);
    Settle();
    App().ExitInstance();
}

void ShellTest::Settle()
{
    // Three rounds let work posted by already queued work run as well. Deferred deletes are sent
    // explicitly because processEvents alone does not deliver them outside a running event loop.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

CClassicView* ShellTest::ActiveView() const
{
    CMDIChildWnd* child = Frame().MDIGetActive();
    return child ? dynamic_cast<CClassicView*>(child->GetActiveView()) : nullptr;
}

std::vector<std::string> ShellTest::MenuBarTexts() const
{
    std::vector<std::string> texts;
    for (const QAction* action : Window().menuBar()->actions()) texts.push_back(action->text().toStdString());
    return texts;
}

QMenu* ShellTest::OpenMenu(const std::string& text) const
{
    for (QAction* action : Window().menuBar()->actions()) {
        if (action->text().toStdString() == text && action->menu()) {
            // Emitting aboutToShow runs the refresh that opening the menu would run, without
            // showing a pop-up.
            emit action->menu()->aboutToShow();
            return action->menu();
        }
    }
    return nullptr;
}

std::vector<std::string> ShellTest::ItemTexts(const QMenu* menu)
{
    std::vector<std::string> texts;
    for (const QAction* action : menu->actions()) {
        // Hidden actions are skipped, so the texts match what a user would see.
        if (!action->isVisible()) continue;
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    return texts;
}
