#include "classlib/docview/view_widgets.h"

#include <QPainter>

#include "classlib/docview/cview.h"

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
    m_view->PaintOn(painter);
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
    m_view->PaintOn(painter);
}

void ScrollViewWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_view->SendMessage(WM_SIZE, 0, (static_cast<LPARAM>(viewport()->height()) << 16) | viewport()->width());
}

void ScrollViewWidget::scrollContentsBy(int, int)
{
    viewport()->update();
}
