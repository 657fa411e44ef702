#pragma once

#include <optional>
#include <string_view>

#include "classlib/gdi/cdc.h"
#include "classlib/gdi/device_coord.h"

// The one mapping of a logical coordinate or font height c to the device: the
// product c x factor in double, truncated toward zero (not rounded). Empty
// when the product has no int device coordinate.
constexpr std::optional<int> ZoomCoord(double c, double factor)
{
    return TruncateToDeviceCoord(c * factor);
}

// Draws on a device context through the zoom mapping, one factor for both
// axes (1.0: the coordinates are device units already, and computed ones are
// truncated). A call with a coordinate that has no int device value draws
// nothing (a line-to then leaves the current position where it was). All
// inline: the mapping is a multiplication and a range test per coordinate.
class ZoomedDC {
public:
    explicit ZoomedDC(CDC* pDC, double factor = 1.0) : m_pDC(pDC), m_factor(factor) {}

    CDC* Dc() const { return m_pDC; }

    void MoveTo(double x, double y) const
    {
        if (const auto dx = ZoomCoord(x, m_factor)) {
            if (const auto dy = ZoomCoord(y, m_factor)) m_pDC->MoveTo(*dx, *dy);
        }
    }

    void LineTo(double x, double y) const
    {
        if (const auto dx = ZoomCoord(x, m_factor)) {
            if (const auto dy = ZoomCoord(y, m_factor)) m_pDC->LineTo(*dx, *dy);
        }
    }

    void Rectangle(double left, double top, double right, double bottom) const
    {
        const auto l = ZoomCoord(left, m_factor);
        const auto t = ZoomCoord(top, m_factor);
        const auto r = ZoomCoord(right, m_factor);
        const auto b = ZoomCoord(bottom, m_factor);
        if (l && t && r && b) m_pDC->Rectangle(*l, *t, *r, *b);
    }

    void TextOut(double x, double y, std::string_view text) const
    {
        const auto dx = ZoomCoord(x, m_factor);
        const auto dy = ZoomCoord(y, m_factor);
        if (dx && dy) m_pDC->TextOut(*dx, *dy, text);
    }

    // A font height zoomed like a coordinate; 0 (the default size) when it has no int value.
    int FontHeight(double height) const { return ZoomCoord(height, m_factor).value_or(0); }

private:
    CDC* m_pDC;
    double m_factor;
};
