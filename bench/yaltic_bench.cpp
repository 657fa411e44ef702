// Cost of yaltic's repaints on an image context of the child window's size,
// each beside the arithmetic it is made of alone (the same responses and
// section steps, nothing drawn) and that arithmetic plus the bare drawing.
#include <cmath>

#include "classicframe/yaltic/section_response.h"
#include "classicframe/yaltic/yaltic_view.h"
#include "view_bench.h"

namespace {

constexpr int kClientWidth = 634;
constexpr int kClientHeight = 349;

const double kA[3] = {0.049283, 0.098566, 0.049283};
const double kB[3] = {0.0, 1.2813, -0.47844};

// The 16 points of the 0-15 kHz graphs: gain and phase of each.
void FrequencyArithmetic()
{
    const double pi = acos(-1.0);
    for (int i = 0; i <= 15; i++) {
        const SectionTerms t = EvaluateSection(1000.0 * i, kA, kB, pi);
        benchmark::DoNotOptimize(GainInDb(t));
        benchmark::DoNotOptimize(PhaseInRadians(t, pi));
    }
}

// The 49 points of the wide graph: gain only.
void WideArithmetic()
{
    const double pi = acos(-1.0);
    for (int i = -24; i <= 24; i++) benchmark::DoNotOptimize(GainInDb(EvaluateSection(2500.0 * i, kA, kB, pi)));
}

// 391 samples of the time response.
void TimeArithmetic(int inputType)
{
    const double pi = acos(-1.0);
    double v[3] = {};
    for (int n = 0; n <= 390; n++) {
        const double x = TimeResponseInput(inputType, n, 2000.0, 1.0 / 30000, pi);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(SectionStep(v, kA, kB, x));
    }
}

void Register(const char* name, int displayMode, int responseType, int inputType, double outputScale,
              void (*arithmetic)(int))
{
    RegisterDisplay<CYalticDoc, CYalticView>(
        name, kClientWidth, kClientHeight,
        [=](CYalticView& view) {
            view.m_displayMode = displayMode;
            view.m_responseType = responseType;
            view.m_inputType = inputType;
            view.m_outputScale = outputScale;
        },
        [=] { arithmetic(inputType); });
}

// The output scales are those the input dialog sets: 10 for the impulse, 1
// for the step and the sine.
const bool registered = [] {
    Register("amplitude", 1, 0, 0, 10.0, [](int) { FrequencyArithmetic(); });
    Register("phase", 1, 1, 0, 10.0, [](int) { FrequencyArithmetic(); });
    Register("wide_amplitude", 1, 2, 0, 10.0, [](int) { WideArithmetic(); });
    Register("impulse", 0, 3, 0, 10.0, TimeArithmetic);
    Register("step", 0, 3, 1, 1.0, TimeArithmetic);
    Register("sine", 0, 3, 2, 1.0, TimeArithmetic);
    return true;
}();

}  // namespace
