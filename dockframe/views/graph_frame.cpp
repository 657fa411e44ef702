/*
 * Draws a frame for the flat GraphFrame layout: rectangle, x title, dotted vertical grid with x
 * labels, upright y title, dotted horizontal grid with y labels, then the curve's start point. One
 * CPen object is created, selected, restored and deleted twice, and the font once, each deselected
 * before it is deleted.
 */
#include "dockframe/views/graph_frame.h"

#include "classlib/gdi/cdc.h"

namespace {

constexpr int frameLeft = 100;
constexpr int frameTop = 50;
constexpr int frameBottom = 290;
constexpr int levelStep = 80;

}  // namespace

void DrawGraphFrame(CDC* pDC, const GraphFrame& frame)
{
    CPen newPen;
    CFont newFont;

    pDC->Rectangle(frameLeft, frameTop, frame.right, frameBottom);
    pDC->TextOut(frame.xTitleX, 320, "Frequency [kHz]");

    // Each tick label follows its grid line, and the first and last ticks have
    // no line: the recorded order of calls is part of the drawing.
    newPen.CreatePen(PS_DOT, 1, 0);
    CPen* oldPen = pDC->SelectObject(&newPen);
    // Empty xLabels give lastTick -1 and draw nothing; with six labels and gridStepX 70, lines
    // stand at x = 170 to 380.
    const int lastTick = static_cast<int>(frame.xLabels.size()) - 1;
    for (int i = 0; i <= lastTick; ++i) {
        if (i > 0 && i < lastTick) {
            pDC->MoveTo(frameLeft + frame.gridStepX * i, frameTop);
            pDC->LineTo(frameLeft + frame.gridStepX * i, frameBottom);
        }
        pDC->TextOut(frame.xLabelX + frame.gridStepX * i, 295, frame.xLabels[i]);
    }
    pDC->SelectObject(oldPen);
    newPen.DeleteObject();

    newFont.CreateFont(18, 0, 900, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN, "Courie");
    CFont* oldFont = pDC->SelectObject(&newFont);
    pDC->TextOut(frame.yTitleX, frame.yTitleY, frame.yTitle);
    pDC->SelectObject(oldFont);
    newFont.DeleteObject();

    newPen.CreatePen(PS_DOT, 1, 0);
    oldPen = pDC->SelectObject(&newPen);
    const int lastLevel = static_cast<int>(frame.yLabels.size()) - 1;
    for (int j = 0; j <= lastLevel; ++j) {
        if (j > 0 && j < lastLevel) {
            pDC->MoveTo(frameLeft, frameTop + levelStep * j);
            pDC->LineTo(frame.right, frameTop + levelStep * j);
        }
        // Level 0's label has its own x; with yLabelY 43, label 2 lands at y = 43 + 160 = 203.
        pDC->TextOut(j == 0 ? frame.firstYLabelX : frame.yLabelX, frame.yLabelY + levelStep * j, frame.yLabels[j]);
    }
    pDC->SelectObject(oldPen);
    newPen.DeleteObject();

    // The caller's first LineTo starts the curve from (100, curveStartY).
    pDC->MoveTo(frameLeft, frame.curveStartY);
}
