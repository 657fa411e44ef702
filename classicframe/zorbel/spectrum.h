#pragma once

// Spectrum analysis of the three-term test signal
//     x(i) = A0 + A1 sin(2 pi f1 i Ts) + A2 sin(2 pi f2 i Ts),  i = 0 .. N-1,
// by a radix-2 FFT with one of five periodic windows. Frequencies are in Hz,
// Ts in seconds; N is one of the nine powers of two from 2 to 512.
//
// These are the view's computing members written as free functions over the
// program-wide working set below; the view forwards N and its parameters.
// Samples are addressed through bitReverse: a window's weight for time index i
// always lands on time sample i, whether the samples are stored in
// bit-reversed order (spectrum) or in natural order (signal display, which
// sets bitReverse to the identity).

constexpr int kMaxPoints = 512;

extern double pi;                  // acos(-1.0), set at the start of each computation
extern double stages;              // log N / log 2: butterfly stages of the last table built
extern double Xr[kMaxPoints];      // samples, then the spectrum's real parts, in place
extern double Xi[kMaxPoints];      // imaginary parts
extern int bitReverse[kMaxPoints];  // array position of time sample i, entries 0..N-1

// True for the transform sizes the arrays hold: 2, 4, 8, ..., 512.
bool IsTransformSize(int N);

struct TestSignal {
    double A0, A1, A2;  // constant term and the two amplitudes
    double f1, f2;      // Hz
    double Ts;          // s
};

// x(i), summed in place from A0: plus A1 times the first sine, then plus A2
// times the second. Each sine argument is ((2.0 * pi) * f) * i, then * Ts.
double SignalSample(const TestSignal& s, int i);
// Xr[bitReverse[i]] = x(i) for i = 0 .. N-1; Xi is not touched.
void StoreSignal(const TestSignal& s, int N);

void BuildBitReverseTable(int N);
void IdentityBitReverse(int N);

// Multiply sample i by w(i) in place, with theta(i) = ((2.0 * pi) * i) / N.
void HanningWindow(int N);   // (1 - cos theta) * 0.5
void HammingWindow(int N);   // 0.54 - cos theta * 0.46
void BlackmanWindow(int N);  // (0.42 - cos theta * 0.5) + cos(2.0 * theta) * 0.08
void BartlettWindow(int N);  // periodic triangle: 0 at i = 0, 1 at N/2
// windowType 1 Hanning, 2 Hamming, 3 Blackman, 4 Bartlett; any other: none.
void ApplyWindow(int windowType, int N);

// In-place forward transform of Xr, Xi (input in bit-reversed order, output
// X(k) at index k), unscaled: X(k) = sum x(n) e^(-j 2 pi n k / N).
void Fft(int N);

// The whole transform of the test signal: pi, the table, the samples in
// bit-reversed order with Xi = 0, the window, the FFT.
void TransformSignal(const TestSignal& s, int windowType, int N);

// Level of line k of the last transform in dB: 20 log10 |X(k)|, unnormalised,
// with a floor at -60 dB (which also catches a zero magnitude).
double SpectrumLevel(int k);
