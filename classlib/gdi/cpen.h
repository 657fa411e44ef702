#pragma once

#include "classlib/gdi/gdi_object.h"

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DOT = 2;  // dotted

// What a pen draws with: style, width in device units, colour 0x00BBGGRR.
struct PenAttributes {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;

    bool operator==(const PenAttributes&) const = default;
};

// A pen: created empty, given a drawing object by CreatePen.
class CPen : public CGdiObject {
public:
    CPen() = default;

    // Creates the pen's drawing object. FALSE (and no change) while it still has one.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);

    const PenAttributes& Attributes() const { return m_attributes; }

private:
    friend class CDC;
    // A device context's default pen.
    explicit CPen(const PenAttributes& stock);

    PenAttributes m_attributes;
};
