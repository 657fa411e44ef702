/*
 * Supplies the docking frame's looks as proxy styles over a base Qt style. A LookColors set is
 * turned once, at construction, into m_colors and a palette whose text colours pass a contrast
 * check against their backgrounds. LookStyle's drawControl and drawPrimitive intercept bars, menu
 * items, pane captions, tab shapes and the menu panel, and hand the painting to the virtual hooks
 * DrawBarBackground, DrawMenuHighlight, DrawMenuGutter, DrawCaption and DrawTab. The family
 * classes override those hooks, using Mix, Lift and Shade so the fills stay readable under the
 * palette's text. CreateLookStyle picks the family and creates the base style by name.
 */
#include "classlib/framex/look_style.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

// Each sRGB channel is first made linear: small values are divided by 12.92, larger ones go
// through the 2.4 power curve. The three linear channels are then weighted toward green. The
// result runs from 0 for black to 1 for white.
double Luminance(const QColor& color)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

// The lowest contrast ratio at which ReadableOn and Lift accept a text and background pair.
constexpr double kReadable = 4.5;
// Greyed text goes this far from its colour toward the background.
constexpr double kGreyed = 0.55;

// The brush runs from the rectangle's top edge to its bottom edge. It is used as the
// across-the-bar shade for horizontal bars and for the captions.
QLinearGradient Vertical(const QRect& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// The brush runs from the rectangle's left edge to its right edge. It is used for vertical bars,
// gutters and the left-to-right captions.
QLinearGradient Horizontal(const QRect& rect, const QColor& left, const QColor& right)
{
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setColorAt(0, left);
    gradient.setColorAt(1, right);
    return gradient;
}

// Upper half lighter than the lower half, as glass.
QLinearGradient Glossy(const QRect& rect, const QColor& top, const QColor& middle, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    // The stops at 0.5 and 0.501 make a hard step at mid-height. The upper half fades only 60% of
    // the way to `middle`, then jumps to `middle` for the lower half.
    gradient.setColorAt(0.5, Mix(top, middle, 0.6));
    gradient.setColorAt(0.501, middle);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// The painter's pen, brush and hints are saved and restored, so callers keep their own state. An
// invalid border colour, such as a default QColor(), draws the shape with no outline.
void FillRounded(QPainter* painter, const QRectF& rect, double radius, const QBrush& fill, const QColor& border)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
    painter->setBrush(fill);
    // The half-pixel inset puts an antialiased one-pixel outline on pixel centres inside the
    // rectangle, so it is neither blurred nor clipped at the edges.
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->restore();
}

// A tab with rounded upper corners and an open lower side.
QPainterPath TopRounded(const QRectF& rect, double radius)
{
    // The path is never closed. A fill still closes it implicitly along the bottom, but the
    // outline is stroked only up the left side, across the top and down the right side.
    QPainterPath path;
    path.moveTo(rect.bottomLeft());
    path.lineTo(rect.left(), rect.top() + radius);
    path.quadTo(rect.topLeft(), QPointF(rect.left() + radius, rect.top()));
    path.lineTo(rect.right() - radius, rect.top());
    path.quadTo(rect.topRight(), QPointF(rect.right(), rect.top() + radius));
    path.lineTo(rect.bottomRight());
    return path;
}

// Fills and outlines a path without changing the caller's painter state. As in FillRounded, an
// invalid border colour means no outline.
void FillPath(QPainter* painter, const QPainterPath& path, const QBrush& fill, const QColor& border)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
    painter->setBrush(fill);
    painter->drawPath(path);
    painter->restore();
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 added to both luminances keeps the ratio finite for black. Black against white
    // gives (1 + 0.05) / (0 + 0.05) = 21, and any colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The preferred colour is kept when it passes kReadable against the background. Otherwise the
// result is pure black or pure white, whichever contrasts more.
QColor ReadableOn(const QColor& background, const QColor& preferred)
{
    if (ContrastRatio(background, preferred) >= kReadable) return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // On a tie black wins, because the comparison is >=.
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

QColor Mix(const QColor& a, const QColor& b, double amount)
{
    // Each channel moves `amount` of the way from a to b and is rounded to the nearest integer.
    // For example, Mix(black, white, 0.5) gives 127.5 on every channel, which rounds to 128. The
    // result is always opaque, because alpha is not carried over.
    const auto mix = [amount](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * amount)); };
    const QColor p = a.toRgb();
    const QColor q = b.toRgb();
    return QColor(mix(p.red(), q.red()), mix(p.green(), q.green()), mix(p.blue(), q.blue()));
}

QPalette LookPalette(const LookColors& colors)
{
    // Starting from the face lets QPalette derive the bevel shades from it, while the explicit
    // roles below are then overwritten.
    QPalette palette(colors.face);  // the face's shades: light, midlight, mid, dark, shadow
    const QColor alternate = Mix(colors.base, colors.face, 0.2);
    const QColor text = ReadableOn(colors.face, colors.text);
    // The base text is first made readable on the base. That result is then checked again against
    // the slightly face-tinted alternate rows, so it reads on both.
    const QColor baseText = ReadableOn(alternate, ReadableOn(colors.base, colors.baseText));
    const QColor highlightText = ReadableOn(colors.highlight, colors.highlightText);
    // The placeholder is the base text moved 30% toward the base. If that falls below the
    // threshold, ReadableOn replaces it with black or white.
    const QColor placeholder = ReadableOn(colors.base, Mix(baseText, colors.base, 0.3));
    // Fixed link colours, kept only where they pass the contrast check on the base. Otherwise they
    // become black or white.
    const QColor link = ReadableOn(colors.base, QColor(0, 0, 204));
    const QColor linkVisited = ReadableOn(colors.base, QColor(102, 0, 153));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool greyed = group == QPalette::Disabled;
        // Only the Disabled group greys its text, by moving it 55% toward its own background. For
        // example, black text on a white face becomes 0 + 255 × 0.55 = 140.25, which is 140 grey.
        // The greyed colours are not checked for contrast again.
        const auto shown = [greyed](const QColor& color, const QColor& background) {
            return greyed ? Mix(color, background, kGreyed) : color;
        };
        palette.setColor(group, QPalette::Window, colors.face);
        palette.setColor(group, QPalette::Button, colors.face);
        palette.setColor(group, QPalette::WindowText, shown(text, colors.face));
        palette.setColor(group, QPalette::ButtonText, shown(text, colors.face));
        palette.setColor(group, QPalette::Base, colors.base);
        palette.setColor(group, QPalette::AlternateBase, alternate);
        palette.setColor(group, QPalette::Text, shown(baseText, colors.base));
        palette.setColor(group, QPalette::PlaceholderText, shown(placeholder, colors.base));
        palette.setColor(group, QPalette::Highlight, colors.highlight);
        palette.setColor(group, QPalette::HighlightedText, shown(highlightText, colors.highlight));
        palette.setColor(group, QPalette::ToolTipBase, colors.base);
        palette.setColor(group, QPalette::ToolTipText, shown(baseText, colors.base));
        palette.setColor(group, QPalette::Link, shown(link, colors.base));
        palette.setColor(group, QPalette::LinkVisited, shown(linkVisited, colors.base));
        // BrightText is fixed white in every group and is never greyed.
        palette.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
    }
    return palette;
}

// The palette is built once here, so standardPalette and the family hooks read the same colours
// without computing them again.
LookStyle::LookStyle(QStyle* base, const LookColors& colors, bool bEtched)
    : MenuMarkStyle(base), m_colors(colors), m_palette(LookPalette(colors)), m_bEtched(bEtched)
{
}

int LookStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    // Windows2000Style turns this on; any other value of m_bEtched makes the base style draw
    // disabled text without the etched look.
    if (hint == SH_EtchDisabledText) return m_bEtched ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QPalette LookStyle::standardPalette() const
{
    return m_palette;
}

void LookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    // Cases that fully paint their element return. A `break` falls through to the plain
    // QProxyStyle drawing at the end, which is also the path for every other element.
    switch (element) {
    case CE_ToolBar:
        DrawBarBackground(painter, option->rect, (option->state & State_Horizontal) != 0);
        return;
    case CE_MenuBarEmptyArea:
        // The widget's full rectangle is used when there is one, so the empty area's gradient is
        // laid out over the whole menu bar.
        DrawBarBackground(painter, widget ? widget->rect() : option->rect, true);
        return;
    case CE_MenuBarItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            painter->save();
            // The background is painted for the whole bar but clipped to this item. This keeps
            // each item's share of a gradient lined up with the empty area beside it.
            painter->setClipRect(item->rect);
            DrawBarBackground(painter, widget ? widget->rect() : item->rect, true);
            painter->restore();
            // An item is drawn as hot only when it is enabled and either selected or pressed.
            // Disabled items never get the highlight.
            const bool hot = (item->state & State_Enabled) && (item->state & (State_Selected | State_Sunken));
            if (hot) DrawMenuHighlight(painter, item->rect.adjusted(0, 1, 0, -1));
            int alignment = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
            // When the style says shortcuts should not be underlined, the ampersand mnemonics are
            // hidden rather than drawn.
            if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget)) alignment |= Qt::TextHideMnemonic;
            proxy()->drawItemText(painter, item->rect, alignment, item->palette, (item->state & State_Enabled) != 0,
                                  item->text, hot ? QPalette::HighlightedText : QPalette::ButtonText);
            return;
        }
        break;
    case CE_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const bool hot = (item->state & State_Selected) && (item->state & State_Enabled) &&
                             item->menuItemType != QStyleOptionMenuItem::Separator;
            // Items that are not hot, including every separator, go to the base style unchanged.
            if (!hot) break;
            DrawMenuHighlight(painter, item->rect);
            // The base style draws the item on the highlight, in the highlight's text colour.
            QStyleOptionMenuItem onHighlight(*item);
            // Clearing Selected stops the base style from painting its own selection over the
            // highlight just drawn.
            onHighlight.state &= ~State_Selected;
            const QColor text = item->palette.color(QPalette::HighlightedText);
            for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
                onHighlight.palette.setColor(role, text);
            }
            // Transparent Button and Window brushes keep any background fill by the base style
            // from covering the highlight.
            onHighlight.palette.setBrush(QPalette::Button, QColor(Qt::transparent));
            onHighlight.palette.setBrush(QPalette::Window, QColor(Qt::transparent));
            QProxyStyle::drawControl(element, &onHighlight, painter, widget);
            return;
        }
        break;
    case CE_DockWidgetTitle:
        if (const auto* title = qstyleoption_cast<const QStyleOptionDockWidget*>(option)) {
            // Vertical title bars are left to the base style.
            if (title->verticalTitleBar) break;
            DrawCaption(painter, title->rect);
            QRect textRect = proxy()->subElementRect(SE_DockWidgetTitleBarText, option, widget);
            // The pane's own small icon before its title.
            if (widget && widget->testAttribute(Qt::WA_SetWindowIcon) && !widget->windowIcon().isNull()) {
                // The icon is the small-icon metric, capped at the text area's height, and centred
                // vertically in it.
                const int size = std::min(proxy()->pixelMetric(PM_SmallIconSize, option, widget), textRect.height());
                const QRect iconRect(textRect.left(), textRect.center().y() - size / 2, size, size);
                widget->windowIcon().paint(painter, iconRect);
                // Text starts after the icon plus a gap of a quarter of its size. For a 16-pixel
                // icon that gap is 4 pixels.
                textRect.setLeft(iconRect.right() + 1 + size / 4);
            }
            if (!title->title.isEmpty()) {
                painter->save();
                painter->setPen(m_colors.captionText);
                painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                                  painter->fontMetrics().elidedText(title->title, Qt::ElideRight, textRect.width()));
                painter->restore();
            }
            return;
        }
        break;
    case CE_TabBarTabShape:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            const bool north = tab->shape == QTabBar::RoundedNorth || tab->shape == QTabBar::TriangularNorth;
            const bool south = tab->shape == QTabBar::RoundedSouth || tab->shape == QTabBar::TriangularSouth;
            // West and east tabs are left to the base style; only top and bottom tab bars get the
            // family's tab.
            if (!north && !south) break;
            painter->save();
            if (south) {
                // Drawn upside down: the open side toward the pages above.
                painter->translate(0, tab->rect.top() + tab->rect.bottom() + 1);
                painter->scale(1, -1);
            }
            // When DrawTab returns false, the base style draws the tab instead. Windows2000Style
            // relies on this.
            const bool drawn = DrawTab(painter, tab->rect, (tab->state & State_Selected) != 0);
            painter->restore();
            if (drawn) return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element == PE_PanelMenu) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The gutter sits inside the panel's frame, so the frame drawn by the base style stays
        // visible.
        const int frame = proxy()->pixelMetric(PM_MenuPanelWidth, option, widget);
        // The gutter is the small-icon size plus 10 pixels. A 16-pixel icon size gives a 26-pixel
        // strip.
        const int strip = proxy()->pixelMetric(PM_SmallIconSize, option, widget) + 10;
        const QRect inner = option->rect.adjusted(frame, frame, -frame, -frame);
        DrawMenuGutter(painter, QRect(inner.left(), inner.top(), strip, inner.height()));
        return;
    }
    if (element == PE_IndicatorBranch) {
        // On the base of a tree, in the tree's text colour.
        QStyleOption onBase(*option);
        const QColor text = option->palette.color(QPalette::Text);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
            onBase.palette.setColor(role, text);
        }
        QProxyStyle::drawPrimitive(element, &onBase, painter, widget);
        return;
    }
    MenuMarkStyle::drawPrimitive(element, option, painter, widget);
}

QIcon LookStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // Only the restore, dock-close and title-bar close buttons are recoloured. All other icons are
    // returned as the base style made them.
    const QIcon icon = QProxyStyle::standardIcon(standardIcon, option, widget);
    if (standardIcon != SP_TitleBarNormalButton && standardIcon != SP_DockWidgetCloseButton &&
        standardIcon != SP_TitleBarCloseButton) {
        return icon;
    }
    // The caption's buttons in the caption's text colour.
    QList<QSize> sizes = icon.availableSizes();
    // When the icon reports no fixed sizes, 10 and 16 pixel renderings are tinted instead.
    if (sizes.isEmpty()) sizes = {QSize(10, 10), QSize(16, 16)};
    QIcon tinted;
    for (const QSize& size : sizes) {
        QPixmap pixmap = icon.pixmap(size);
        if (pixmap.isNull()) continue;
        QPainter painter(&pixmap);
        // SourceIn keeps each pixel's alpha and replaces only its colour. The glyph's shape and
        // antialiasing therefore survive in the caption text colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), m_colors.captionText);
        painter.end();
        tinted.addPixmap(pixmap);
    }
    // If no pixmap could be rendered, the untinted icon is returned rather than an empty one.
    return tinted.isNull() ? icon : tinted;
}

QPixmap LookStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap, const QStyleOption* option) const
{
    if (iconMode != QIcon::Disabled) return QProxyStyle::generatedIconPixmap(iconMode, pixmap, option);
    // Grey, and faded toward the face.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const int face = qGray(m_colors.face.rgb());
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The pixel's Qt grey level moves two fifths of the way toward the face's grey, in
            // integer arithmetic. For example, black on a face of grey 200 becomes 0 + 200 × 2 / 5
            // = 80, and white becomes 255 + (−55 × 2) / 5 = 233.
            const int grey = qGray(line[x]) + (face - qGray(line[x])) * 2 / 5;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    QPixmap greyed = QPixmap::fromImage(image);
    // The source's device pixel ratio is copied over, so the greyed icon keeps the same logical
    // size on high-density screens.
    greyed.setDevicePixelRatio(pixmap.devicePixelRatio());
    return greyed;
}

namespace {

// Shared by the families: fills on which the palette's text stays readable.
class FamilyStyle : public LookStyle {
public:
    using LookStyle::LookStyle;

protected:
    // The face lightened (or, on a dark face, darkened) by up to `amount`
    // while the text on the face stays readable.
    QColor Lift(double amount) const
    {
        // Contrast is checked against the active window text, the colour the palette chose for
        // text on the face.
        const QColor text = m_palette.color(QPalette::Active, QPalette::WindowText);
        // A face whose luminance is above 0.18 is lifted toward white; a darker face is lifted
        // toward black.
        const QColor toward = Luminance(m_colors.face) > 0.18 ? QColor(255, 255, 255) : QColor(0, 0, 0);
        // The amount drops by 0.05 on each try while it stays above zero. For example, Lift(0.35)
        // tries 0.35, 0.30, 0.25 and so on, and the first result that passes kReadable is
        // returned.
        for (double a = amount; a > 0; a -= 0.05) {
            const QColor lifted = Mix(m_colors.face, toward, a);
            if (ContrastRatio(lifted, text) >= kReadable) return lifted;
        }
        // When no step keeps the text readable, the plain face is used.
        return m_colors.face;
    }
    // Darkens the face by mixing it toward black. For example, Shade(0.2) on a face of (200, 200,
    // 200) gives 160 on each channel.
    QColor Shade(double amount) const { return Mix(m_colors.face, QColor(0, 0, 0), amount); }
};

// Flat bars with raised edges, solid highlights and captions, the base style's tabs.
class Windows2000Style : public FamilyStyle {
public:
    Windows2000Style(QStyle* base, const LookColors& colors) : FamilyStyle(base, colors, true) {}

protected:
    void DrawBarBackground(QPainter* painter, const QRect& rect, bool) const override
    {
        // Light lines along the top and left and dark lines along the bottom and right make the
        // bar look raised.
        painter->fillRect(rect, m_colors.face);
        painter->setPen(m_palette.color(QPalette::Light));
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
        painter->setPen(m_palette.color(QPalette::Dark));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->drawLine(rect.topRight(), rect.bottomRight());
    }
    void DrawMenuHighlight(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, m_colors.highlight);
    }
    void DrawCaption(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, m_colors.caption);
    }
    // Returning false makes drawControl fall back to the base style's tabs.
    bool DrawTab(QPainter*, const QRect&, bool) const override { return false; }
};

// Flat, light bars; bordered highlights; flat captions; boxed tabs.
class OfficeXPStyle : public FamilyStyle {
public:
    using FamilyStyle::FamilyStyle;

protected:
    void DrawBarBackground(QPainter* painter, const QRect& rect, bool) const override
    {
        // The bar is lifted toward white (or black) by up to 35%, then underlined with a darker
        // line.
        painter->fillRect(rect, Lift(0.35));
        painter->setPen(Shade(0.2));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    void DrawMenuHighlight(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, m_colors.highlight);
        painter->setPen(m_colors.accent);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    void DrawMenuGutter(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Lift(0.3));
    }
    void DrawCaption(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, m_colors.caption);
        painter->setPen(Shade(0.3));
        painter->drawLine(rect.bottomLeft() + QPoint(2, 0), rect.bottomRight() - QPoint(2, 0));
    }
    bool DrawTab(QPainter* painter, const QRect& rect, bool selected) const override
    {
        painter->save();
        // The selected tab is a lifted box open at the bottom. Unselected tabs get only a
        // separator on their right edge, inset 3 pixels at each end.
        if (selected) {
            painter->fillRect(rect, Lift(0.6));
            painter->setPen(Shade(0.4));
            painter->drawLine(rect.bottomLeft(), rect.topLeft());
            painter->drawLine(rect.topLeft(), rect.topRight());
            painter->drawLine(rect.topRight(), rect.bottomRight());
        } else {
            painter->setPen(Shade(0.25));
            painter->drawLine(rect.topRight() + QPoint(0, 3), rect.bottomRight() - QPoint(0, 3));
        }
        painter->restore();
        return true;
    }
};

// Rounded, shaded bars; solid highlights; blue gradient captions; tabs with a
// coloured line along the front tab.
class WindowsXPStyle : public FamilyStyle {
public:
    using FamilyStyle::FamilyStyle;

protected:
    void DrawBarBackground(QPainter* painter, const QRect& rect, bool horizontal) const override
    {
        // Filling the full rectangle with the face first leaves the face showing at the corners
        // cut off by the rounded shape.
        painter->fillRect(rect, m_colors.face);
        // A horizontal bar is shaded from top to bottom and a vertical bar from left to right, so
        // the shading always runs across the bar.
        const QBrush fill = horizontal ? QBrush(Vertical(rect, Lift(0.5), m_colors.face))
                                       : QBrush(Horizontal(rect, Lift(0.5), m_colors.face));
        FillRounded(painter, rect, 3, fill, Shade(0.15));
    }
    void DrawMenuHighlight(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, m_colors.highlight);
    }
    void DrawCaption(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Horizontal(rect, m_colors.caption, m_colors.captionEnd));
    }
    bool DrawTab(QPainter* painter, const QRect& rect, bool selected) const override
    {
        // Unselected tabs start 2 pixels lower, so the selected tab stands taller than its
        // neighbours.
        const QRect shape = selected ? rect : rect.adjusted(0, 2, 0, 0);
        FillPath(painter, TopRounded(shape, 3), Vertical(shape, Lift(0.9), Lift(selected ? 0.6 : 0.2)), Shade(0.35));
        // A 3-pixel accent strip runs along the selected tab's top, inset one pixel from each side
        // so it stays inside the outline.
        if (selected) painter->fillRect(QRect(shape.left() + 1, shape.top(), shape.width() - 2, 3), m_colors.accent);
        return true;
    }
};

// Rounded gradient bars; gradient highlights; gradient captions; rounded tabs.
class Office2003Style : public FamilyStyle {
public:
    using FamilyStyle::FamilyStyle;

protected:
    void DrawBarBackground(QPainter* painter, const QRect& rect, bool horizontal) const override
    {
        painter->fillRect(rect, m_colors.face);
        const QBrush fill = horizontal ? QBrush(Vertical(rect, Lift(0.6), m_colors.face))
                                       : QBrush(Horizontal(rect, Lift(0.6), m_colors.face));
        // The rounded shape is inset by one pixel and drawn with no outline; the face fill shows
        // around it.
        FillRounded(painter, rect.adjusted(1, 1, -1, -1), 4, fill, QColor());
        painter->setPen(Shade(0.3));
        // The bottom line is inset 4 pixels at each end, so it does not run under the rounded
        // corners.
        painter->drawLine(rect.bottomLeft() + QPoint(4, 0), rect.bottomRight() - QPoint(4, 0));
    }
    void DrawMenuHighlight(QPainter* painter, const QRect& rect) const override
    {
        // The highlight fades from halfway toward white at the top to the full highlight colour at
        // the bottom, inside an accent border.
        painter->fillRect(rect, Vertical(rect, Mix(m_colors.highlight, QColor(255, 255, 255), 0.5), m_colors.highlight));
        painter->setPen(m_colors.accent);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    void DrawMenuGutter(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Horizontal(rect, Lift(0.7), m_colors.face));
    }
    void DrawCaption(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Vertical(rect, m_colors.caption, m_colors.captionEnd));
    }
    bool DrawTab(QPainter* painter, const QRect& rect, bool selected) const override
    {
        const QRect shape = selected ? rect : rect.adjusted(1, 2, -1, 0);
        FillPath(painter, TopRounded(shape, 5), Vertical(shape, Lift(selected ? 0.9 : 0.5), m_colors.face), Shade(0.4));
        return true;
    }
};

// Bars shaded from left to right; bordered highlights; gradient captions;
// tabs slanted on their left side.
class VS2005Style : public FamilyStyle {
public:
    using FamilyStyle::FamilyStyle;

protected:
    void DrawBarBackground(QPainter* painter, const QRect& rect, bool horizontal) const override
    {
        // Unlike the other families, a horizontal bar here is shaded from left to right and a
        // vertical bar from top to bottom, that is, along the bar.
        painter->fillRect(rect, horizontal ? QBrush(Horizontal(rect, Lift(0.7), m_colors.face))
                                           : QBrush(Vertical(rect, Lift(0.7), m_colors.face)));
        painter->setPen(Shade(0.15));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    void DrawMenuGutter(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Horizontal(rect, Lift(0.8), m_colors.face));
    }
    void DrawMenuHighlight(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Mix(m_colors.highlight, QColor(255, 255, 255), 0.3));
        painter->setPen(m_colors.accent);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    void DrawCaption(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Horizontal(rect, m_colors.caption, m_colors.captionEnd));
    }
    bool DrawTab(QPainter* painter, const QRect& rect, bool selected) const override
    {
        const QRectF r = QRectF(selected ? rect : rect.adjusted(0, 2, 0, 0));
        // The slant is capped at 12 pixels. A 20-pixel-high tab's left edge runs from 6 pixels
        // left of the rectangle at the bottom to 6 pixels inside it at the top, so the tab reaches
        // under its left neighbour.
        const double slant = std::min(r.height(), 12.0);
        QPainterPath path;
        path.moveTo(r.left() - slant / 2, r.bottom());
        path.lineTo(r.left() + slant / 2, r.top());
        path.lineTo(r.right(), r.top());
        path.lineTo(r.right(), r.bottom());
        // Selected tabs are a flat lifted colour and the others the plain face. The unclosed path
        // leaves the bottom without an outline.
        FillPath(painter, path, selected ? Lift(0.8) : m_colors.face, Shade(0.35));
        return true;
    }
};

// Shaded bars with an edge line; rounded gradient highlights; dark gradient
// captions; tabs slanted on both sides.
class VS2008Style : public FamilyStyle {
public:
    using FamilyStyle::FamilyStyle;

protected:
    void DrawBarBackground(QPainter* painter, const QRect& rect, bool horizontal) const override
    {
        painter->fillRect(rect, horizontal ? QBrush(Vertical(rect, Lift(0.7), m_colors.face))
                                           : QBrush(Horizontal(rect, Lift(0.7), m_colors.face)));
        painter->setPen(QColor(255, 255, 255));
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->setPen(m_colors.accent);
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    void DrawMenuGutter(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Lift(0.5));
        painter->setPen(Shade(0.15));
        painter->drawLine(rect.topRight(), rect.bottomRight());
    }
    void DrawMenuHighlight(QPainter* painter, const QRect& rect) const override
    {
        const QColor white(255, 255, 255);
        FillRounded(painter, rect,
                    3, Vertical(rect, Mix(m_colors.highlight, white, 0.7), Mix(m_colors.highlight, white, 0.4)),
                    m_colors.accent);
    }
    void DrawCaption(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Vertical(rect, m_colors.caption, m_colors.captionEnd));
    }
    bool DrawTab(QPainter* painter, const QRect& rect, bool selected) const override
    {
        const QRectF r = QRectF(selected ? rect : rect.adjusted(0, 2, 0, 0));
        // Each side slants by half the height, but by no more than 6 pixels. A 20-pixel tab gets
        // the full 6.
        const double slant = std::min(r.height() / 2, 6.0);
        QPainterPath path;
        path.moveTo(r.left(), r.bottom());
        path.lineTo(r.left() + slant, r.top());
        path.lineTo(r.right() - slant, r.top());
        path.lineTo(r.right(), r.bottom());
        // The gradient is laid over the full tab rectangle even for unselected tabs, whose shape
        // starts 2 pixels lower.
        FillPath(painter, path, Vertical(rect, Lift(selected ? 0.9 : 0.4), Lift(selected ? 0.5 : 0.1)), Shade(0.35));
        return true;
    }
};

// Glossy bars, highlights, captions and tabs: a light upper half over a deeper lower one.
class Office2007Style : public FamilyStyle {
public:
    using FamilyStyle::FamilyStyle;

protected:
    void DrawBarBackground(QPainter* painter, const QRect& rect, bool) const override
    {
        painter->fillRect(rect, m_colors.face);
        // The glossy fill is laid out over the whole bar rectangle, while the rounded shape is
        // inset one pixel inside it.
        FillRounded(painter, rect.adjusted(1, 1, -1, -1), 3, Glossy(rect, Lift(0.55), m_colors.face, Lift(0.25)),
                    Shade(0.25));
    }
    void DrawMenuGutter(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Lift(0.6));
        painter->setPen(Shade(0.2));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        // A white line one pixel to the right of the dark gutter edge gives it an engraved look.
        painter->setPen(QColor(255, 255, 255));
        painter->drawLine(rect.topRight() + QPoint(1, 0), rect.bottomRight() + QPoint(1, 0));
    }
    void DrawMenuHighlight(QPainter* painter, const QRect& rect) const override
    {
        const QColor white(255, 255, 255);
        FillRounded(painter, rect, 3,
                    Glossy(rect, Mix(m_colors.highlight, white, 0.6), m_colors.highlight,
                           Mix(m_colors.highlight, white, 0.3)),
                    Mix(m_colors.highlight, QColor(0, 0, 0), 0.3));
    }
    void DrawCaption(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Glossy(rect, m_colors.caption, m_colors.captionEnd, m_colors.caption));
    }
    bool DrawTab(QPainter* painter, const QRect& rect, bool selected) const override
    {
        // Unselected tabs are narrowed by one pixel on each side and lowered by 2 pixels, so the
        // selected tab stands out.
        const QRect shape = selected ? rect : rect.adjusted(1, 2, -1, 0);
        FillPath(painter, TopRounded(shape, 6),
                 Glossy(shape, Lift(selected ? 0.8 : 0.5), Lift(selected ? 0.45 : 0.15), Lift(selected ? 0.6 : 0.3)),
                 Shade(0.3));
        return true;
    }
};

// Light bars with a white upper edge; rounded highlights; light captions;
// rounded tabs.
class Windows7Style : public FamilyStyle {
public:
    using FamilyStyle::FamilyStyle;

protected:
    void DrawBarBackground(QPainter* painter, const QRect& rect, bool horizontal) const override
    {
        painter->fillRect(rect, horizontal ? QBrush(Vertical(rect, Lift(0.9), m_colors.face))
                                           : QBrush(Horizontal(rect, Lift(0.9), m_colors.face)));
        painter->setPen(QColor(255, 255, 255));
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->setPen(Shade(0.1));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    void DrawMenuHighlight(QPainter* painter, const QRect& rect) const override
    {
        FillRounded(painter, rect, 3, Vertical(rect, Mix(m_colors.highlight, QColor(255, 255, 255), 0.5),
                                              m_colors.highlight),
                    m_colors.accent);
    }
    void DrawCaption(QPainter* painter, const QRect& rect) const override
    {
        painter->fillRect(rect, Vertical(rect, m_colors.caption, m_colors.captionEnd));
        painter->setPen(Shade(0.15));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    bool DrawTab(QPainter* painter, const QRect& rect, bool selected) const override
    {
        const QRect shape = selected ? rect : rect.adjusted(0, 2, 0, 0);
        // The selected tab is lifted as far as Lift allows while the text stays readable.
        // Unselected tabs fade from a 60% lift down to the face.
        FillPath(painter, TopRounded(shape, 3),
                 selected ? QBrush(Lift(1.0)) : QBrush(Vertical(shape, Lift(0.6), m_colors.face)), Shade(0.25));
        return true;
    }
};

}  // namespace

LookStyle* CreateLookStyle(LookFamily family, const char* baseStyleName, const LookColors& colors)
{
    // The base style is created from its name through QStyleFactory and handed to the family's
    // constructor.
    QStyle* base = QStyleFactory::create(QLatin1String(baseStyleName));
    switch (family) {
    case LookFamily::Windows2000: return new Windows2000Style(base, colors);
    case LookFamily::OfficeXP: return new OfficeXPStyle(base, colors);
    case LookFamily::WindowsXP: return new WindowsXPStyle(base, colors);
    case LookFamily::Office2003: return new Office2003Style(base, colors);
    case LookFamily::VS2005: return new VS2005Style(base, colors);
    case LookFamily::VS2008: return new VS2008Style(base, colors);
    case LookFamily::Office2007: return new Office2007Style(base, colors);
    case LookFamily::Windows7: return new Windows7Style(base, colors);
    }
    // Reached only for a family value with no case above; it falls back to the Windows 2000 look.
    return new Windows2000Style(base, colors);
}
