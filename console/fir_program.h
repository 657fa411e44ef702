#pragma once

#include <functional>
#include <vector>

#include "complex.h"

enum class FirWindow { None, Hamming };

// One design: the desired response laid on an N-bin grid by `setResponse`,
// its inverse DFT for h(0)..h(M), then the optional window. Returns h.
std::vector<Complex> DesignFir(int N, int M, const std::function<void(Complex* H)>& setResponse,
                               FirWindow window);

// Prints "|H(%5d)| = %f \n" for 0, 50, ..., 15000 Hz: the zero-phase amplitude
// h(0) + sum 2*h(i)*cos(2*pi*f*i*Ts) of the symmetric filter, in dB, no floor.
void PrintGainTable(const Complex* h, int M, double Ts);
