/*
 * Precomputes twiddles and the bit-reversal permutation, then transforms in place by decimation in
 * frequency. Transform runs one butterfly stage per bit of N, halving the span while doubling the
 * blocks. Its output comes out in bit-reversed order and is finally reordered by swapping each
 * index with its partner once.
 */
#include "fft.h"

#include <cmath>

Fft::Fft(int pointCount)
{
    m_pointCount = pointCount;
    m_pi = std::acos(-1.0);
    const int N = m_pointCount;
    const double step = (-2.0 * m_pi) / N;
    for (int i = 0; i < N; i++) {
        // W^i = e^(-j*2*pi*i/N); Butterfly only ever indexes i < N/2.
        m_twiddle[i] = {std::cos(i * step), std::sin(i * step)};
    }
    m_stages = std::log(N) / std::log(2.0);
    m_bitReverse[0] = 0;
    int c = 1;
    // Each pass doubles the table: for N = 8, c = 1 gives [0,4], c = 2 adds 2 and 6, and c = 4
    // adds 1, 5, 3 and 7.
    for (int s = 0; s < m_stages; s++) {
        for (int j = 0; j < c; j++) {
            m_bitReverse[c + j] = m_bitReverse[j] + N / (2 * c);
        }
        c = 2 * c;
    }
}

void Fft::Transform(Complex* x)
{
    const int N = m_pointCount;
    int half = N / 2;
    int blocks = 1;
    Complex out[2];
    for (int stage = 0; stage < m_stages; stage++) {
        int base = 0;
        for (int b = 0; b < blocks; b++) {
            for (int j = 0; j < half; j++) {
                const int p = base + j;
                const int q = p + half;
                // The twiddle index is j*blocks: the first stage uses W^0..W^(N/2-1), the last
                // only W^0.
                Butterfly(x[p], x[q], out, j * blocks);
                x[p] = out[0];
                x[q] = out[1];
            }
            base += 2 * half;
        }
        half = half / 2;
        blocks = 2 * blocks;
    }
    for (int i = 0; i < N; i++) {
        // Swapping only toward the larger partner exchanges each pair once; indices equal to their
        // reverse stay put.
        if (m_bitReverse[i] > i) {
            const Complex buffer = x[i];
            x[i] = x[m_bitReverse[i]];
            x[m_bitReverse[i]] = buffer;
        }
    }
}

void Fft::Butterfly(Complex a, Complex b, Complex* out, int k)
{
    out[0] = {a.re + b.re, a.im + b.im};
    const Complex d = {a.re - b.re, a.im - b.im};
    out[1] = ComplexMultiply(d, m_twiddle[k]);
}

Complex Fft::ComplexMultiply(Complex a, Complex b)
{
    return ::ComplexMultiply(a, b);
}

void Fft::HanningWindow(Complex* x)
{
    const double step = (2.0 * m_pi) / m_pointCount;
    for (int i = 0; i < m_pointCount; i++) {
        // The weight is 0 at i = 0 and 1 at i = N/2; imaginary parts are left untouched.
        x[i].re = (1 - std::cos(i * step)) * 0.5 * x[i].re;
    }
}
