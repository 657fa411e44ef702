#pragma once

// One repaint of a view on an image context beside its baselines: the
// arithmetic it is made of alone, and that arithmetic plus the same drawing
// done directly with Qt (BareDrawing).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <type_traits>

#include "bare_drawing.h"
#include "classlib/gdi/image_dc.h"

// A fresh view attached to a fresh document, made by their run-time classes
// as the document template makes them.
template <class Document, class View>
struct ViewFixture {
    ViewFixture() { document->AddView(view.get()); }
    std::unique_ptr<Document> document{static_cast<Document*>(Document::CreateObject())};
    std::unique_ptr<View> view{static_cast<View*>(View::CreateObject())};
};

// The arithmetic of a view whose computations cannot be run apart from its
// drawing: its bare baseline is the drawing alone.
struct NoArithmetic {
    void operator()() const {}
};

// Registers Repaint/<name>, Arithmetic/<name> and Bare/<name> for one display
// of a view drawn in a client area of width x height: `setUp(view)` puts the
// view in the display, `arithmetic()` computes what one repaint computes.
template <class Document, class View, class SetUp, class Arithmetic>
void RegisterDisplay(const std::string& name, int width, int height, SetUp setUp, Arithmetic arithmetic,
                     benchmark::TimeUnit unit = benchmark::kMicrosecond)
{
    benchmark::RegisterBenchmark(("Repaint/" + name).c_str(), [=](benchmark::State& state) {
        ViewFixture<Document, View> fixture;
        setUp(*fixture.view);
        CImageDC dc(width, height);
        for (auto _ : state) fixture.view->OnDraw(&dc);
    })->Unit(unit);
    if constexpr (!std::is_same_v<Arithmetic, NoArithmetic>) {
        benchmark::RegisterBenchmark(("Arithmetic/" + name).c_str(), [=](benchmark::State& state) {
            for (auto _ : state) arithmetic();
        })->Unit(unit);
    }
    benchmark::RegisterBenchmark(("Bare/" + name).c_str(), [=](benchmark::State& state) {
        ViewFixture<Document, View> fixture;
        setUp(*fixture.view);
        RunBare(state, *fixture.view, width, height, arithmetic);
    })->Unit(unit);
}
