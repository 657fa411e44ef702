/*
 * Puts a few window operations on top of each CWnd's Qt widget: placement, focus, ownership and
 * finding the frame. Each function first asks for the widget and does nothing, or returns an empty
 * result, when there is none. The owner link is kept on the widget itself as a dynamic property,
 * so it lasts as long as that widget does.
 */
#include "classlib/panes/window_pos.h"

#include <QVariant>
#include <QWidget>

#include "classlib/frame/frame_widgets.h"

#include "classlib/panes/cdockablepane.h"

BOOL AfxSetWindowPos(CWnd& wnd, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* widget = wnd.GetWidget();
    if (!widget) return FALSE;
    // SWP_NOACTIVATE is not tested, so it has no effect here.
    if (!(nFlags & SWP_NOMOVE)) widget->move(x, y);
    // Qt has no negative sizes: a window squeezed below nothing has none.
    if (!(nFlags & SWP_NOSIZE)) widget->resize(cx < 0 ? 0 : cx, cy < 0 ? 0 : cy);
    if (!(nFlags & SWP_NOZORDER)) widget->raise();
    return TRUE;
}

CRect AfxWindowRectInPane(const CWnd& wnd, const CDockablePane& pane)
{
    const QWidget* widget = wnd.GetWidget();
    const QWidget* client = pane.GetClientWidget();
    if (!widget || !client) return CRect();
    // Both positions are mapped into the common top-level window and subtracted, so this works at
    // any nesting depth: a widget at (30, 50) and a client at (10, 20) give a top left of (20,
    // 30).
    const QPoint topLeft = widget->mapTo(client->window(), QPoint(0, 0)) - client->mapTo(client->window(), QPoint(0, 0));
    return CRect(topLeft.x(), topLeft.y(), topLeft.x() + widget->width(), topLeft.y() + widget->height());
}

CSize AfxCalcFixedLayout(const CWnd& bar)
{
    const QWidget* widget = bar.GetWidget();
    if (!widget) return CSize();
    // The widget's own preferred size, whatever space its parent offers.
    const QSize hint = widget->sizeHint();
    return CSize(hint.width(), hint.height());
}

void AfxAdoptIntoPane(CDockablePane& pane, CWnd& child)
{
    QWidget* widget = child.GetWidget();
    QWidget* client = pane.GetClientWidget();
    // A widget that is already in the client area is left alone.
    if (!widget || !client || widget->parentWidget() == client) return;
    const bool visible = !widget->isHidden();
    // Qt hides a widget when it is reparented, so the previous visibility is read first and
    // restored afterwards.
    widget->setParent(client);
    widget->setVisible(visible);
}

void AfxSetFocus(CWnd& wnd)
{
    if (QWidget* widget = wnd.GetWidget()) widget->setFocus(Qt::OtherFocusReason);
}

BOOL AfxHasFocus(const CWnd& wnd)
{
    const QWidget* widget = wnd.GetWidget();
    return widget && widget->hasFocus();
}

namespace {
constexpr const char* kOwnerProperty = "afx_owner";
}

CWnd* AfxGetOwner(const CWnd& wnd)
{
    const QWidget* widget = wnd.GetWidget();
    if (!widget) return nullptr;
    // An unset property yields an invalid QVariant, whose void* value is null, so this gives
    // nullptr.
    return static_cast<CWnd*>(widget->property(kOwnerProperty).value<void*>());
}

void AfxSetOwner(CWnd& wnd, CWnd* pOwner)
{
    if (QWidget* widget = wnd.GetWidget()) widget->setProperty(kOwnerProperty, QVariant::fromValue<void*>(pOwner));
}

CFrameWnd* AfxGetTopLevelFrame(const CWnd& wnd)
{
    const QWidget* widget = wnd.GetWidget();
    if (!widget) return nullptr;
    // A floating pane is a window of its own whose parent is still the frame's window.
    const QWidget* window = widget->window();
    // Climbs from window to parent window until a frame is found or the chain ends.
    while (!dynamic_cast<const FrameMainWindow*>(window) && window->parentWidget()) {
        window = window->parentWidget()->window();
    }
    const auto* frame = dynamic_cast<const FrameMainWindow*>(window);
    return frame ? frame->Wnd() : nullptr;
}
