/*
 * Checks the FIR design helpers one at a time: complex products, the two ideal frequency responses
 * written into 150-bin arrays, the inverse DFT that turns a response into coefficients, and the
 * Hamming weights applied to them. DesignFir ties these together: a callback fills the response,
 * and it returns M + 1 coefficients whose imaginary parts are expected to be zero. The low-pass
 * table here is the same one the cabrel program prints.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "fir_design.h"
#include "fir_program.h"

namespace {

struct ProductCase {
    Complex a, b, expected;
};

TEST(ComplexMultiplyTest, FormsBothPartsInOrder)
{
    // The second case traced: (2 + 3i)(4 - 5i) = 8 - 10i + 12i + 15 = 23 + 2i. The first checks
    // that i·i = -1.
    const ProductCase cases[] = {
        {{0, 1}, {0, 1}, {-1, 0}},
        {{2, 3}, {4, -5}, {23, 2}},
    };
    for (const auto& c : cases) {
        const Complex p = ComplexMultiply(c.a, c.b);
        EXPECT_EQ(p.re, c.expected.re);
        EXPECT_EQ(p.im, c.expected.im);
    }
}

TEST(SetLowPassResponseTest, SymmetricBandWithHalfEdges)
{
    // Filling every bin with 9 + 9i shows that the call overwrites all 150 bins, imaginary parts
    // included.
    std::vector<Complex> H(150, Complex{9, 9});
    SetLowPassResponse(H.data(), 150, 25);
    for (int k = 0; k < 150; k++) {
        // With 150 bins and cutoff 25, bins 0..25 and their mirrors 125..149 pass at 1, and 26 and
        // 124 get half gain.
        const double expected = (k <= 25 || k >= 125) ? 1.0 : (k == 26 || k == 124) ? 0.5 : 0.0;
        EXPECT_EQ(H[k].re, expected) << "bin " << k;
        EXPECT_EQ(H[k].im, 0.0) << "bin " << k;
        if (k > 0) {
            EXPECT_EQ(H[k].re, H[150 - k].re) << "bin " << k;
        }
    }
}

TEST(SetBandPassResponseTest, FixedBinsMirroredAboutFifty)
{
    std::vector<Complex> H(150, Complex{9, 9});
    SetBandPassResponse(H.data(), 150);
    for (int k = 0; k < 150; k++) {
        const bool pass = (k >= 16 && k <= 33) || (k >= 67 && k <= 84);
        const bool edge = k == 15 || k == 34 || k == 66 || k == 85;
        EXPECT_EQ(H[k].re, pass ? 1.0 : edge ? 0.5 : 0.0) << "bin " << k;
        EXPECT_EQ(H[k].im, 0.0) << "bin " << k;
        // The band is mirrored about bin 50, so H[k] equals H[100 - k]: 16 pairs with 84, and edge
        // 15 pairs with edge 85.
        if (k <= 100) {
            EXPECT_EQ(H[k].re, H[100 - k].re) << "bin " << k;
        }
    }
}

TEST(InverseDftTest, LowPassGivesTheSeventeenCoefficients)
{
    const double expected[17] = {0.346667,  0.282046,  0.130614,  -0.013281, -0.074412, -0.047137,
                                 0.013124,  0.043954,  0.025755,  -0.012865, -0.031192, -0.015729,
                                 0.012509,  0.023872,  0.009818,  -0.012060, -0.018939};
    const auto h = DesignFir(150, 16, [](Complex* H) { SetLowPassResponse(H, 150, 25); }, FirWindow::None);
    ASSERT_EQ(h.size(), 17u);
    // h[0] is the mean of the response: 51 bins at 1 plus two at 0.5 sum to 52, and 52 / 150 =
    // 0.346667.
    EXPECT_NEAR(h[0].re, 52.0 / 150.0, 1e-15);
    for (int n = 0; n <= 16; n++) {
        EXPECT_NEAR(h[n].re, expected[n], 5e-7) << "n = " << n;
        EXPECT_NEAR(h[n].im, 0.0, 1e-15) << "n = " << n;
    }
}

TEST(InverseDftTest, FlatResponseGivesAnImpulse)
{
    std::vector<Complex> H(150, Complex{1, 0});
    std::vector<Complex> h(33);
    // With every bin at 1, n = 0 sums to 150 / 150 = 1, while for any other n the 150 roots of
    // unity cancel to zero.
    InverseDft(H.data(), h.data(), 150, 32);
    EXPECT_NEAR(h[0].re, 1.0, 1e-15);
    EXPECT_NEAR(h[0].im, 0.0, 1e-15);
    for (int n = 1; n <= 32; n++) {
        EXPECT_NEAR(h[n].re, 0.0, 1e-13) << "n = " << n;
        EXPECT_NEAR(h[n].im, 0.0, 1e-13) << "n = " << n;
    }
}

TEST(HammingWindowTest, WeightsFallFromOneToPointZeroEight)
{
    const int M = 16;
    std::vector<Complex> h(M + 1, Complex{1.0, 0.25});
    HammingWindow(h.data(), M);
    const double pi = std::acos(-1.0);
    EXPECT_EQ(h[0].re, 1.0);
    EXPECT_NEAR(h[M].re, 0.08, 1e-15);
    for (int i = 0; i <= M; i++) {
        // The weights are one-sided: 0.54 + 0.46 = 1 at i = 0, falling to 0.54 - 0.46 = 0.08 at i
        // = M.
        EXPECT_NEAR(h[i].re, 0.54 + 0.46 * std::cos(pi * i / M), 1e-15) << "i = " << i;
        EXPECT_EQ(h[i].im, 0.25) << "imaginary parts stay untouched";
    }
}

}  // namespace
