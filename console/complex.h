#pragma once

// A complex sample: real part first, then imaginary part. No operators on
// purpose: every sum is written out component by component where it is used,
// so the order of the floating-point operations stays visible.
struct Complex {
    double re;
    double im;
};

// (a.re*b.re - a.im*b.im, a.re*b.im + a.im*b.re), in that order of terms.
Complex ComplexMultiply(Complex a, Complex b);
