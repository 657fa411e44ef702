#pragma once

#include <memory>

#include "classlib/gdi/cdc.h"

class QPainter;
class QPen;

// A device context that paints with a QPainter that is already active on a
// window (in its paint event), a printer or an image. One unit is one physical
// pixel of the device. The painter's state is saved on construction and
// restored on destruction.
class CPainterDC : public CDC {
public:
    explicit CPainterDC(QPainter& painter);
    ~CPainterDC() override;

    // The painter, for the class library's own drawing of images.
    QPainter& GetPainter() const { return m_painter; }

protected:
    void DoRectangle(int left, int top, int right, int bottom) override;
    void DoLineTo(int fromX, int fromY, int toX, int toY) override;
    void DoTextOut(int x, int y, std::string_view text) override;
    void DoSelectPen(const CPen& pen) override;
    void DoSelectFont(const CFont& font) override;

private:
    QPainter& m_painter;
    std::unique_ptr<QPen> m_linePen;  // the selected pen; text is drawn with a plain black one
    int m_escapement = 0;             // of the selected font, tenths of a degree
    int m_ascent = 0;                 // of the selected font, from the top of the cell to the baseline
};
