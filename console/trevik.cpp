// Interactive inverse DFT: up to four typed spectrum values to a time signal.
#include <cmath>
#include <cstdio>
#include <string>

#include "complex.h"
#include "console_input.h"
#include "key_wait.h"

namespace {
constexpr int kMaxPoints = 4;  // capacity of the spectrum and signal arrays
}

int wmain(int, wchar_t*[])
{
    Complex sf[kMaxPoints] = {};
    Complex lf[kMaxPoints] = {};
    Complex w[kMaxPoints][kMaxPoints];
    const double pi = std::acos(-1.0);
    ConsoleInput input("trevik");

    std::printf(" f0 [Hz] = ");
    const auto typedF0 = input.ReadDouble("f0");
    if (!typedF0) return 1;
    const double f0 = *typedF0;
    // f0 = 0 would make the sampling period infinite and every time NaN or inf.
    if (f0 == 0.0 || !std::isfinite(f0)) {
        input.Refuse("f0", "the frequency spacing must be a finite, non-zero number");
        return 1;
    }
    std::printf(" N = ");
    const auto typedN = input.ReadInt("N");
    if (!typedN) return 1;
    const int n = *typedN;
    if (n > kMaxPoints) {
        input.Refuse("N", "at most 4 spectrum values can be transformed");
        return 1;
    }
    // A spacing so small (subnormal) or so large that n f0 leaves the doubles
    // would print inf or nan as a time or a frequency.
    for (int i = 0; i < n; i++) {
        if (!std::isfinite(i * (1.0 / (n * f0))) || !std::isfinite(i * f0)) {
            input.Refuse("f0", "with N = " + std::to_string(n) + " the times or frequencies would not be finite");
            return 1;
        }
    }
    std::printf("fo = %lf\n", f0);
    std::printf("n = %d\n", n);

    const double Ts = 1.0 / (n * f0);
    const double step = (2.0 * pi) / n;
    for (int i = 0; i < n; i++) {
        for (int k = 0; k < n; k++) {
            const double angle = (i * k) * step;
            w[i][k] = {std::cos(angle), std::sin(angle)};
        }
    }

    for (int k = 0; k < n; k++) {
        std::printf(" Fr(%6.1f) = ", k * f0);
        const auto re = input.ReadDouble("a real part");
        if (!re) return 1;
        sf[k].re = *re;
        std::printf(" Fi(%6.1f) = ", k * f0);
        const auto im = input.ReadDouble("an imaginary part");
        if (!im) return 1;
        sf[k].im = *im;
    }

    for (int i = 0; i < n; i++) {
        for (int k = 0; k < n; k++) {
            const Complex multi = ComplexMultiply(w[i][k], sf[k]);
            lf[i].re += multi.re;
            lf[i].im += multi.im;
        }
        lf[i].re = lf[i].re / n;
        lf[i].im = lf[i].im / n;
    }

    std::printf("\n");
    std::printf("t [second] fR(nTs) fI(nTs) \n");
    for (int i = 0; i < n; i++) {
        std::printf("%10.3f%8.2f%8.2f\n", i * Ts, lf[i].re, lf[i].im);
    }
    WaitForKey();
    return 0;
}
