#include "classlib/wnd/window_rect.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

namespace {

// Frame of an MDI child window as the current style lays it out: the
// margins a probe child gets inside a (hidden) MDI area.
QMargins MdiChildFrame()
{
    QMdiArea area;
    auto* probe = new QMdiSubWindow;
    probe->setWidget(new QWidget);
    area.addSubWindow(probe);
    return probe->contentsMargins();
}

// Height of a menu bar with Latin and Japanese item texts.
int MenuBarHeight()
{
    QMenuBar probe;
    probe.addMenu(QStringLiteral("File(&F)"));
    probe.addMenu(QString::fromUtf8("ﾌｧｲﾙ(&F) 表示(&V)"));
    return probe.sizeHint().height();
}

}  // namespace

BOOL AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD)
{
    if (!lpRect || !qApp) return FALSE;
    if ((dwStyle & WS_CHILD) && (dwStyle & WS_CAPTION) == WS_CAPTION) {
        const QMargins frame = MdiChildFrame();
        lpRect->left -= frame.left();
        lpRect->top -= frame.top();
        lpRect->right += frame.right();
        lpRect->bottom += frame.bottom();
    }
    if (bMenu) lpRect->top -= MenuBarHeight();
    return TRUE;
}

int GetSystemMetrics(int nIndex)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    const QSize size = screen->geometry().size() * screen->devicePixelRatio();
    switch (nIndex) {
    case SM_CXSCREEN: return size.width();
    case SM_CYSCREEN: return size.height();
    default: return 0;
    }
}
