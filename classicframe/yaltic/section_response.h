#pragma once

// One second-order recursive section in direct form II:
//   v(n) = x(n) + b1 v(n-1) + b2 v(n-2)
//   y(n) = a0 v(n) + a1 v(n-1) + a2 v(n-2)
// so H(z) = (a0 + a1 z^-1 + a2 z^-2) / (1 - b1 z^-1 - b2 z^-2): the feedback
// coefficients enter the denominator with a minus sign. Coefficient arrays
// are a[0..2] and b[0..2]; b[0] is never read.
//
// Every formula keeps its order of operations: the plotted pixels depend on
// the last bit of each double.

// Sampling period of the frequency responses, in seconds: this literal, not
// 1/30000. The evaluated response repeats every 1/3.33333e-05 = 30000.03 Hz.
constexpr double kResponseSamplingPeriod = 3.33333e-05;

// Gains below this floor, in dB, are drawn at the floor.
constexpr double kGainFloor = -120.0;

// Real and imaginary parts of numerator and denominator at one frequency.
// Nim is the numerator's imaginary part with its sign reversed.
struct SectionTerms {
    double Dre, Dim, Nre, Nim;
};

// The terms at f Hz; pi is acos(-1.0), taken once by the caller.
SectionTerms EvaluateSection(double f, const double a[3], const double b[3], double pi);

// 20 log10 |H|, floored at -120 dB by a strict "less than": -inf (a zero
// magnitude) becomes -120, NaN passes unchanged.
double GainInDb(const SectionTerms& t);

// -atan(P / Q), less pi where Q < 0: within -3pi/2 .. pi/2. Q = 0 gets no
// correction; P = Q = 0 gives NaN.
double PhaseInRadians(const SectionTerms& t, double pi);

// One sample through the section: shifts the delay line v[0..2] (v(n),
// v(n-1), v(n-2)) and returns y(n).
double SectionStep(double v[3], const double a[3], const double b[3], double x);

// Input sample n of the time response: inputType 0 unit impulse, 1 unit
// step, 2 sine of sineFreq Hz sampled every Ts seconds; any other type 0.0.
double TimeResponseInput(int inputType, int n, double sineFreq, double Ts, double pi);

// The stability test of the feedback pair: true when (b1, b2) lies outside
// the open triangle |b2| < 1, |b1| < 1 - b2; a pair on its edge is unstable.
bool IsUnstable(double b1, double b2);
