#include "classlib/docview/view_widgets.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "classlib/docview/cview.h"
#include "classlib/gdi/painter_dc.h"

namespace {

// The paint path of a view: OnPrepareDC, then OnDraw on the widget's painter.
void PaintView(CView* view, QPainter& painter)
{
    CPainterDC dc(painter);
    view->OnPrepareDC(&dc, nullptr);
    view->OnDraw(&dc);
}

}  // namespace

ViewWidget::ViewWidget(CView* view, QWidget* parent) : QWidget(parent), m_view(view)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

ViewWidget::~ViewWidget()
{
    m_view->WidgetDestroyed();
}

void ViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PaintView(m_view, painter);
}

ScrollViewWidget::ScrollViewWidget(CView* view, QWidget* parent) : QAbstractScrollArea(parent), m_view(view)
{
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

ScrollViewWidget::~ScrollViewWidget()
{
    m_view->WidgetDestroyed();
}

void ScrollViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    // The origin follows the scroll position, so OnDraw uses the area's own coordinates.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    PaintView(m_view, painter);
}

void ScrollViewWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_view->SendMessage(WM_SIZE, 0, (static_cast<LPARAM>(viewport()->height()) << 16) | viewport()->width());
}

void ScrollViewWidget::wheelEvent(QWheelEvent* event)
{
    QAbstractScrollArea::wheelEvent(event);
    // At the end of its range the view keeps the wheel: it never scrolls the
    // windows around it (an MDI area).
    event->accept();
}

void ScrollViewWidget::scrollContentsBy(int, int)
{
    viewport()->update();
}
