/*
 * Draws and drives the title bar of a dockable pane: a widget that paints the dock's icon and
 * title in the style's dock-title look, with up to three auto-raised buttons laid out from the
 * right edge. The menu button and a right-click both open a menu filled by AfxFillPaneCaptionMenu,
 * which acts on the pane through its dock widget. The caption watches the dock for title and icon
 * changes and rebuilds its glyphs on palette or style changes. Mouse presses go on to the dock
 * only while the caption sits in the dock itself, so only there can dragging it move or float the
 * pane.
 */
#include "classlib/panes/pane_caption.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionDockWidget>
#include <QToolButton>

#include "classlib/panes/cdockablepane.h"
#include "classlib/panes/pane_widgets.h"

namespace {

// Side of the square glyph pixmaps in pixels; it is also the buttons' icon size and sets the floor
// of the caption height.
constexpr int kGlyph = 12;

enum class Glyph { Menu, Pinned, Unpinned, Close };

// The buttons' glyphs, drawn in the caption's text colour.
QIcon GlyphIcon(Glyph glyph, const QColor& color)
{
    // Each call paints a fresh transparent pixmap, so the glyphs take on a new colour whenever
    // UpdateButtons calls again.
    QPixmap pixmap(kGlyph, kGlyph);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(color, 1));
    switch (glyph) {
    case Glyph::Menu: {
        QPainterPath arrow;
        arrow.moveTo(2, 4);
        arrow.lineTo(10, 4);
        arrow.lineTo(6, 8);
        arrow.closeSubpath();
        p.fillPath(arrow, color);
        break;
    }
    case Glyph::Pinned:  // the pin stands: the pane stays docked
        p.drawRect(4, 1, 4, 6);
        p.drawLine(5, 1, 5, 6);
        p.drawLine(2, 7, 10, 7);
        p.drawLine(6, 8, 6, 11);
        break;
    case Glyph::Unpinned:  // the pin lies: the pane hides by itself
        p.drawRect(4, 4, 6, 4);
        p.drawLine(4, 5, 9, 5);
        p.drawLine(4, 2, 4, 10);
        p.drawLine(0, 6, 3, 6);
        break;
    case Glyph::Close:
        // Only the cross is antialiased, drawn with a thicker pen on half-pixel coordinates so its
        // diagonals run from pixel centre to pixel centre.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color, 1.5));
        p.drawLine(QPointF(2.5, 2.5), QPointF(9.5, 9.5));
        p.drawLine(QPointF(9.5, 2.5), QPointF(2.5, 9.5));
        break;
    }
    return QIcon(pixmap);
}

QToolButton* MakeButton(QWidget* parent, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(kGlyph, kGlyph));
    button->setToolTip(tip);
    return button;
}

}  // namespace

PaneCaption::PaneCaption(CDockablePane* pane, QDockWidget* dock, QWidget* parent)
    : QWidget(parent),
      m_pane(pane),
      m_dock(dock),
      m_menu(MakeButton(this, QStringLiteral("ウィンドウの位置"))),
      m_pin(MakeButton(this, QStringLiteral("自動的に隠す"))),
      m_close(MakeButton(this, QStringLiteral("閉じる")))
{
    setObjectName(QStringLiteral("afx_pane_caption"));
    m_pin->setObjectName(QStringLiteral("afx_pin"));
    m_close->setObjectName(QStringLiteral("afx_close"));
    m_menu->setObjectName(QStringLiteral("afx_pane_menu"));
    // The menu opens just below the button's bottom-left corner, and exec blocks until the menu
    // closes.
    connect(m_menu, &QToolButton::clicked, this, [this] {
        QMenu menu(this);
        AfxFillPaneCaptionMenu(*m_pane, menu);
        menu.exec(m_menu->mapToGlobal(QPoint(0, m_menu->height())));
    });
    // The toggle reads the pane's current mode, not the button's state.
    connect(m_pin, &QToolButton::clicked, this, [this] { m_pane->SetAutoHideMode(!m_pane->IsAutoHideMode()); });
    connect(m_close, &QToolButton::clicked, this, [this] { m_pane->ShowPane(FALSE, FALSE, FALSE); });
    // The filter lets the caption repaint when the dock's title or icon changes.
    dock->installEventFilter(this);
    UpdateButtons();
}

bool PaneCaption::InPanel() const
{
    // The dock as parent means the caption is docked; any other parent counts as the auto-hide
    // panel.
    return parentWidget() != m_dock;
}

void PaneCaption::UpdateButtons()
{
    const QColor color = palette().color(QPalette::WindowText);
    m_menu->setIcon(GlyphIcon(Glyph::Menu, color));
    m_pin->setIcon(GlyphIcon(m_pane->IsAutoHideMode() ? Glyph::Unpinned : Glyph::Pinned, color));
    m_close->setIcon(GlyphIcon(Glyph::Close, color));
    // While the pane is auto-hidden the pin stays shown even if the pane can no longer auto-hide,
    // so the mode can still be left.
    m_pin->setVisible(m_pane->IsAutoHideMode() || m_pane->CanAutoHide());
    m_close->setVisible(m_pane->GetControlBarStyle() & AFX_CBRS_CLOSE);
    LayOutButtons();
    update();
}

QSize PaneCaption::sizeHint() const
{
    // The height is the font's line height plus 6, but at least 20 (12 + 8); for example, a
    // 15-pixel font gives 21.
    const int height = std::max(fontMetrics().height() + 6, kGlyph + 8);
    // The width leaves room for the title, three square buttons as wide as the caption is high,
    // and 24 pixels of margin, even when some buttons are hidden.
    return {fontMetrics().horizontalAdvance(m_dock->windowTitle()) + 3 * height + 24, height};
}

void PaneCaption::LayOutButtons()
{
    // Buttons are squares set one pixel in from the top and bottom. Close goes rightmost, then
    // pin, then menu, and hidden buttons take no slot. For example, with width 200 and height 22
    // the size is 20, so close sits at x 179 and pin at x 159.
    const int size = height() - 2;
    int right = width() - 1;
    for (QToolButton* button : {m_close, m_pin, m_menu}) {
        if (button->isHidden()) continue;
        right -= size;
        button->setGeometry(right, 1, size, size);
    }
}

bool PaneCaption::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dock && (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowIconChange)) {
        update();
    }
    return QWidget::eventFilter(watched, event);
}

bool PaneCaption::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        LayOutButtons();
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        UpdateButtons();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PaneCaption::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionDockWidget option;
    option.initFrom(this);
    // The title area ends at the leftmost shown button, so the style never draws the title under
    // the buttons.
    int buttons = width();
    for (QToolButton* button : {m_close, m_pin, m_menu}) {
        if (!button->isHidden()) buttons = std::min(buttons, button->x());
    }
    option.rect = QRect(0, 0, buttons, height());
    option.closable = false;
    option.floatable = false;
    option.movable = false;
    option.verticalTitleBar = false;
    const QIcon icon = m_dock->windowIcon();
    const int iconSize = height() - 6;
    // With an icon, the title background is first drawn without text and the icon is placed at
    // (4,3). The title is then drawn again in the area to the right of the icon.
    if (!icon.isNull()) {
        option.title = QString();
        style()->drawControl(QStyle::CE_DockWidgetTitle, &option, &p, this);
        p.drawPixmap(4, 3, icon.pixmap(iconSize, iconSize));
        option.rect.setLeft(iconSize + 6);
    }
    option.title = m_dock->windowTitle();
    style()->drawControl(QStyle::CE_DockWidgetTitle, &option, &p, this);
}

// Inside a dock the dock moves and floats the pane from its caption; the
// auto-hide panel keeps the events, so the pane stays where it is.
void PaneCaption::mousePressEvent(QMouseEvent* event)
{
    InPanel() ? event->accept() : event->ignore();
}

void PaneCaption::mouseMoveEvent(QMouseEvent* event)
{
    InPanel() ? event->accept() : event->ignore();
}

void PaneCaption::mouseReleaseEvent(QMouseEvent* event)
{
    InPanel() ? event->accept() : event->ignore();
}

void PaneCaption::mouseDoubleClickEvent(QMouseEvent* event)
{
    InPanel() ? event->accept() : event->ignore();
}

void PaneCaption::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    AfxFillPaneCaptionMenu(*m_pane, menu);
    menu.exec(event->globalPos());
}

void AfxFillPaneCaptionMenu(CDockablePane& pane, QMenu& menu)
{
    // A pane without a dock widget leaves the menu empty.
    auto* dock = DockWidgetOf(&pane);
    if (!dock) return;
    // The group is owned by the menu and makes float, dock and auto-hide exclusive checks.
    auto* group = new QActionGroup(&menu);
    CDockablePane* target = &pane;
    const bool floating = dock->isFloating();
    const bool autoHidden = dock->IsAutoHidden();

    QAction* floatItem = menu.addAction(QStringLiteral("フローティング(&F)"));
    floatItem->setCheckable(true);
    floatItem->setChecked(floating);
    floatItem->setEnabled(dock->features().testFlag(QDockWidget::DockWidgetFloatable));
    // Each action captures the pane and the dock and is connected with the dock as its context, so
    // it stops firing once the dock is destroyed.
    QObject::connect(floatItem, &QAction::triggered, dock, [target, dock] {
        target->SetAutoHideMode(FALSE);
        dock->setFloating(true);
    });

    QAction* dockItem = menu.addAction(QStringLiteral("ドッキング(&K)"));
    dockItem->setCheckable(true);
    // Docked is checked only when the pane is neither floating nor auto-hidden.
    dockItem->setChecked(!floating && !autoHidden);
    QObject::connect(dockItem, &QAction::triggered, dock, [target, dock] {
        target->SetAutoHideMode(FALSE);
        dock->setFloating(false);
    });

    QAction* autoHideItem = menu.addAction(QStringLiteral("自動的に隠す(&A)"));
    autoHideItem->setCheckable(true);
    autoHideItem->setChecked(autoHidden);
    autoHideItem->setEnabled(autoHidden || pane.CanAutoHide());
    QObject::connect(autoHideItem, &QAction::triggered, dock,
                     [target] { target->SetAutoHideMode(!target->IsAutoHideMode()); });

    for (QAction* item : {floatItem, dockItem, autoHideItem}) group->addAction(item);

    QAction* hideItem = menu.addAction(QStringLiteral("非表示(&H)"));
    hideItem->setEnabled(dock->features().testFlag(QDockWidget::DockWidgetClosable));
    QObject::connect(hideItem, &QAction::triggered, dock, [target] { target->ShowPane(FALSE, FALSE, FALSE); });
}
