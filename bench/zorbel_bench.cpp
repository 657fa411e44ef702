// Cost of zorbel's repaints on an image context of the child window's size,
// each beside the arithmetic it is made of alone (the same signal, window,
// transform and logarithms, nothing drawn) and that arithmetic plus the bare
// drawing.
#include <cmath>
#include <string>

#include "classicframe/zorbel/spectrum.h"
#include "classicframe/zorbel/zorbel_view.h"
#include "view_bench.h"

namespace {

constexpr int kClientWidth = 634;
constexpr int kClientHeight = 354;
constexpr int kHanning = 1;  // a window that computes: cosines on every sample

const TestSignal kStart{0.0, 0.5, 1.0, 53.0, 79.0, 0.00390625};

void SpectrumArithmetic(int N)
{
    TransformSignal(kStart, kHanning, N);
    for (int k = 0; k <= N / 2; k++) benchmark::DoNotOptimize(SpectrumLevel(k));
}

void SignalArithmetic(int N)
{
    pi = std::acos(-1.0);
    IdentityBitReverse(N);
    StoreSignal(kStart, N);
    ApplyWindow(kHanning, N);
    for (int i = 0; i < N; i++) benchmark::DoNotOptimize(SignalSample(kStart, i));
    benchmark::ClobberMemory();
}

void Register(const char* display, int displayMode, void (*arithmetic)(int))
{
    for (const int N : {64, 512}) {
        RegisterDisplay<CZorbelDoc, CZorbelView>(
            display + ("/" + std::to_string(N)), kClientWidth, kClientHeight,
            [=](CZorbelView& view) {
                view.m_displayMode = displayMode;
                view.m_pointCount = N;
                view.m_windowType = kHanning;
            },
            [=] { arithmetic(N); });
    }
}

const bool registered = [] {
    Register("spectrum", 1, SpectrumArithmetic);
    Register("signal", 0, SignalArithmetic);
    return true;
}();

}  // namespace
