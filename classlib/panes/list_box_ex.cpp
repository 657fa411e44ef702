/*
 * Creates list boxes as Qt list widgets whose context-menu events go through the panes'
 * context-menu path, with the list box as both the sender and the window clicked.
 */
#include "classlib/panes/list_box_ex.h"

#include <QContextMenuEvent>
#include <QListWidget>

#include "classlib/panes/context_menu.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

class ListWidget : public QListWidget {
public:
    ListWidget(CListBox* list, QWidget* parent) : QListWidget(parent), m_list(list) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override { AfxSendContextMenu(*m_list, *m_list, *event); }

private:
    CListBox* m_list;
};

}  // namespace

// A CListBox member defined here, where the panes' context-menu path is known.
BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    QWidget* parent = ClientWidgetOf(pParentWnd);
    // Fails when this object already has a window or the parent has no client widget to host one.
    if (WidgetOf(this) || !parent) return FALSE;
    WatchContextMenuKeys();
    auto* widget = new ListWidget(this, parent);
    // Without WS_HSCROLL or WS_VSCROLL the matching scroll bar never shows; with the style it
    // shows only when the content needs it.
    widget->setHorizontalScrollBarPolicy((dwStyle & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    widget->setVerticalScrollBarPolicy((dwStyle & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    widget->setVisible((dwStyle & WS_VISIBLE) != 0);
    SetHorizontalExtent(0);
    SetDlgCtrlID(static_cast<int>(nID));
    Attach(HwndOf(widget));
    return TRUE;
}
