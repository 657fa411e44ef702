#pragma once

#include "classlib/gdi/cfont.h"
#include "classlib/gdi/cpen.h"

class CDC;
class ZoomedDC;

// A font of the graphs: all but these arguments are the defaults (width and
// orientation 0, normal weight, not italic, underlined or struck out, ANSI
// character set, default precisions and quality).
struct PlotFont {
    int height;      // logical units, zoomed with the coordinates
    int escapement;  // tenths of a degree; 900 runs the text upward
    BYTE pitchAndFamily;
    const char* faceName;
};

// A font created and selected for the length of a scope: at its end the
// previous font is selected back and the font deleted.
class SelectedFont {
public:
    SelectedFont(const ZoomedDC& dc, const PlotFont& font);
    ~SelectedFont();
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    CDC* m_pDC;
    CFont m_font;
    CFont* m_oldFont;
};

// The same for a pen.
class SelectedPen {
public:
    SelectedPen(CDC* pDC, int style, int width, COLORREF color);
    ~SelectedPen();
    SelectedPen(const SelectedPen&) = delete;
    SelectedPen& operator=(const SelectedPen&) = delete;

private:
    CDC* m_pDC;
    CPen m_pen;
    CPen* m_oldPen;
};
