// Spectrum of a two-tone test signal: 64 Hanning-weighted samples at 256 Hz.
#include <cmath>
#include <cstdio>

#include "fft.h"
#include "key_wait.h"

int wmain(int, wchar_t*[])
{
    Complex sf[64] = {};
    const double pi = std::acos(-1.0);
    const int N = 64;
    Fft ft(N);

    // 256 samples per second: with N = 64 the bins lie f0 = 4 Hz apart, so 53 Hz (13.25 bins) and
    // 79 Hz (19.75 bins) fall between bins.
    const double Ts = 0.00390625;
    const double f1 = 53.0;
    const double f2 = 79.0;
    const double A0 = 0.0;
    const double A1 = 0.5;
    const double A2 = 1.0;
    const double f0 = 1.0 / (N * Ts);

    for (int i = 0; i < N; i++) {
        sf[i].re = A0;
        sf[i].re = std::sin((2.0 * pi * f1 * i) * Ts) * A1 + sf[i].re;
        sf[i].re = std::sin((2.0 * pi * f2 * i) * Ts) * A2 + sf[i].re;
    }
    ft.HanningWindow(sf);
    // Needs N to be a power of two; 64 gives six stages.
    ft.Transform(sf);

    std::printf(" Ts [second] = %lf\n", Ts);
    std::printf(" N = %d\n", N);
    std::printf("f [Hz] FR(kf0) FI(kf0) |F(kf0)|\n");
    // Only bins 0..N/2 are printed, since for this real input the upper half mirrors them.
    for (int k = 0; k <= N / 2; k++) {
        const double magnitude = std::sqrt(sf[k].re * sf[k].re + sf[k].im * sf[k].im);
        // A bin of magnitude 0 prints -inf.
        const double level = std::log10(magnitude) * 20.0;
        std::printf("%6.1f%8.2f%8.2f%9.2f\n", k * f0, sf[k].re, sf[k].im, level);
    }
    WaitForKey();
    return 0;
}
