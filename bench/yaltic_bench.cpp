// Cost of yaltic's repaints on an image context of the child window's size,
// each beside the arithmetic it is made of alone (the same responses and
// section steps, nothing drawn).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <memory>

#include "classicframe/yaltic/section_response.h"
#include "classicframe/yaltic/yaltic_view.h"
#include "classlib/gdi/image_dc.h"

namespace {

constexpr int kClientWidth = 634;
constexpr int kClientHeight = 349;

struct YalticFixture {
    YalticFixture(int displayMode, int responseType, int inputType)
        : document(static_cast<CYalticDoc*>(RUNTIME_CLASS(CYalticDoc)->CreateObject())),
          view(static_cast<CYalticView*>(RUNTIME_CLASS(CYalticView)->CreateObject()))
    {
        document->AddView(view.get());
        view->m_displayMode = displayMode;
        view->m_responseType = responseType;
        view->m_inputType = inputType;
    }
    std::unique_ptr<CYalticDoc> document;
    std::unique_ptr<CYalticView> view;
};

void Repaint(benchmark::State& state, int displayMode, int responseType, int inputType)
{
    YalticFixture fixture(displayMode, responseType, inputType);
    CImageDC dc(kClientWidth, kClientHeight);
    for (auto _ : state) fixture.view->OnDraw(&dc);
}

const double kA[3] = {0.049283, 0.098566, 0.049283};
const double kB[3] = {0.0, 1.2813, -0.47844};

// The 16 points of the 0-15 kHz graphs: gain and phase of each.
void FrequencyArithmetic(benchmark::State& state)
{
    for (auto _ : state) {
        const double pi = acos(-1.0);
        for (int i = 0; i <= 15; i++) {
            const SectionTerms t = EvaluateSection(1000.0 * i, kA, kB, pi);
            benchmark::DoNotOptimize(GainInDb(t));
            benchmark::DoNotOptimize(PhaseInRadians(t, pi));
        }
    }
}

// The 49 points of the wide graph: gain only.
void WideArithmetic(benchmark::State& state)
{
    for (auto _ : state) {
        const double pi = acos(-1.0);
        for (int i = -24; i <= 24; i++) benchmark::DoNotOptimize(GainInDb(EvaluateSection(2500.0 * i, kA, kB, pi)));
    }
}

// 391 samples of the time response.
void TimeArithmetic(benchmark::State& state, int inputType)
{
    for (auto _ : state) {
        const double pi = acos(-1.0);
        double v[3] = {};
        for (int n = 0; n <= 390; n++) {
            const double x = TimeResponseInput(inputType, n, 2000.0, 1.0 / 30000, pi);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(SectionStep(v, kA, kB, x));
        }
    }
}

BENCHMARK_CAPTURE(Repaint, amplitude, 1, 0, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, phase, 1, 1, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrequencyArithmetic)->Name("Arithmetic/amplitude_and_phase")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, wide_amplitude, 1, 2, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK(WideArithmetic)->Name("Arithmetic/wide_amplitude")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, impulse, 0, 3, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeArithmetic, impulse, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, step, 0, 3, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeArithmetic, step, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, sine, 0, 3, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeArithmetic, sine, 2)->Unit(benchmark::kMicrosecond);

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
