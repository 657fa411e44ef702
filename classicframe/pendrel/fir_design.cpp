/*
 * Frequency-sampling FIR design on shared global arrays. A response setter fills Hr and Hi over
 * 150 bins, InverseDft turns them into h(0..M) in hr and hi, and a window then scales hr in place.
 * DesignFilter runs these steps in that order, and the view's plots read hr afterwards.
 * KaiserWindow leaves I0(alpha) in the caller's besselValue.
 */
#include "classicframe/pendrel/fir_design.h"

#include <cmath>

double Hr[150];
double Hi[150];
double hr[75];
double hi[75];
double pi = acos(-1.0);

void DesignFilter(CDC* pDC, int filterType, int windowType, int halfOrder, double kaiserAlpha,
                  double& besselValue)
{
    switch (filterType) {
    case 0: SetLowPassResponse(pDC, 150); break;
    case 1: SetHighPassResponse(pDC, 150); break;
    case 2: SetBandPassResponse(pDC, 150); break;
    case 3: SetBandStopResponse(pDC, 150); break;
    default: break;
    }
    InverseDft(pDC, 150, halfOrder + 1);
    switch (windowType) {
    case 1: HammingWindow(pDC, halfOrder); break;
    case 2: KaiserWindow(pDC, halfOrder, kaiserAlpha, besselValue); break;
    default: break;
    }
}

void SetLowPassResponse(CDC*, int N)
{
    for (int k = 0; k < N; ++k) Hi[k] = 0.0;
    // Bins 0..25 pass, bins 26 and 124 are half, and 27..123 stop. Bin k equals bin 150 - k, so
    // the inverse DFT comes out real.
    for (int k = 0; k <= 25; ++k) Hr[k] = 1.0;
    Hr[26] = 0.5;
    for (int k = 27; k <= 123; ++k) Hr[k] = 0.0;
    Hr[124] = 0.5;
    for (int k = 125; k < N; ++k) Hr[k] = 1.0;
}

void SetHighPassResponse(CDC*, int N)
{
    for (int k = 0; k < N; ++k) Hi[k] = 0.0;
    for (int k = 0; k <= 25; ++k) Hr[k] = 0.0;
    Hr[26] = 0.5;
    for (int k = 27; k <= 123; ++k) Hr[k] = 1.0;
    Hr[124] = 0.5;
    for (int k = 125; k < N; ++k) Hr[k] = 0.0;
}

namespace {

// Band-pass shape over the fixed 150 bins: pass, edge and stop values given.
void SetBandResponse(double pass, double stop)
{
    for (int k = 0; k < 150; ++k) {
        Hi[k] = 0.0;
        Hr[k] = stop;
    }
    // The pass band 8..17 is mirrored as 133..142 (150 - 17 to 150 - 8), and the edges 7 and 18 as
    // 143 and 132.
    for (int k = 8; k <= 17; ++k) Hr[k] = pass;
    for (int k = 133; k <= 142; ++k) Hr[k] = pass;
    Hr[7] = Hr[18] = Hr[132] = Hr[143] = 0.5;
}

}  // namespace

void SetBandPassResponse(CDC*, int)
{
    SetBandResponse(1.0, 0.0);
}

void SetBandStopResponse(CDC*, int)
{
    SetBandResponse(0.0, 1.0);
}

void InverseDft(CDC*, int N, int count)
{
    for (int n = 0; n < count; ++n) {
        hr[n] = 0;
        hi[n] = 0;
        for (int k = 0; k < N; ++k) {
            // Evaluated left to right: ((2.0 * pi) * n) * k / N.
            const double theta = 2.0 * pi * n * k / N;
            hr[n] += cos(theta) * Hr[k] - sin(theta) * Hi[k];
            // With Hi all zero and Hr mirrored, hi only gathers rounding residue.
            hi[n] += cos(theta) * Hi[k] + sin(theta) * Hr[k];
        }
    }
    for (int n = 0; n < count; ++n) {
        // Normalised by N after all the sums.
        hr[n] /= N;
        hi[n] /= N;
    }
}

void HammingWindow(CDC*, int M)
{
    // The window's centre is at n = 0: there the cosine is cos(pi) = -1, giving weight 1.0, and at
    // n = M it is cos(2 pi), giving 0.08. M = 0 would divide by zero.
    for (int n = 0; n <= M; ++n) hr[n] = (0.54 - 0.46 * cos(2.0 * pi * (M + n) / (2 * M))) * hr[n];
}

void KaiserWindow(CDC* pDC, int M, double kaiserAlpha, double& besselValue)
{
    for (int n = 0; n <= M; ++n) {
        // This reduces to t = -n / M, so n = 0 weighs 1 and n = M weighs 1 / I0(alpha).
        const double t = 1 - 2.0 * (M + n) / (2 * M);
        const double arg = kaiserAlpha * sqrt(1 - pow(t, 2.0));
        BesselI0(pDC, arg, besselValue);
        const double a = besselValue;
        // I0(alpha) is recomputed for every n, and besselValue ends holding it.
        BesselI0(pDC, kaiserAlpha, besselValue);
        const double b = besselValue;
        hr[n] = (a / b) * hr[n];
    }
}

namespace {

// x to the power k >= 0 by repeated squaring, as the standard library's
// integer-exponent power computes it (the last bits differ from pow).
double PowInt(double x, int k)
{
    double z = 1.0;
    // For k = 5 (binary 101), z takes x, then x^4, giving x^5; k = 0 returns 1.
    for (unsigned n = static_cast<unsigned>(k);; x *= x) {
        if (n & 1) z *= x;
        if ((n >>= 1) == 0) return z;
    }
}

}  // namespace

void BesselI0(CDC*, double x, double& besselValue)
{
    besselValue = 1.0;
    double d = 1.0;
    for (int k = 1; k <= 15; ++k) {
        // d becomes k!, so each term is ((x/2)^k / k!)^2.
        d = k * d;
        besselValue += pow(PowInt(x / 2, k) / d, 2.0);
    }
}
