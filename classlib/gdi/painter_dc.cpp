#include "classlib/gdi/painter_dc.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QLine>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "classlib/gdi/font_mapping.h"
#include "classlib/gdi/vector_state.h"

namespace {

QColor ToQColor(COLORREF color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace

CPainterDC::CPainterDC(QPainter& painter) : m_painter(painter), m_linePen(std::make_unique<QPen>())
{
    m_painter.save();
    // One unit per physical pixel, also on a high-density screen.
    const qreal ratio = m_painter.device()->devicePixelRatioF();
    if (ratio != 1.0) m_painter.scale(1.0 / ratio, 1.0 / ratio);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBrush(Qt::white);
    m_painter.setBackground(Qt::white);
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    DoSelectPen(DefaultPen());
    DoSelectFont(DefaultFont());
}

CPainterDC::~CPainterDC()
{
    m_painter.restore();
}

void CPainterDC::DoRectangle(int left, int top, int right, int bottom)
{
    // In double: the width and height of any two int coordinates fit.
    m_painter.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    ClearUpperVectorState();
}

void CPainterDC::DoLineTo(int fromX, int fromY, int toX, int toY)
{
    if (fromX == toX && fromY == toY) return;
    // A line leaves out its end point, which the next line from there draws:
    // it stops one pixel short along its longer axis.
    const long long dx = static_cast<long long>(toX) - fromX;
    const long long dy = static_cast<long long>(toY) - fromY;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    const auto lastBefore = [steps](int to, long long delta) {
        // One step of delta / steps back from the end, rounded half toward zero.
        const int back = 2 * std::llabs(delta) > steps ? (delta < 0 ? -1 : 1) : 0;
        return static_cast<int>(static_cast<long long>(to) - back);
    };
    const QPoint last(lastBefore(toX, dx), lastBefore(toY, dy));
    if (steps == 1) {
        m_painter.drawPoint(last);
    } else {
        m_painter.drawLine(QPoint(fromX, fromY), last);
    }
}

void CPainterDC::DoTextOut(int x, int y, std::string_view text)
{
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    m_painter.setPen(Qt::black);
    if (m_escapement == 0) {
        m_painter.drawText(x, y + m_ascent, string);
    } else {
        m_painter.save();
        m_painter.translate(x, y);
        m_painter.rotate(-m_escapement / 10.0);  // escapement turns counter-clockwise, y runs down
        m_painter.drawText(0, m_ascent, string);
        m_painter.restore();
    }
    m_painter.setPen(*m_linePen);
    ClearUpperVectorState();
}

void CPainterDC::DoSelectPen(const CPen& pen)
{
    const PenAttributes& attributes = pen.Attributes();
    *m_linePen = QPen(ToQColor(attributes.color), attributes.width > 1 ? attributes.width : 1,
                      attributes.style == PS_DOT ? Qt::DotLine : Qt::SolidLine);
    m_linePen->setCosmetic(true);
    m_painter.setPen(*m_linePen);
}

void CPainterDC::DoSelectFont(const CFont& font)
{
    const QFont qfont = InstalledFont(font.Attributes(), m_painter.device());
    m_painter.setFont(qfont);
    m_escapement = font.Attributes().escapement;
    m_ascent = QFontMetrics(qfont, m_painter.device()).ascent();
    ClearUpperVectorState();
}
