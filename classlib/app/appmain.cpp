#include "classlib/app/appmain.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "classlib/app/cwinapp.h"
#include "classlib/app/display_check.h"
#include "classlib/frame/menu_mark_style.h"
#include "classlib/app/translations.h"
#include "classlib/wnd/modal_loop.h"
#include "classlib/wnd/test_probe.h"
#include "classlib/bars/key_locks.h"
#include "classlib/core/ids.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd.h"

namespace {

int g_signalPipe[2] = {-1, -1};

void OnTerminationSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_signalPipe[0], &byte, 1);
    errno = saved;
}

// Caught from the start, before the Qt application exists: the signal
// handler only writes to a socket, which keeps the request until a loop reads it.
void CatchTerminationSignals()
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Any loop, the message loop or a modal one, reads the request and asks the
// program to end as the user would.
void EndOnTerminationSignals(QApplication& qtApp)
{
    if (g_signalPipe[1] < 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, &qtApp);
    QObject::connect(notifier, &QSocketNotifier::activated, &qtApp, [] {
        char bytes[16];
        while (read(g_signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        AfxRequestQuit();
    });
}

}  // namespace

bool AfxStartApplication(CWinApp* app, const std::vector<std::string>& arguments)
{
    AfxTrackKeyLocks();
    AfxInstallToolkitTranslations();
    AfxInstallMenuMarkStyle();
    if (!app->InitApplication()) return false;
    if (app->m_pszAppName.empty()) {
        const std::string* title = AfxGetResourceSet().FindString(AFX_IDS_APP_TITLE);
        app->m_pszAppName = title ? *title : QApplication::applicationName().toStdString();
    }
    QApplication::setApplicationName(QString::fromStdString(app->m_pszAppName));
    app->m_arguments = arguments;
    // The message loop goes idle before it blocks: the time to bring the bars up to date.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp,
                     [] {
                         if (CWinApp* current = AfxGetApp()) current->OnIdle(0);
                     });
    return app->InitInstance() != FALSE;
}

int AfxWinMain(int argc, char** argv)
{
    if (!AfxDisplayAvailable(argc, argv)) return 1;
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    CatchTerminationSignals();
    QApplication qtApp(argc, argv);
    EndOnTerminationSignals(qtApp);
    AfxProbeStart();
    const QStringList qtArguments = QApplication::arguments();
    std::vector<std::string> arguments;
    for (qsizetype i = 1; i < qtArguments.size(); ++i) arguments.push_back(qtArguments[i].toStdString());

    if (!AfxStartApplication(app, arguments)) {
        if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
        app->ExitInstance();
        return app->m_nStartExitCode;
    }
    app->Run();
    return app->ExitInstance();
}
