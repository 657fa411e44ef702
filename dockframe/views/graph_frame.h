#pragma once

#include <span>

class CDC;

// Where a frequency-response frame puts its parts, in device units. Common to
// every frame: the frame's left 100, top 50 and bottom 290; the x tick labels at
// y = 295 below dotted vertical grid lines at the inner ticks; dotted
// horizontal grid lines at the inner levels, 80 pixels apart; "Frequency [kHz]"
// at y = 320 in the default font; the y title upright in an 18-pixel "Courie".
struct GraphFrame {
    int right;                             // Rectangle(100, 50, right, 290); horizontal grid lines end here
    int xTitleX;                           // "Frequency [kHz]" at (xTitleX, 320)
    std::span<const char* const> xLabels;  // label i at (xLabelX + gridStepX i, 295)
    int xLabelX;
    int gridStepX;                         // tick i at x = 100 + gridStepX i
    const char* yTitle;                    // at (yTitleX, yTitleY), running upward
    int yTitleX;
    int yTitleY;
    std::span<const char* const> yLabels;  // label 0 at (firstYLabelX, yLabelY), label j at (yLabelX, yLabelY + 80 j)
    int firstYLabelX;
    int yLabelX;
    int yLabelY;
    int curveStartY;                       // the current position left for the curve: (100, curveStartY)
};

// Draws the frame, its grid, tick labels and axis titles and leaves the current
// position at the curve's start. Pen and font are created, selected, selected
// back out and deleted within the call.
void DrawGraphFrame(CDC* pDC, const GraphFrame& frame);
