/*
 * Test fixture that runs the whole application for each test: SetUp removes the generic config
 * folder and starts the application, TearDown stops it, and Restart stops and starts it so tests
 * can check what is read back from saved state. Settle drains queued and deferred-delete events so
 * the effects of sent messages and clicks are in place before assertions. The menu helpers walk
 * the main window's menu bar by item text; OpenMenu emits aboutToShow on each level so menus
 * filled on demand are built.
 */
#include "dock_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

void DockShellTest::SetUp()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Removing the whole folder means each start finds no state saved by an earlier test or run.
    QDir(config).removeRecursively();
    ASSERT_TRUE(AfxStartApplication(AfxGetApp(), {}));
    Settle();
}

void DockShellTest::TearDown()
{
    Stop();
}

void DockShellTest::Stop()
{
    // Without an application there is nothing to stop; the main window, if any, is closed with
    // WM_CLOSE and its events settled before ExitInstance.
    if (!AfxGetApp()) return;
    if (App().m_pMainWnd) App().m_pMainWnd->SendMessage(WM_CLOSE);
    Settle();
    App().ExitInstance();
}

void DockShellTest::Restart()
{
    Stop();
    ASSERT_TRUE(AfxStartApplication(AfxGetApp(), {}));
    Settle();
}

void DockShellTest::Settle()
{
    // Three passes because handling events can queue further events; the DeferredDelete pass
    // deletes objects marked with deleteLater.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

CView* DockShellTest::ActiveView() const
{
    // Null when no MDI child is active.
    CMDIChildWnd* child = Frame().MDIGetActive();
    return child ? child->GetActiveView() : nullptr;
}

std::vector<std::string> DockShellTest::MenuBarTexts() const
{
    std::vector<std::string> texts;
    for (const QAction* action : Window().menuBar()->actions()) texts.push_back(action->text().toStdString());
    return texts;
}

// Each step matches an item's text exactly among the current level's actions; a missing item or
// one without a submenu returns null.
QMenu* DockShellTest::OpenMenu(const std::vector<std::string>& path) const
{
    QList<QAction*> actions = Window().menuBar()->actions();
    QMenu* menu = nullptr;
    for (const std::string& text : path) {
        menu = nullptr;
        for (QAction* action : actions) {
            if (action->text().toStdString() == text && action->menu()) {
                menu = action->menu();
                break;
            }
        }
        if (!menu) return nullptr;
        emit menu->aboutToShow();
        actions = menu->actions();
    }
    return menu;
}

std::vector<std::string> DockShellTest::ItemTexts(const QMenu* menu)
{
    std::vector<std::string> texts;
    for (const QAction* action : menu->actions()) {
        // Hidden items are skipped, and separators come back as "-".
        if (!action->isVisible()) continue;
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    return texts;
}

QAction* DockShellTest::ItemWithText(const QMenu* menu, const std::string& text)
{
    // The first action with exactly that text, hidden or not; null when there is none.
    for (QAction* action : menu->actions()) {
        if (action->text().toStdString() == text) return action;
    }
    return nullptr;
}
