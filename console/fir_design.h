#pragma once

#include "complex.h"

// Zero-phase FIR design by frequency sampling. The filter has 2M+1 taps
// h(-M)..h(M) with h(-n) = h(n); only the causal half h(0)..h(M) is computed.
// Bin k of the N-point grid stands for the frequency k*fs/N.

// Two pass bands at bins 16..33 and 67..84 (edges 15, 34, 66, 85 at 0.5),
// zero elsewhere. The bins are fixed and do not follow N. Needs N >= 86.
void SetBandPassResponse(Complex* H, int N);

// Symmetric low-pass: 1.0 at bins 0..kc and N-kc..N-1, 0.5 at kc+1 and
// N-kc-1, zero between. Needs N >= 2*kc + 3.
void SetLowPassResponse(Complex* H, int N, int kc);

// h(n) = (1/N) * sum_k H(k) * e^(+j*2*pi*n*k/N) for n = 0..M.
void InverseDft(const Complex* H, Complex* h, int N, int M);

// Symmetric Hamming window of length 2M+1 centred on h(0), applied to the
// real parts of the stored half: 1.0 at i = 0 down to 0.08 at i = M. Needs M >= 1.
void HammingWindow(Complex* h, int M);
