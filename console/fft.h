#pragma once

#include "complex.h"

// Radix-2 decimation-in-frequency FFT for N = 2..512 points (a power of two;
// nothing else is checked). The tables are built once by the constructor;
// Transform works in place and allocates nothing.
class Fft {
public:
    explicit Fft(int pointCount);

    // X(k) = sum_n x(n) * e^(-j*2*pi*n*k/N), natural order, unscaled.
    void Transform(Complex* x);
    // out[0] = a + b, out[1] = (a - b) * twiddle[k].
    void Butterfly(Complex a, Complex b, Complex* out, int k);
    Complex ComplexMultiply(Complex a, Complex b);
    // Periodic Hanning weights (1 - cos(2*pi*i/N)) * 0.5 on the real parts.
    void HanningWindow(Complex* x);

    const Complex* Twiddles() const { return m_twiddle; }
    const int* BitReverseTable() const { return m_bitReverse; }

private:
    Complex m_twiddle[512];
    int m_bitReverse[512];
    int m_pointCount;
    double m_stages;  // log N / log 2, compared as a double
    double m_pi;
};
