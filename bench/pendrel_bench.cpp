// Cost of pendrel's repaints on an image context of the child window's size,
// each beside the arithmetic it is made of alone (the same design, cosines,
// sines and logarithms, nothing drawn).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <memory>

#include "classicframe/pendrel/fir_design.h"
#include "classicframe/pendrel/pendrel_view.h"
#include "classlib/gdi/image_dc.h"

namespace {

constexpr int kClientWidth = 634;
constexpr int kClientHeight = 354;
constexpr int kHalfOrder = 74;  // the largest design: the most expensive amplitude display
constexpr double kTs = 0.00003333;

struct PendrelFixture {
    PendrelFixture(int displayMode, int inputType)
        : document(static_cast<CPendrelDoc*>(RUNTIME_CLASS(CPendrelDoc)->CreateObject())),
          view(static_cast<CPendrelView*>(RUNTIME_CLASS(CPendrelView)->CreateObject()))
    {
        document->AddView(view.get());
        view->m_halfOrder = kHalfOrder;
        view->m_displayMode = displayMode;
        view->m_inputType = inputType;
    }
    std::unique_ptr<CPendrelDoc> document;
    std::unique_ptr<CPendrelView> view;
};

void Repaint(benchmark::State& state, int displayMode, int inputType)
{
    PendrelFixture fixture(displayMode, inputType);
    CImageDC dc(kClientWidth, kClientHeight);
    for (auto _ : state) fixture.view->OnDraw(&dc);
}

void Design(double& besselValue)
{
    DesignFilter(nullptr, 0, 0, kHalfOrder, 6.5, besselValue);
}

void AmplitudeArithmetic(benchmark::State& state)
{
    double besselValue = 0.0;
    for (auto _ : state) {
        Design(besselValue);
        for (int f = 0; f <= 15000; f++) {
            const double omega = 2.0 * pi * f;
            double H = hr[0];
            for (int j = 1; j <= kHalfOrder; j++) H = H + std::cos(j * omega * kTs) * (2.0 * hr[j]);
            double level = 20.0 * std::log10(std::sqrt(H * H));
            benchmark::DoNotOptimize(level);
        }
    }
}

void TimeArithmetic(benchmark::State& state, int inputType)
{
    double besselValue = 0.0;
    const int M = kHalfOrder;
    for (auto _ : state) {
        Design(besselValue);
        double x[150] = {};
        for (int n = 0; n <= 390; n++) {
            if (inputType == 0) x[0] = n == 0 ? 1.0 : 0.0;
            if (inputType == 1) x[0] = 1.0;
            if (inputType == 2) {
                x[0] = 0.6 * std::sin(2.0 * pi * 500.0 * n * kTs);
                x[0] += 0.5 * std::sin(2.0 * pi * 2500.0 * n * kTs);
                x[0] += 0.7 * std::sin(2.0 * pi * 4500.0 * n * kTs);
            }
            double y = 0;
            for (int i = 0; i < M; i++) y = (x[i] + x[2 * M - i]) * hr[M - i] + y;
            y = hr[0] * x[M] + y;
            for (int i = 2 * M; i >= 1; i--) x[i] = x[i - 1];
            benchmark::DoNotOptimize(y);
        }
    }
}

BENCHMARK_CAPTURE(Repaint, amplitude_M74, 1, 0)->Unit(benchmark::kMillisecond);
BENCHMARK(AmplitudeArithmetic)->Name("Arithmetic/amplitude_M74")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, impulse_M74, 0, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeArithmetic, impulse_M74, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, step_M74, 0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeArithmetic, step_M74, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, sines_M74, 0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeArithmetic, sines_M74, 2)->Unit(benchmark::kMicrosecond);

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
