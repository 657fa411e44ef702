#pragma once

// Linear-phase FIR design by frequency sampling: the desired amplitude on a
// grid of 150 bins (bin k is about 200 k Hz at 30 kHz sampling), its inverse
// DFT for h(0..M), optionally weighted by a Hamming or Kaiser window.
// The taps of the filter of order 2M are h(-M)..h(M) with h(-n) = h(n).
//
// These are the view's design members written as free functions: the view
// forwards its parameters (filter and window type, half order M, Kaiser alpha
// and the slot that keeps the last Bessel value). The device context of the
// repaint is passed along and not used. M must lie within 0..74, and within
// 1..74 with a window; the design dialog keeps typed orders inside that range.

class CDC;

extern double Hr[150];  // desired samples H(k), real parts
extern double Hi[150];  // imaginary parts, always 0
extern double hr[75];   // coefficients h(0..M)
extern double hi[75];   // imaginary residue of the inverse DFT
extern double pi;       // acos(-1.0)

// filterType 0 LPF, 1 HPF, 2 BPF, 3 BEF (other values keep Hr and Hi);
// windowType 1 Hamming, 2 Kaiser (other values: no window).
void DesignFilter(CDC* pDC, int filterType, int windowType, int halfOrder, double kaiserAlpha,
                  double& besselValue);

void SetLowPassResponse(CDC* pDC, int N);
void SetHighPassResponse(CDC* pDC, int N);
void SetBandPassResponse(CDC* pDC, int N);  // N unused: the bins are fixed
void SetBandStopResponse(CDC* pDC, int N);  // N unused
void InverseDft(CDC* pDC, int N, int count);
void HammingWindow(CDC* pDC, int M);
void KaiserWindow(CDC* pDC, int M, double kaiserAlpha, double& besselValue);
// besselValue = I0(x) by the first 15 terms of its power series.
void BesselI0(CDC* pDC, double x, double& besselValue);
