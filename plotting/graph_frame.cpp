/*
 * Draws a GraphFrame through a ZoomedDC: the rectangle, the horizontal texts and x ticks, the
 * upright y title, the y ticks, and finally a move to the curve start. Each brace block bounds the
 * lifetime of its SelectedFont and SelectedPen, so each is selected back out and deleted, in
 * reverse order of creation, before the next block selects its own.
 */
#include "plotting/graph_frame.h"

#include "plotting/zoomed_dc.h"

namespace {

// The labels of `axis`, each after the grid line of its tick; `gridLine(i)`
// draws that of tick i and `along` moves a point i steps along the axis.
template <class GridLine, class Along>
void DrawTicks(const ZoomedDC& dc, const TickAxis& axis, GridLine gridLine, Along along)
{
    const int last = static_cast<int>(axis.labels.size()) - 1;
    dc.TextOut(axis.firstLabel.x, axis.firstLabel.y, axis.labels[0]);
    // Only inner ticks get a grid line and a shifted label; for rud's x axis the labels stand at
    // 96, then 166, 236, 306, 376 (96 + 70i), then the fixed 446.
    for (int i = 1; i < last; ++i) {
        gridLine(i);
        const PlotPoint at = along(axis.label, axis.step * i);
        dc.TextOut(at.x, at.y, axis.labels[i]);
    }
    dc.TextOut(axis.lastLabel.x, axis.lastLabel.y, axis.labels[last]);
}

void DrawText(const ZoomedDC& dc, const PlotText& text)
{
    // A null text, as in an omitted title, draws nothing.
    if (text.text) dc.TextOut(text.x, text.y, text.text);
}

}  // namespace

void DrawGraphFrame(const ZoomedDC& dc, const GraphFrame& frame)
{
    dc.Rectangle(frame.left, frame.top, frame.right, frame.bottom);
    {
        std::optional<SelectedFont> font;
        if (frame.labelFont) font.emplace(dc, *frame.labelFont);
        DrawText(dc, frame.xTitle);
        DrawText(dc, frame.title);
        const SelectedPen grid(dc.Dc(), PS_DOT, 1, 0);
        DrawTicks(
            dc, frame.xTicks,
            [&](int i) {
                const int x = frame.left + frame.xTicks.step * i;
                dc.MoveTo(x, frame.top);
                dc.LineTo(x, frame.bottom);
            },
            [](PlotPoint p, int offset) { return PlotPoint{p.x + offset, p.y}; });
    }
    {
        const SelectedFont font(dc, frame.yTitleFont);
        DrawText(dc, frame.yTitle);
    }
    {
        std::optional<SelectedFont> font;
        if (frame.labelFont) font.emplace(dc, *frame.labelFont);
        const SelectedPen grid(dc.Dc(), PS_DOT, 1, 0);
        DrawTicks(
            dc, frame.yTicks,
            [&](int j) {
                const int y = frame.top + frame.yTicks.step * j;
                dc.MoveTo(frame.left, y);
                dc.LineTo(frame.right, y);
            },
            [](PlotPoint p, int offset) { return PlotPoint{p.x, p.y + offset}; });
    }
    // Without a curveStart, no move is made.
    if (frame.curveStart) dc.MoveTo(frame.curveStart->x, frame.curveStart->y);
}
