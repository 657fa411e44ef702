/*
 * Each drawing call maps all of its coordinates through ZoomCoord first and skips the call when
 * any one of them has no device value.
 */
#include "classicframe/shell/zoomed_dc.h"

#include "classicframe/shell/zoom.h"
#include "classlib/gdi/cdc.h"

void ZoomedDC::MoveTo(double x, double y)
{
    const auto dx = ZoomCoord(x, m_scaleX);
    const auto dy = ZoomCoord(y, m_scaleY);
    // A skipped move leaves the current position unchanged, so the next LineTo starts from the old
    // point.
    if (dx && dy) m_pDC->MoveTo(*dx, *dy);
}

void ZoomedDC::LineTo(double x, double y)
{
    const auto dx = ZoomCoord(x, m_scaleX);
    const auto dy = ZoomCoord(y, m_scaleY);
    if (dx && dy) m_pDC->LineTo(*dx, *dy);
}

void ZoomedDC::Rectangle(double left, double top, double right, double bottom)
{
    const auto l = ZoomCoord(left, m_scaleX);
    const auto t = ZoomCoord(top, m_scaleY);
    const auto r = ZoomCoord(right, m_scaleX);
    const auto b = ZoomCoord(bottom, m_scaleY);
    if (l && t && r && b) m_pDC->Rectangle(*l, *t, *r, *b);
}

void ZoomedDC::TextOut(double x, double y, std::string_view text)
{
    const auto dx = ZoomCoord(x, m_scaleX);
    const auto dy = ZoomCoord(y, m_scaleY);
    if (dx && dy) m_pDC->TextOut(*dx, *dy, text);
}

int ZoomedDC::FontHeight(double height, double scale)
{
    // A height with no device value becomes 0, which CreateFont takes as its default height.
    return ZoomCoord(height, scale).value_or(0);
}

void ZoomedDC::CreateLabelFont(CFont& font, double scale, int escapement)
{
    // At level 5 (factor 5.64) the 20 units give 112.8, so the height is 112; at level -5 (factor
    // 0.177) they give 3.54, so the height is 3.
    font.CreateFont(FontHeight(20, scale), 0, escapement, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN | DEFAULT_PITCH, "Roman");
}
