#pragma once

#include <string_view>

class CDC;
class CFont;

// Draws on a device context through the zoom mapping: every logical coordinate
// is multiplied by its axis's factor in double and truncated toward zero. A
// coordinate with no int device value draws nothing (a line-to then leaves the
// current position where it was).
class ZoomedDC {
public:
    ZoomedDC(CDC* pDC, double scaleX, double scaleY) : m_pDC(pDC), m_scaleX(scaleX), m_scaleY(scaleY) {}

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Rectangle(double left, double top, double right, double bottom);
    void TextOut(double x, double y, std::string_view text);

    // A font height of `height` logical units zoomed with the given factor.
    static int FontHeight(double height, double scale);
    // The classic views' "Roman" label and title font, 20 units high zoomed by
    // `scale`; escapement 900 runs the text upward.
    static void CreateLabelFont(CFont& font, double scale, int escapement);

private:
    CDC* m_pDC;
    double m_scaleX;
    double m_scaleY;
};
