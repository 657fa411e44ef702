/*
 * Lets a test process watch and steer a running program through two environment variables.
 * AfxProbeStart adopts the ready descriptor and reports "start". It then hooks the dispatcher's
 * about-to-block signal, so that the first idle of the top-level loop reports "idle" and queues
 * the test command. AfxProbeModalLoop writes one "modal" line per dialog. Every report goes
 * through g_readyFd and is dropped while no descriptor has been adopted.
 */
#include "classlib/wnd/test_probe.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QThread>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "classlib/wnd/cwnd.h"

namespace {

// Stays -1 until AfxProbeStart adopts AFX_READY_FD; every report is silently dropped while it is
// negative.
int g_readyFd = -1;

void Report(const std::string& line)
{
    if (g_readyFd < 0) return;
    const std::string text = line + '\n';
    // A short or failed write is ignored, so a report never stops or fails the program.
    [[maybe_unused]] const ssize_t written = write(g_readyFd, text.data(), text.size());
}

int EnvironmentNumber(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value) return -1;
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    // Accepts only a whole decimal value 0..65535 with nothing after it; "12x", "" or "70000" give
    // -1, which callers treat as unset.
    return *end == '\0' && number >= 0 && number <= 0xFFFF ? static_cast<int>(number) : -1;
}

}  // namespace

void AfxProbeStart()
{
    const int fd = EnvironmentNumber("AFX_READY_FD");
    // FD_CLOEXEC keeps started child processes from inheriting the descriptor; if it cannot be
    // set, the descriptor is not used at all.
    if (fd >= 0 && fcntl(fd, F_SETFD, FD_CLOEXEC) == 0) g_readyFd = fd;
    const int command = EnvironmentNumber("AFX_TEST_COMMAND");
    if (g_readyFd < 0 && command < 0) return;
    Report("start");
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp, [command] {
        // Static, so only the first idle reports and sends the command, however often the
        // dispatcher blocks later.
        static bool reported = false;
        // Only the message loop itself counts, not a modal loop of start-up.
        if (reported || QThread::currentThread()->loopLevel() != 1) return;
        reported = true;
        Report("idle");
        if (command < 0) return;
        // Queued, so the command runs from the message loop after this block notification returns,
        // not inside it; "ran" is reported even when no main window exists.
        QMetaObject::invokeMethod(qApp, [command] {
            if (CWnd* mainWnd = AfxGetMainWnd()) mainWnd->SendMessage(WM_COMMAND, static_cast<WPARAM>(command));
            Report("ran " + std::to_string(command));
        }, Qt::QueuedConnection);
    });
}

void AfxProbeModalLoop(const QDialog& dialog)
{
    if (g_readyFd < 0) return;
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    QString text = box ? box->text() : dialog.windowTitle();
    text.replace('\n', ' ');
    Report("modal " + text.toStdString());
}
