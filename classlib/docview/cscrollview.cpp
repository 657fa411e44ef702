/*
 * Maps CScrollView's scroll sizes onto the Qt scroll area that is its window. SetScrollSizes
 * stores the sizes and fills in defaults. UpdateBars turns them into the bars' ranges and steps,
 * and OnSize reruns it when the viewport changes. Position queries and moves read and set the bars
 * directly.
 */
#include "classlib/docview/cscrollview.h"

#include <QScrollBar>

#include "classlib/docview/view_widgets.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

HWND CScrollView::CreateViewWindow(HWND hWndParent)
{
    return HwndOf(new ScrollViewWidget(this, WidgetOf(hWndParent)));
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_totalDev = sizeTotal;
    m_pageDev = sizePage;
    m_lineDev = sizeLine;
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
    UpdateBars();
    Invalidate(TRUE);
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

void CScrollView::OnSize(UINT, int, int)
{
    UpdateBars();
}

void CScrollView::UpdateBars()
{
    auto* area = dynamic_cast<QAbstractScrollArea*>(WidgetOf(this));
    if (!area) return;
    const QSize view = area->viewport()->size();
    QScrollBar* h = area->horizontalScrollBar();
    QScrollBar* v = area->verticalScrollBar();
    // The range is how far the content exceeds the viewport: total 1000 in a 400-wide viewport
    // scrolls over 0..600, and content smaller than the viewport gives 0..0.
    h->setRange(0, std::max(0, static_cast<int>(m_totalDev.cx) - view.width()));
    v->setRange(0, std::max(0, static_cast<int>(m_totalDev.cy) - view.height()));
    h->setPageStep(m_pageDev.cx);
    v->setPageStep(m_pageDev.cy);
    h->setSingleStep(m_lineDev.cx);
    v->setSingleStep(m_lineDev.cy);
}

CPoint CScrollView::GetScrollPosition() const
{
    auto* area = dynamic_cast<QAbstractScrollArea*>(WidgetOf(this));
    // A view whose widget is not a scroll area reports the origin.
    if (!area) return CPoint(0, 0);
    return CPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

void CScrollView::ScrollToPosition(POINT pt)
{
    auto* area = dynamic_cast<QAbstractScrollArea*>(WidgetOf(this));
    if (!area) return;
    area->horizontalScrollBar()->setValue(pt.x);
    area->verticalScrollBar()->setValue(pt.y);
}
