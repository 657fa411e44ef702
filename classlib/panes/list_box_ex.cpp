#include "classlib/panes/list_box_ex.h"

#include <QContextMenuEvent>
#include <QListWidget>

#include "classlib/panes/child_parent.h"
#include "classlib/panes/context_menu.h"

namespace {

constexpr const char* kExtentProperty = "afx_horizontal_extent";

class ListWidget : public QListWidget {
public:
    ListWidget(CListBox* list, QWidget* parent) : QListWidget(parent), m_list(list) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override { AfxSendContextMenu(*m_list, *m_list, *event); }

private:
    CListBox* m_list;
};

}  // namespace

BOOL AfxCreateListBox(CListBox& list, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT)
{
    QWidget* parent = AfxChildParentWidget(pParentWnd);
    if (list.GetWidget() || !parent) return FALSE;
    WatchContextMenuKeys();
    auto* widget = new ListWidget(&list, parent);
    widget->setHorizontalScrollBarPolicy((dwStyle & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    widget->setVerticalScrollBarPolicy((dwStyle & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    widget->setVisible((dwStyle & WS_VISIBLE) != 0);
    widget->setProperty(kExtentProperty, 0);
    list.AttachWidget(widget);
    return TRUE;
}

void AfxSetHorizontalExtent(CListBox& list, int cxExtent)
{
    if (QWidget* widget = list.GetWidget()) widget->setProperty(kExtentProperty, cxExtent);
}

int AfxGetHorizontalExtent(const CListBox& list)
{
    const QWidget* widget = list.GetWidget();
    return widget ? widget->property(kExtentProperty).toInt() : 0;
}
