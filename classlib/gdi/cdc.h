#pragma once

#include <string_view>

#include "classlib/core/types.h"
#include "classlib/gdi/cfont.h"
#include "classlib/gdi/cpen.h"

// The device context: the one drawing interface of every view.
//
// Coordinates are int device units, one per device pixel, x to the right and y
// downward; the context never rounds or scales them again. A fresh context
// holds its default objects: a solid black pen one unit wide, a white brush and
// a default font (a bold sans-serif face in a 16-pixel cell) drawing black
// text on an opaque white background.
//
// Raster rules of the painting kinds: a line covers both of its end points, a
// line of zero length draws nothing; a rectangle's outline runs through its
// four corner coordinates.
//
// Selecting an object copies what the context needs from it; the context never
// reads the object again, so a selected object may be deleted or destroyed.
class CDC {
public:
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Outline in the current pen, inside filled with the current brush.
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    // Sets the current position.
    void MoveTo(int x, int y);
    // Line from the current position to (x, y), which becomes the current position.
    BOOL LineTo(int x, int y)
    {
        DoLineTo(m_currentX, m_currentY, x, y);
        m_currentX = x;
        m_currentY = y;
        return TRUE;
    }
    // The whole UTF-8 string in the current font, reference point at its top
    // left; with an escapement of 900 it runs upward from (x, y), glyphs to the
    // right of x.
    BOOL TextOut(int x, int y, std::string_view text);

    // Makes the pen or font current and returns the one it replaces (the
    // context's default object at first). An object without a drawing object is
    // not selected: the result is nullptr and nothing changes.
    CPen* SelectObject(CPen* pPen);
    CFont* SelectObject(CFont* pFont);

    // TRUE for a printer or print-preview context.
    virtual BOOL IsPrinting() const;

protected:
    CDC();

    const CPen& DefaultPen() const { return m_defaultPen; }
    const CFont& DefaultFont() const { return m_defaultFont; }

    // The kinds of context draw or record here; the base keeps the current
    // position and the selection.
    virtual void DoRectangle(int left, int top, int right, int bottom) = 0;
    virtual void DoMoveTo(int x, int y);
    virtual void DoLineTo(int fromX, int fromY, int toX, int toY) = 0;
    virtual void DoTextOut(int x, int y, std::string_view text) = 0;
    virtual void DoSelectPen(const CPen& pen) = 0;
    virtual void DoSelectFont(const CFont& font) = 0;

private:
    CPen m_defaultPen;
    CFont m_defaultFont;
    CPen* m_pen;
    CFont* m_font;
    int m_currentX = 0;
    int m_currentY = 0;
};
