#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "classlib/gdi/meta_record.h"

class CView;

// The drawing of one repaint done directly with Qt, as a baseline for the
// device contexts and the zoom: the calls one OnDraw made on a recording
// context, replayed on a painter with their coordinates already computed.
// Pens and fonts are made anew on every replay, as the views make theirs.
class BareDrawing {
public:
    explicit BareDrawing(CView& view);

    void Paint(QPainter& painter) const;

private:
    std::vector<MetaRecord> m_records;
    PenAttributes m_defaultPen;    // of a fresh context
    FontAttributes m_defaultFont;
};

// An image of a window's client area with a painter set up as a paint
// context sets up its own.
struct BareCanvas {
    BareCanvas(int width, int height);

    QImage image;
    QPainter painter;
};

// One repaint's arithmetic (`arithmetic`, called once per iteration) and its
// bare drawing.
template <class Arithmetic>
void RunBare(benchmark::State& state, CView& view, int width, int height, Arithmetic arithmetic)
{
    const BareDrawing drawing(view);
    BareCanvas canvas(width, height);
    for (auto _ : state) {
        arithmetic();
        drawing.Paint(canvas.painter);
    }
}
