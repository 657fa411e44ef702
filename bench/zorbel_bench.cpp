// Cost of zorbel's repaints on an image context of the child window's size,
// each beside the arithmetic it is made of alone (the same signal, window,
// transform and logarithms, nothing drawn).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <memory>

#include "classicframe/zorbel/spectrum.h"
#include "classicframe/zorbel/zorbel_view.h"
#include "classlib/gdi/image_dc.h"

namespace {

constexpr int kClientWidth = 634;
constexpr int kClientHeight = 354;
constexpr int kHanning = 1;  // a window that computes: cosines on every sample

const TestSignal kStart{0.0, 0.5, 1.0, 53.0, 79.0, 0.00390625};

struct ZorbelFixture {
    ZorbelFixture(int displayMode, int N)
        : document(static_cast<CZorbelDoc*>(RUNTIME_CLASS(CZorbelDoc)->CreateObject())),
          view(static_cast<CZorbelView*>(RUNTIME_CLASS(CZorbelView)->CreateObject()))
    {
        document->AddView(view.get());
        view->m_displayMode = displayMode;
        view->m_pointCount = N;
        view->m_windowType = kHanning;
    }
    std::unique_ptr<CZorbelDoc> document;
    std::unique_ptr<CZorbelView> view;
};

void Repaint(benchmark::State& state, int displayMode)
{
    ZorbelFixture fixture(displayMode, static_cast<int>(state.range(0)));
    CImageDC dc(kClientWidth, kClientHeight);
    for (auto _ : state) fixture.view->OnDraw(&dc);
}

void SpectrumArithmetic(benchmark::State& state)
{
    const int N = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TransformSignal(kStart, kHanning, N);
        for (int k = 0; k <= N / 2; k++) benchmark::DoNotOptimize(SpectrumLevel(k));
    }
}

void SignalArithmetic(benchmark::State& state)
{
    const int N = static_cast<int>(state.range(0));
    for (auto _ : state) {
        pi = std::acos(-1.0);
        IdentityBitReverse(N);
        StoreSignal(kStart, N);
        ApplyWindow(kHanning, N);
        for (int i = 0; i < N; i++) benchmark::DoNotOptimize(SignalSample(kStart, i));
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(Repaint, spectrum, 1)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpectrumArithmetic)->Name("Arithmetic/spectrum")->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, signal, 0)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(SignalArithmetic)->Name("Arithmetic/signal")->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
