#include "classlib/panes/pane_widgets.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QResizeEvent>

#include "classlib/panes/cdockablepane.h"
#include "classlib/panes/context_menu.h"

PaneDockWidget::PaneDockWidget(CDockablePane* pane, const QString& title, QWidget* parent)
    : QDockWidget(title, parent), m_pane(pane)
{
}

PaneDockWidget::~PaneDockWidget()
{
    m_pane->WidgetDestroyed();
}

PaneClientWidget::PaneClientWidget(CDockablePane* pane, QWidget* parent) : QWidget(parent), m_pane(pane)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PaneClientWidget::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    m_pane->SendMessage(WM_SIZE, 0, MakePointParam(size.width(), size.height()));
}

void PaneClientWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pane->SetPaintPainter(&painter);
    m_pane->SendMessage(WM_PAINT);
    m_pane->SetPaintPainter(nullptr);
}

void PaneClientWidget::contextMenuEvent(QContextMenuEvent* event)
{
    AfxSendContextMenu(*m_pane, *m_pane, *event);
}

void PaneClientWidget::focusInEvent(QFocusEvent*)
{
    m_pane->SendMessage(WM_SETFOCUS);
}
