/*
 * Computes the complex product with its terms in the declared order.
 */
#include "complex.h"

Complex ComplexMultiply(Complex a, Complex b)
{
    Complex c;
    c.re = a.re * b.re - a.im * b.im;
    c.im = a.re * b.im + a.im * b.re;
    return c;
}
