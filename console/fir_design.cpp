/*
 * Builds sampled desired responses and turns them into filter taps. Each response setter writes
 * every bin of H, both real and imaginary parts, so H needs no clearing first. InverseDft
 * tabulates e^(+j*2*pi*n*k/N) for the needed n before summing, and HammingWindow then tapers the
 * result in place.
 */
#include "fir_design.h"

#include <cmath>
#include <vector>

void SetBandPassResponse(Complex* H, int N)
{
    for (int k = 16; k <= 33; k++) H[k].re = 1.0;
    for (int k = 67; k <= 84; k++) H[k].re = 1.0;
    H[15].re = 0.5;
    H[34].re = 0.5;
    H[66].re = 0.5;
    H[85].re = 0.5;
    for (int k = 0; k <= 14; k++) H[k].re = 0.0;
    for (int k = 35; k <= 65; k++) H[k].re = 0.0;
    for (int k = 86; k < N; k++) H[k].re = 0.0;
    for (int k = 0; k < N; k++) H[k].im = 0.0;
}

void SetLowPassResponse(Complex* H, int N, int kc)
{
    for (int k = 0; k <= kc; k++) H[k].re = 1.0;
    // Mirroring the pass band into the top bins makes the response symmetric, so h comes out real;
    // N = 150 and kc = 25 give 1.0 at bins 0..25 and 125..149, and 0.5 at bins 26 and 124.
    for (int k = N - kc; k < N; k++) H[k].re = 1.0;
    H[kc + 1].re = 0.5;
    H[N - kc - 1].re = 0.5;
    for (int k = kc + 2; k <= N - kc - 2; k++) H[k].re = 0.0;
    for (int k = 0; k < N; k++) H[k].im = 0.0;
}

void InverseDft(const Complex* H, Complex* h, int N, int M)
{
    // Holds only rows n = 0..M, N entries each, indexed n*N + k.
    std::vector<Complex> W(static_cast<std::size_t>(N) * (M + 1));
    const double pi = std::acos(-1.0);
    const double step = (2.0 * pi) / N;
    for (int n = 0; n <= M; n++) {
        for (int k = 0; k < N; k++) {
            const double angle = (n * k) * step;
            W[n * N + k] = {std::cos(angle), std::sin(angle)};
        }
    }
    for (int n = 0; n <= M; n++) {
        h[n] = {0.0, 0.0};
        for (int k = 0; k < N; k++) {
            const Complex multi = ComplexMultiply(W[n * N + k], H[k]);
            h[n].re += multi.re;
            h[n].im += multi.im;
        }
        // The 1/N scaling makes this the inverse of an unscaled forward DFT.
        h[n].re = h[n].re / N;
        h[n].im = h[n].im / N;
    }
}

void HammingWindow(Complex* h, int M)
{
    const double pi = std::acos(-1.0);
    for (int i = 0; i <= M; i++) {
        // The divisor is formed as an int, as the weights were tabulated.
        const double angle = (2.0 * pi * (M + i)) / (2 * M);
        h[i].re = (0.54 - 0.46 * std::cos(angle)) * h[i].re;
    }
}
