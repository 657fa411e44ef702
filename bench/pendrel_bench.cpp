// Cost of pendrel's repaints on an image context of the child window's size,
// each beside the arithmetic it is made of alone (the same design, cosines,
// sines and logarithms, nothing drawn) and that arithmetic plus the bare
// drawing.
#include <cmath>

#include "classicframe/pendrel/fir_design.h"
#include "classicframe/pendrel/pendrel_view.h"
#include "view_bench.h"

namespace {

constexpr int kClientWidth = 634;
constexpr int kClientHeight = 354;
constexpr int kHalfOrder = 74;  // the largest design: the most expensive amplitude display
constexpr double kTs = 0.00003333;

void Design()
{
    double besselValue = 0.0;
    DesignFilter(nullptr, 0, 0, kHalfOrder, 6.5, besselValue);
}

void AmplitudeArithmetic(int)
{
    Design();
    for (int f = 0; f <= 15000; f++) {
        const double omega = 2.0 * pi * f;
        double H = hr[0];
        for (int j = 1; j <= kHalfOrder; j++) H = H + std::cos(j * omega * kTs) * (2.0 * hr[j]);
        double level = 20.0 * std::log10(std::sqrt(H * H));
        benchmark::DoNotOptimize(level);
    }
}

void TimeArithmetic(int inputType)
{
    const int M = kHalfOrder;
    Design();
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

void Register(const char* name, int displayMode, int inputType, double outputScale, void (*arithmetic)(int),
              benchmark::TimeUnit unit)
{
    RegisterDisplay<CPendrelDoc, CPendrelView>(
        name, kClientWidth, kClientHeight,
        [=](CPendrelView& view) {
            view.m_halfOrder = kHalfOrder;
            view.m_displayMode = displayMode;
            view.m_inputType = inputType;
            view.m_outputScale = outputScale;
        },
        [=] { arithmetic(inputType); }, unit);
}

// The output scales are those the commands set: 2 for the impulse, 1 for the
// step and the sines.
const bool registered = [] {
    Register("amplitude_M74", 1, 0, 2.0, AmplitudeArithmetic, benchmark::kMillisecond);
    Register("impulse_M74", 0, 0, 2.0, TimeArithmetic, benchmark::kMicrosecond);
    Register("step_M74", 0, 1, 1.0, TimeArithmetic, benchmark::kMicrosecond);
    Register("sines_M74", 0, 2, 1.0, TimeArithmetic, benchmark::kMicrosecond);
    return true;
}();

}  // namespace
