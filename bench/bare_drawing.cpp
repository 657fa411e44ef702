/*
 * Records the drawing calls that one run of a view's OnDraw makes on a recording context, then
 * replays them on a QPainter. The constructor runs OnDraw once and keeps the records and the
 * context's default pen and font attributes. Paint walks the records in order, tracking the
 * current point and the selected pen and font. It rebuilds every pen and font from its attributes
 * on each call. Create records only fill maps keyed by object number, and a select record applies
 * one of them or a default.
 */
#include "bare_drawing.h"

#include <QFontMetrics>
#include <QLine>
#include <QPen>
#include <QRectF>
#include <QString>

#include <map>
#include <variant>

#include "classlib/docview/cview.h"
#include "classlib/gdi/font_mapping.h"
#include "classlib/gdi/metafile_dc.h"

namespace {

// A recording context that tells its own pen and font.
struct DefaultObjects : CMetaFileDC {
    using CDC::DefaultFont;
    using CDC::DefaultPen;
};

QPen MakePen(const PenAttributes& pen)
{
    // The colour is packed with red in the low byte, then green, then blue, so 0x0000FF gives pure
    // red. Widths of 0 or 1 both draw 1 wide, and only PS_DOT becomes dotted: every other style
    // draws solid.
    QPen qpen(QColor(pen.color & 0xFF, (pen.color >> 8) & 0xFF, (pen.color >> 16) & 0xFF),
              pen.width > 1 ? pen.width : 1, pen.style == PS_DOT ? Qt::DotLine : Qt::SolidLine);
    // A cosmetic pen keeps its width in device pixels under any painter transform.
    qpen.setCosmetic(true);
    return qpen;
}

// A font with the metrics replay needs. The ascent turns a text record's top into Qt's baseline,
// and the escapement decides whether the text is rotated.
struct FontInUse {
    QFont font;
    int ascent;
    int escapement;
};

FontInUse MakeFont(const FontAttributes& attributes, const QPaintDevice* device)
{
    QFont font = InstalledFont(attributes, device);
    // Measured on the target device so the ascent matches that device's resolution.
    const int ascent = QFontMetrics(font, device).ascent();
    return {font, ascent, attributes.escapement};
}

}  // namespace

BareDrawing::BareDrawing(CView& view)
{
    // The subclass only makes the context's protected default pen and font reachable; it records
    // like the base context.
    DefaultObjects dc;
    view.OnDraw(&dc);
    m_records = dc.Records();
    m_defaultPen = dc.DefaultPen().Attributes();
    m_defaultFont = dc.DefaultFont().Attributes();
}

void BareDrawing::Paint(QPainter& painter) const
{
    const QPaintDevice* device = painter.device();
    std::map<int, QPen> pens;
    std::map<int, FontInUse> fonts;
    const QPen defaultPen = MakePen(m_defaultPen);
    FontInUse font = MakeFont(m_defaultFont, device);
    // Kept apart so selecting the default font again restores it after other fonts.
    const FontInUse defaultFont = font;
    painter.setPen(defaultPen);
    painter.setFont(font.font);
    // The current point starts at the origin, as on a fresh context.
    int x = 0;
    int y = 0;
    for (const MetaRecord& record : m_records) {
        if (const auto* r = std::get_if<MetaLineTo>(&record)) {
            // A LineTo to the current point draws nothing but still moves it.
            if (r->x != x || r->y != y) painter.drawLine(QLine(x, y, r->x, r->y));
            x = r->x;
            y = r->y;
        } else if (const auto* m = std::get_if<MetaMoveTo>(&record)) {
            x = m->x;
            y = m->y;
        } else if (const auto* t = std::get_if<MetaTextOut>(&record)) {
            const QString text = QString::fromUtf8(t->text.data(), static_cast<qsizetype>(t->text.size()));
            if (font.escapement == 0) {
                // Text records give the top of the text; with an ascent of 12, a record at y 90
                // draws on baseline 102.
                painter.drawText(t->x, t->y + font.ascent, text);
            } else {
                painter.save();
                painter.translate(t->x, t->y);
                // The escapement is in tenths of a degree, so 900 turns by 90 degrees. The sign is
                // flipped to turn it into Qt's clockwise rotation.
                painter.rotate(-font.escapement / 10.0);
                painter.drawText(0, font.ascent, text);
                painter.restore();
            }
        } else if (const auto* rect = std::get_if<MetaRectangle>(&record)) {
            // Filled with the painter's brush, which BareCanvas sets to white.
            painter.drawRect(QRectF(QPointF(rect->left, rect->top), QPointF(rect->right, rect->bottom)));
        } else if (const auto* p = std::get_if<MetaCreatePen>(&record)) {
            pens[p->object] = MakePen(p->pen);
        } else if (const auto* f = std::get_if<MetaCreateFont>(&record)) {
            fonts[f->object] = MakeFont(f->font, device);
        } else if (const auto* s = std::get_if<MetaSelectObject>(&record)) {
            // The default ids are checked before either map.
            if (s->object == kMetaDefaultPen) {
                painter.setPen(defaultPen);
            } else if (s->object == kMetaDefaultFont) {
                font = defaultFont;
                painter.setFont(font.font);
            } else if (const auto pen = pens.find(s->object); pen != pens.end()) {
                painter.setPen(pen->second);
            } else if (const auto selected = fonts.find(s->object); selected != fonts.end()) {
                font = selected->second;
                painter.setFont(font.font);
            }
        }
    }
}

BareCanvas::BareCanvas(int width, int height) : image(width, height, QImage::Format_RGB32), painter()
{
    image.fill(Qt::white);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::white);
    painter.setBackground(Qt::white);
    // An opaque background paints the area behind text white, as the brush does for rectangles.
    painter.setBackgroundMode(Qt::OpaqueMode);
}
