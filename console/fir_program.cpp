/*
 * Runs one frequency-sampling design and prints its amplitude response. DesignFir owns the
 * response and tap buffers: it lets the callback fill the N bins, then inverts them and optionally
 * applies the window.
 */
#include "fir_program.h"

#include <cmath>
#include <cstdio>

#include "fir_design.h"

std::vector<Complex> DesignFir(int N, int M, const std::function<void(Complex* H)>& setResponse,
                               FirWindow window)
{
    std::vector<Complex> h(M + 1);
    std::vector<Complex> H(N);
    setResponse(H.data());
    InverseDft(H.data(), h.data(), N, M);
    if (window == FirWindow::Hamming) HammingWindow(h.data(), M);
    return h;
}

void PrintGainTable(const Complex* h, int M, double Ts)
{
    const double pi = std::acos(-1.0);
    for (int f = 0; f <= 15000; f += 50) {
        const double omega = (2.0 * pi) * f;
        double A = h[0].re;
        for (int i = 1; i <= M; i++) {
            // Each stored h(i) also stands for h(-i), hence the factor 2 on every cosine term.
            A = std::cos((i * omega) * Ts) * (2.0 * h[i].re) + A;
        }
        // sqrt(A*A) is |A|; an A of exactly zero prints -inf dB.
        const double gain = 20.0 * std::log10(std::sqrt(A * A));
        std::printf("|H(%5d)| = %f \n", f, gain);
    }
}
