#include "classlib/frame/menu_mark_style.h"

#include <algorithm>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The mark of a checked menu item, centred in `rect`: a check mark seven
// pixels wide and three thick, or for an exclusive item a round dot.
void DrawMenuMark(QPainter* painter, const QRect& rect, bool exclusive, const QColor& color)
{
    const int unit = std::max(1, std::min(rect.width(), rect.height()) / 12);
    const QPoint origin = rect.center() - QPoint(3 * unit, 3 * unit);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    if (exclusive) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawEllipse(QRectF(origin.x(), origin.y(), 6 * unit, 6 * unit));
    } else {
        for (int x = 0; x < 7; ++x) {
            const int top = x <= 2 ? 2 + x : 6 - x;
            painter->fillRect(origin.x() + x * unit, origin.y() + top * unit, unit, 3 * unit, color);
        }
    }
    painter->restore();
}

QColor MarkColor(const QStyleOption& option)
{
    return option.palette.color((option.state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled,
                                QPalette::ButtonText);
}

}  // namespace

void MenuMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    // Fusion draws a menu's check items as check boxes, Windows its radio items as check marks.
    if (element == PE_IndicatorCheckBox && qobject_cast<const QMenu*>(widget)) {
        if (option->state & State_On) DrawMenuMark(painter, option->rect, false, MarkColor(*option));
        return;
    }
    if (element == PE_IndicatorMenuCheckMark) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        DrawMenuMark(painter, option->rect, item && item->checkType == QStyleOptionMenuItem::Exclusive,
                     MarkColor(*option));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AfxInstallMenuMarkStyle()
{
    QStyle* current = QApplication::style();
    if (dynamic_cast<MenuMarkStyle*>(current)) return;
    // A new base of the same kind: setting the style deletes the current one.
    QApplication::setStyle(new MenuMarkStyle(QStyleFactory::create(current->name())));
}
