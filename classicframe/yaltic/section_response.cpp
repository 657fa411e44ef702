#include "classicframe/yaltic/section_response.h"

#include <cmath>

SectionTerms EvaluateSection(double f, const double a[3], const double b[3], double pi)
{
    const double T = kResponseSamplingPeriod;
    // Multiplied in this order: (2.0 * pi) * f, then by T.
    const double omega = 2.0 * pi * f;
    const double theta1 = omega * T;
    const double theta2 = (2.0 * omega) * T;
    SectionTerms t;
    t.Dre = 1.0 - b[1] * cos(theta1) - b[2] * cos(theta2);
    t.Dim = b[1] * sin(theta1) + b[2] * sin(theta2);
    t.Nre = a[0] + a[1] * cos(theta1) + a[2] * cos(theta2);
    t.Nim = a[1] * sin(theta1) + a[2] * sin(theta2);
    return t;
}

double GainInDb(const SectionTerms& t)
{
    const double magnitude =
        sqrt((pow(t.Nre, 2.0) + pow(t.Nim, 2.0)) / (pow(t.Dre, 2.0) + pow(t.Dim, 2.0)));
    double gain = 20 * log10(magnitude);
    if (gain < kGainFloor) gain = kGainFloor;
    return gain;
}

double PhaseInRadians(const SectionTerms& t, double pi)
{
    // Q and -P are the real and imaginary parts of N times the conjugate of D.
    const double P = t.Dre * t.Nim + t.Dim * t.Nre;
    const double Q = t.Dre * t.Nre - t.Dim * t.Nim;
    double phase = -atan(P / Q);
    if (Q < 0) phase = phase - pi;
    return phase;
}

double SectionStep(double v[3], const double a[3], const double b[3], double x)
{
    v[0] = x;
    for (int j = 1; j <= 2; j++) v[0] = b[j] * v[j] + v[0];
    double y = 0.0;
    for (int j = 0; j <= 2; j++) y = a[j] * v[j] + y;
    v[2] = v[1];
    v[1] = v[0];
    return y;
}

double TimeResponseInput(int inputType, int n, double sineFreq, double Ts, double pi)
{
    switch (inputType) {
    case 0: return n == 0 ? 1.0 : 0.0;
    case 1: return 1.0;
    // The angle multiplied left to right: 2.0 * pi, the frequency, n, Ts.
    case 2: return sin(2.0 * pi * sineFreq * n * Ts) * 1.0;
    default: return 0.0;
    }
}

bool IsUnstable(double b1, double b2)
{
    return -b1 + 1.0 <= b2 || b1 + 1.0 <= b2 || b2 <= -1.0;
}
