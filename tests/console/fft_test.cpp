/*
 * Checks the Fft class at sizes 8, 16 and 64. It covers the bit-reversal table, Transform in place
 * against known spectra and against the direct DFT sum, and the Hanning window, which scales real
 * parts only.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "fft.h"

namespace {

TEST(FftTest, BitReversalTables)
{
    const Fft eight(8);
    // Each index's bits are read backwards: 1 = 001 becomes 100 = 4, and 3 = 011 becomes 110 = 6.
    const int expected8[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int i = 0; i < 8; i++) EXPECT_EQ(eight.BitReverseTable()[i], expected8[i]) << "i = " << i;

    const Fft sixtyFour(64);
    const int* table = sixtyFour.BitReverseTable();
    // Size 64 uses six bits: 000001 becomes 100000 = 32, and 000011 becomes 110000 = 48.
    EXPECT_EQ(table[1], 32);
    EXPECT_EQ(table[3], 48);
    for (int i = 0; i < 64; i++) EXPECT_EQ(table[table[i]], i) << "the table is its own inverse";
}

TEST(FftTest, ImpulseTransformsToFlatSpectrum)
{
    Fft ft(64);
    Complex x[64] = {};
    x[0] = {1.0, 0.0};
    ft.Transform(x);
    for (int k = 0; k < 64; k++) {
        EXPECT_NEAR(x[k].re, 1.0, 1e-15) << "k = " << k;
        EXPECT_NEAR(x[k].im, 0.0, 1e-15) << "k = " << k;
    }
}

TEST(FftTest, ConstantTransformsToDcOnly)
{
    Fft ft(64);
    Complex x[64];
    for (auto& v : x) v = {1.0, 0.0};
    ft.Transform(x);
    // Transform does no scaling: 64 ones sum to 64 at bin 0.
    EXPECT_NEAR(x[0].re, 64.0, 1e-12);
    EXPECT_NEAR(x[0].im, 0.0, 1e-12);
    for (int k = 1; k < 64; k++) {
        EXPECT_NEAR(x[k].re, 0.0, 1e-12) << "k = " << k;
        EXPECT_NEAR(x[k].im, 0.0, 1e-12) << "k = " << k;
    }
}

TEST(FftTest, TransformMatchesTheDefinition)
{
    Fft ft(16);
    Complex x[16], original[16];
    for (int n = 0; n < 16; n++) original[n] = x[n] = {0.1 * n * n - 1.0, 0.5 - 0.03 * n};
    ft.Transform(x);
    const double pi = std::acos(-1.0);
    for (int k = 0; k < 16; k++) {
        double re = 0, im = 0;
        for (int n = 0; n < 16; n++) {
            // The reference uses the negative exponent e^(-2πink/N), so Transform must use the
            // same sign.
            const double a = -2.0 * pi * n * k / 16;
            re += original[n].re * std::cos(a) - original[n].im * std::sin(a);
            im += original[n].re * std::sin(a) + original[n].im * std::cos(a);
        }
        EXPECT_NEAR(x[k].re, re, 1e-12) << "k = " << k;
        EXPECT_NEAR(x[k].im, im, 1e-12) << "k = " << k;
    }
}

TEST(FftTest, HanningWeightsArePeriodic)
{
    Fft ft(64);
    Complex x[64];
    for (auto& v : x) v = {2.0, 3.0};
    ft.HanningWindow(x);
    EXPECT_EQ(x[0].re, 0.0);
    // The window is periodic, with weight 0.5 - 0.5cos(2πi/64). That gives 0 at i = 0, 1 at i =
    // 32, and 0.5 at i = 16, so 2.0 becomes 1.0 there and x[1] matches x[63].
    EXPECT_NEAR(x[32].re, 2.0, 1e-15);
    EXPECT_NEAR(x[16].re, 1.0, 1e-15);
    EXPECT_NEAR(x[1].re, x[63].re, 1e-15);
    for (const auto& v : x) EXPECT_EQ(v.im, 3.0);
}

}  // namespace
