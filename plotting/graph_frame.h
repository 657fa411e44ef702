#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "plotting/selected_object.h"

class ZoomedDC;

// A point or a text of a graph in logical units (device units at factor 1.0).
struct PlotPoint {
    int x, y;
};

struct PlotText {
    int x, y;
    const char* text;  // nullptr: no text
};

// The ticks of one axis: a label per tick, first to last, `step` units
// apart. The first and last labels stand where their points say; label i
// between them at `label` moved by step x i along the axis. Each tick
// between the first and the last has a dotted grid line across the frame.
struct TickAxis {
    std::span<const char* const> labels;
    int step;
    PlotPoint firstLabel;
    PlotPoint label;
    PlotPoint lastLabel;
};

// A frequency-response graph's frame, grid, tick labels and titles. The grid
// line of x tick i is at x = frame left + step i, that of y tick j at
// y = frame top + step j.
struct GraphFrame {
    int left, top, right, bottom;        // Rectangle(left, top, right, bottom)
    std::optional<PlotFont> labelFont = std::nullopt;  // of the horizontal texts; none: the context's own
    PlotText xTitle;
    PlotText title = {};                 // above the graph, after the x title
    TickAxis xTicks;
    PlotFont yTitleFont;                 // upright
    PlotText yTitle;
    TickAxis yTicks;
    std::optional<PlotPoint> curveStart = std::nullopt;  // the current position left for the curve
};

// Draws the frame in the context's pen and brush; then, in the label font,
// the x title, the title, and in a dotted pen the x labels, each after its
// grid line; the y title in its own font; in the label font and a dotted pen
// the y labels, each after its grid line. Every font and pen is selected back
// out and deleted in turn: the order of the calls is part of the drawing.
void DrawGraphFrame(const ZoomedDC& dc, const GraphFrame& frame);

// The rows of a table of fixed-width tick labels, each NUL-terminated within
// its width.
template <std::size_t N, std::size_t W>
constexpr std::array<const char*, N> LabelRows(const char (&table)[N][W])
{
    std::array<const char*, N> rows{};
    for (std::size_t i = 0; i < N; ++i) rows[i] = table[i];
    return rows;
}
