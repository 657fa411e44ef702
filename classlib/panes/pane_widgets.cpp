/*
 * Connects a dockable pane to Qt through two widgets. The dock widget installs the pane's own
 * caption, sends its toggle-view action through ShowPane, and has the caption refresh its buttons
 * on float, feature and auto-hide changes. The client widget turns Qt resize, paint, context-menu
 * and focus events into the pane's window messages. During a paint it lends its QPainter through
 * PaintPainter, and only while WM_PAINT is being sent.
 */
#include "classlib/panes/pane_widgets.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QResizeEvent>

#include "classlib/panes/cdockablepane.h"
#include "classlib/wnd/context_menu.h"
#include "classlib/panes/pane_caption.h"
#include "classlib/wnd/cwnd_internal.h"

PaneDockWidget::PaneDockWidget(CDockablePane* pane, const QString& title, QWidget* parent)
    : QDockWidget(title, parent), m_pane(pane), m_caption(new PaneCaption(pane, this, this))
{
    setTitleBarWidget(m_caption);
    // The pane lists show and hide the pane through ShowPane, which knows
    // that an auto-hidden pane is shown as a tab while its dock is hidden.
    QAction* toggle = toggleViewAction();
    // Removes every triggered connection from the action to this dock, QDockWidget's own included,
    // so that only the ShowPane handler below runs.
    QObject::disconnect(toggle, &QAction::triggered, this, nullptr);
    connect(toggle, &QAction::triggered, this, [this](bool checked) { m_pane->ShowPane(checked, FALSE, FALSE); });
    // Floating and feature changes alter which caption buttons apply, so the caption works them
    // out again.
    connect(this, &QDockWidget::topLevelChanged, m_caption, &PaneCaption::UpdateButtons);
    connect(this, &QDockWidget::featuresChanged, m_caption, &PaneCaption::UpdateButtons);
}

void PaneDockWidget::SetAutoHidden(bool autoHidden)
{
    m_autoHidden = autoHidden;
    // The caption's buttons depend on this flag, so they are refreshed at once; SetAutoHideAllowed
    // does the same.
    m_caption->UpdateButtons();
}

void PaneDockWidget::SetAutoHideAllowed(bool allowed)
{
    m_autoHideAllowed = allowed;
    m_caption->UpdateButtons();
}

PaneDockWidget::~PaneDockWidget()
{
    // Reports the destruction to the pane object, so m_pane must still be valid when the dock is
    // destroyed.
    m_pane->WidgetDestroyed();
}

PaneClientWidget::PaneClientWidget(CDockablePane* pane, QWidget* parent) : QWidget(parent), m_pane(pane)
{
    // StrongFocus lets the area take focus by click and by Tab, which is what makes focusInEvent,
    // and with it WM_SETFOCUS, happen.
    setFocusPolicy(Qt::StrongFocus);
}

void PaneClientWidget::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    // The new client width and height travel packed into the message's point parameter, with the
    // other parameter 0.
    m_pane->SendMessage(WM_SIZE, 0, MakePointParam(size.width(), size.height()));
}

void PaneClientWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // m_painter is set only for the synchronous send and is cleared before the QPainter on the
    // stack ends.
    m_painter = &painter;
    m_pane->SendMessage(WM_PAINT);
    m_painter = nullptr;
}

void PaneClientWidget::contextMenuEvent(QContextMenuEvent* event)
{
    AfxSendContextMenu(*m_pane, *m_pane, *event);
}

void PaneClientWidget::focusInEvent(QFocusEvent*)
{
    m_pane->SendMessage(WM_SETFOCUS);
}

PaneDockWidget* DockWidgetOf(const CDockablePane* pane)
{
    // Relies on the pane's widget being a PaneDockWidget; a static_cast of nullptr stays nullptr.
    return static_cast<PaneDockWidget*>(WidgetOf(pane));
}
