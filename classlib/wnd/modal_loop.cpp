#include "classlib/wnd/modal_loop.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <vector>

#include "classlib/wnd/cwnd.h"
#include "classlib/wnd/test_probe.h"

namespace {

std::vector<QPointer<QDialog>> g_loops;  // innermost last
bool g_quitRequested = false;

// Closes the main window from the message loop, where no dialog on the stack
// can be freed with it.
void PostMainWindowClose()
{
    QMetaObject::invokeMethod(qApp, [] {
        if (CWnd* mainWnd = AfxGetMainWnd()) {
            mainWnd->SendMessage(WM_CLOSE);
        } else {
            QApplication::quit();
        }
    }, Qt::QueuedConnection);
}

}  // namespace

int AfxRunModalLoop(QDialog& dialog)
{
    if (g_quitRequested) return QDialog::Rejected;
    g_loops.emplace_back(&dialog);
    AfxProbeModalLoop(dialog);
    const int result = dialog.exec();
    g_loops.pop_back();
    if (g_loops.empty() && g_quitRequested) PostMainWindowClose();
    return result;
}

int AfxModalLoopDepth()
{
    return static_cast<int>(g_loops.size());
}

void AfxRequestQuit()
{
    const bool first = !g_quitRequested;
    g_quitRequested = true;
    if (g_loops.empty()) {
        if (first) PostMainWindowClose();
        return;
    }
    // Innermost first; the base class's done() ends the loop whatever the
    // dialog's own cancel handling would decide.
    for (auto it = g_loops.rbegin(); it != g_loops.rend(); ++it) {
        if (QDialog* dialog = *it) dialog->QDialog::done(QDialog::Rejected);
    }
}
