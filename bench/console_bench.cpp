// Cost of the console programs' computations.
#include <algorithm>
#include <iterator>

#include <benchmark/benchmark.h>

#include "fft.h"
#include "fir_design.h"
#include "fir_program.h"

namespace {

// Times one whole band-pass design with a Hamming window. DoNotOptimize on the taps keeps the
// result from being discarded.
void BM_BandPassDesignWithHamming(benchmark::State& state)
{
    for (auto _ : state) {
        auto h = DesignFir(150, 32, [](Complex* H) { SetBandPassResponse(H, 150); }, FirWindow::Hamming);
        benchmark::DoNotOptimize(h.data());
    }
}
BENCHMARK(BM_BandPassDesignWithHamming);

void BM_Fft64(benchmark::State& state)
{
    Fft ft(64);
    Complex signal[64] = {};
    // The input is zero except one sample, at index 1.
    signal[1].re = 1.0;
    for (auto _ : state) {
        // Copied anew on every iteration, so each transform starts from the same input even if it
        // overwrites x.
        Complex x[64];
        std::copy(std::begin(signal), std::end(signal), x);
        ft.Transform(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_Fft64);

void BM_FftConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        // Times the constructor alone, with no transform.
        Fft ft(64);
        benchmark::DoNotOptimize(&ft);
    }
}
BENCHMARK(BM_FftConstruction);

}  // namespace
