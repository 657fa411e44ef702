/*
 * Picks the widget that a child control goes on: a pane's client widget, else the parent's own
 * widget.
 */
#include "classlib/panes/child_parent.h"

#include "classlib/panes/cdockablepane.h"
#include "classlib/wnd/cwnd_internal.h"

QWidget* AfxChildParentWidget(CWnd* pParentWnd)
{
    if (!pParentWnd) return nullptr;
    if (auto* pane = dynamic_cast<CDockablePane*>(pParentWnd)) return ClientWidgetOf(pane);
    return WidgetOf(pParentWnd);
}
