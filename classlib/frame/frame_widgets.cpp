/*
 * Provides the Qt widgets behind frames. They turn a close request into a queued WM_CLOSE to their
 * frame, and tell the frame when the widget is destroyed.
 */
#include "classlib/frame/frame_widgets.h"

#include <QCloseEvent>
#include <QPointer>

#include "classlib/frame/cframewnd.h"

void AfxPostClose(QWidget* widget, CWnd* wnd)
{
    // Queued, so WM_CLOSE runs from the event loop after the close event has returned.
    QMetaObject::invokeMethod(widget, [wnd] { wnd->SendMessage(WM_CLOSE); }, Qt::QueuedConnection);
}

FrameMainWindow::FrameMainWindow(CFrameWnd* wnd) : m_wnd(wnd) {}

FrameMainWindow::~FrameMainWindow()
{
    m_wnd->WidgetDestroyed();
}

void FrameMainWindow::closeEvent(QCloseEvent* event)
{
    // The widget does not close here; the frame's WM_CLOSE handling decides.
    event->ignore();
    AfxPostClose(this, m_wnd);
}

MdiChildWindow::MdiChildWindow(CFrameWnd* wnd) : m_wnd(wnd) {}

MdiChildWindow::~MdiChildWindow()
{
    // The base's destruction still reports a change of state; the frame is gone by then.
    disconnect(this, &QMdiSubWindow::windowStateChanged, nullptr, nullptr);
    m_wnd->WidgetDestroyed();
}

void MdiChildWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    AfxPostClose(this, m_wnd);
}
