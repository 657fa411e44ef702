#include "classicframe/zorbel/spectrum.h"

#include <cmath>

double pi = 0.0;
double stages = 0.0;
double Xr[kMaxPoints];
double Xi[kMaxPoints];
int bitReverse[kMaxPoints];

bool IsTransformSize(int N)
{
    return N >= 2 && N <= kMaxPoints && (N & (N - 1)) == 0;
}

double SignalSample(const TestSignal& s, int i)
{
    // Left to right: ((2.0 * pi) * f) * i, then * Ts; the terms added to the
    // running sum one by one. The signal display recomputes these values and
    // must get the same bits.
    double x = s.A0;
    x = s.A1 * sin(2.0 * pi * s.f1 * i * s.Ts) + x;
    x = s.A2 * sin(2.0 * pi * s.f2 * i * s.Ts) + x;
    return x;
}

void StoreSignal(const TestSignal& s, int N)
{
    for (int i = 0; i < N; i++) Xr[bitReverse[i]] = SignalSample(s, i);
}

void BuildBitReverseTable(int N)
{
    stages = log(static_cast<double>(N)) / log(2.0);
    bitReverse[0] = 0;
    int c = 1;
    // Doubling rule: the second half of each prefix is the first half plus N / (2c).
    for (int i = 0; i <= stages - 1; i++) {
        for (int j = 0; j < c; j++) bitReverse[c + j] = bitReverse[j] + N / (2 * c);
        c = 2 * c;
    }
}

void IdentityBitReverse(int N)
{
    for (int i = 0; i < N; i++) bitReverse[i] = i;
}

void HanningWindow(int N)
{
    for (int i = 0; i < N; i++) {
        const double theta = 2.0 * pi * i / N;
        Xr[bitReverse[i]] = (1 - cos(theta)) * 0.5 * Xr[bitReverse[i]];
    }
}

void HammingWindow(int N)
{
    for (int i = 0; i < N; i++) {
        const double theta = 2.0 * pi * i / N;
        Xr[bitReverse[i]] = (0.54 - cos(theta) * 0.46) * Xr[bitReverse[i]];
    }
}

void BlackmanWindow(int N)
{
    for (int i = 0; i < N; i++) {
        const double theta = 2.0 * pi * i / N;
        Xr[bitReverse[i]] = (0.42 - cos(theta) * 0.5 + cos(2.0 * theta) * 0.08) * Xr[bitReverse[i]];
    }
}

void BartlettWindow(int N)
{
    for (int i = 0; i < N; i++) {
        const double w = i < N / 2 ? i * 2.0 / N : 2.0 - i * 2.0 / N;
        Xr[bitReverse[i]] = w * Xr[bitReverse[i]];
    }
}

void ApplyWindow(int windowType, int N)
{
    switch (windowType) {
    case 1: HanningWindow(N); break;
    case 2: HammingWindow(N); break;
    case 3: BlackmanWindow(N); break;
    case 4: BartlettWindow(N); break;
    default: break;
    }
}

void Fft(int N)
{
    double C[kMaxPoints];
    double S[kMaxPoints];
    const double delta = 2.0 * pi / N;
    for (int m = 0; m < N; m++) {
        C[m] = cos(m * delta);
        S[m] = sin(m * delta);
    }
    int c = 1;  // half the butterfly span
    for (int s = 1; s <= stages; s++) {
        const int g = N / (2 * c);  // groups in this stage
        for (int j = 0; j < g; j++) {
            for (int k = 0; k < c; k++) {
                const int p = 2 * c * j + k;
                const int q = (2 * j + 1) * c + k;
                const int t = g * k;
                const int u = N / 2 + g * k;
                // The lower output adds the product taken at u = t + N/2 (the
                // negated factor) instead of subtracting the one at t: the
                // tabulated values differ in their last bits.
                const double ar = Xr[q] * C[t] + Xi[q] * S[t];
                const double ai = Xi[q] * C[t] - Xr[q] * S[t];
                const double br = Xr[q] * C[u] + Xi[q] * S[u];
                const double bi = Xi[q] * C[u] - Xr[q] * S[u];
                Xr[q] = Xr[p] + br;
                Xi[q] = Xi[p] + bi;
                Xr[p] = Xr[p] + ar;
                Xi[p] = Xi[p] + ai;
            }
        }
        c = 2 * c;
    }
}

void TransformSignal(const TestSignal& s, int windowType, int N)
{
    pi = acos(-1.0);
    BuildBitReverseTable(N);
    StoreSignal(s, N);
    for (int i = 0; i < N; i++) Xi[bitReverse[i]] = 0.0;
    ApplyWindow(windowType, N);
    Fft(N);
}

double SpectrumLevel(int k)
{
    const double m = sqrt(Xr[k] * Xr[k] + Xi[k] * Xi[k]);
    double d = log10(m) * 20.0;
    if (d <= -60.0) d = -60.0;  // also log10(0) = -inf
    return d;
}
