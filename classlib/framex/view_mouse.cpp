/*
 * Creates view windows that send a right-button release to the view as WM_RBUTTONUP and route a
 * keyboard context-menu request through AfxSendContextMenu. All other button releases go to the
 * base view widget unchanged.
 */
#include "classlib/framex/view_mouse.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "classlib/docview/cview.h"
#include "classlib/docview/view_widgets.h"
#include "classlib/framex/messages_ex.h"
#include "classlib/wnd/context_menu.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

class MouseViewWidget : public ViewWidget {
public:
    MouseViewWidget(CView* view, QWidget* parent) : ViewWidget(view, parent), m_view(view)
    {
        // The view of the active document window has the keyboard focus, so
        // that the context-menu key and Shift+F10 reach it.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::RightButton) {
            ViewWidget::mouseReleaseEvent(event);
            return;
        }
        UINT flags = 0;
        // On a release, buttons() no longer holds the released right button, so MK_LBUTTON is set
        // only while the left button is still held.
        if (event->buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
        if (event->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
        if (event->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
        // The point is in the widget's own client coordinates.
        const QPoint at = event->position().toPoint();
        m_view->SendMessage(WM_RBUTTONUP, flags, MakePointParam(at.x(), at.y()));
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // Context-menu events raised by the mouse are dropped, so a right click reaches the view
        // only as WM_RBUTTONUP.
        if (event->reason() == QContextMenuEvent::Keyboard) AfxSendContextMenu(*m_view, *m_view, *event);
    }

private:
    CView* m_view;
};

}  // namespace

HWND AfxCreateMouseViewWindow(CView* view, HWND hWndParent)
{
    // The widget is parented to the parent window's widget, so Qt deletes it along with that
    // parent.
    return HwndOf(new MouseViewWidget(view, WidgetOf(hWndParent)));
}
