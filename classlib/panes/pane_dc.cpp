/*
 * Gives panes a small drawing context over the painter their client widget exposes while painting,
 * and maps system colour indexes to the application palette. Colours pass as COLORREF values with
 * red in the low byte, then green, then blue.
 */
#include "classlib/panes/pane_dc.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "classlib/panes/cdockablepane.h"
#include "classlib/panes/pane_widgets.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

QColor ColorOf(COLORREF colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

COLORREF RefOf(const QColor& colour)
{
    return static_cast<COLORREF>(colour.red()) | (static_cast<COLORREF>(colour.green()) << 8) |
           (static_cast<COLORREF>(colour.blue()) << 16);
}

}  // namespace

COLORREF GetSysColor(int nIndex)
{
    const QPalette palette = QApplication::palette();
    switch (nIndex) {
    case COLOR_3DFACE: return RefOf(palette.color(QPalette::Button));
    case COLOR_3DSHADOW: return RefOf(palette.color(QPalette::Dark));
    // Any index other than the two mapped ones gives black.
    default: return 0;
    }
}

struct CPanePaintDC::Impl {
    QPainter* painter = nullptr;
};

CPanePaintDC::CPanePaintDC(CDockablePane* pPane)
    : m_impl(std::make_unique<Impl>())
{
    // Without a pane client widget the painter stays null, and every drawing call then does
    // nothing.
    if (const auto* client = dynamic_cast<PaneClientWidget*>(ClientWidgetOf(pPane))) m_impl->painter = client->PaintPainter();
}

CPanePaintDC::~CPanePaintDC() = default;

void CPanePaintDC::Draw3dRect(const RECT& rect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    QPainter* painter = m_impl->painter;
    if (!painter || rect.right <= rect.left || rect.bottom <= rect.top) return;
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    const QColor topLeft = ColorOf(clrTopLeft);
    const QColor bottomRight = ColorOf(clrBottomRight);
    // The top and left edges stop one pixel short of the far corners, which the bottom and right
    // edges take. For example, a 4x3 rect gets a 3-pixel top line and a 4-pixel bottom line.
    painter->fillRect(rect.left, rect.top, w - 1, 1, topLeft);
    painter->fillRect(rect.left, rect.top, 1, h - 1, topLeft);
    painter->fillRect(rect.right - 1, rect.top, 1, h, bottomRight);
    painter->fillRect(rect.left, rect.bottom - 1, w, 1, bottomRight);
}
