/*
 * Checks the FIR design routine through the arrays it leaves behind. Each test runs DesignFilter
 * with a filter type, a window type and a half order, then reads Hr, Hi, hr and hi as the call
 * left them. Nothing resets those arrays between calls. So tests that compare two designs copy the
 * first result before the second call overwrites it. Values are compared exactly after rounding to
 * six decimals, complements are checked against each other, and BesselI0 is also checked on its
 * own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "classicframe/pendrel/fir_design.h"

namespace {

// These codes go straight to DesignFilter; the values 7 and 5 in the last test are outside both
// sets.
constexpr int kLowPass = 0, kHighPass = 1, kBandPass = 2, kBandStop = 3;
constexpr int kRectangular = 0, kHamming = 1, kKaiser = 2;

// Runs a design; returns the Bessel slot as the view would keep it.
double Design(int filterType, int windowType, int halfOrder, double alpha = 6.5)
{
    // Starts at zero, so a design that never writes the slot returns 0, as the rectangular case in
    // the Kaiser test expects.
    double bessel = 0.0;
    DesignFilter(nullptr, filterType, windowType, halfOrder, alpha, bessel);
    return bessel;
}

double Rounded6(double v)
{
    // Rounding to six decimals lets a value be compared exactly with its printed form, e.g. 52/150
    // = 0.3466666... becomes 0.346667.
    return std::round(v * 1e6) / 1e6;
}

TEST(FirDesign, DesiredResponsesOnTheFixedBins)
{
    struct Case {
        int filterType;
        int k;
        double expected;
    };
    // Edges sit at bins 26 and 124 for low and high pass, and at 7, 18, 132 and 143 for the band
    // types, each at 0.5; each upper edge is 150 minus a lower one (150 - 26 = 124, 150 - 18 =
    // 132).
    const Case cases[] = {
        {kLowPass, 0, 1.0},    {kLowPass, 25, 1.0},   {kLowPass, 26, 0.5},   {kLowPass, 27, 0.0},
        {kLowPass, 123, 0.0},  {kLowPass, 124, 0.5},  {kLowPass, 125, 1.0},  {kLowPass, 149, 1.0},
        {kHighPass, 0, 0.0},   {kHighPass, 25, 0.0},  {kHighPass, 26, 0.5},  {kHighPass, 27, 1.0},
        {kHighPass, 123, 1.0}, {kHighPass, 124, 0.5}, {kHighPass, 125, 0.0}, {kHighPass, 149, 0.0},
        {kBandPass, 6, 0.0},   {kBandPass, 7, 0.5},   {kBandPass, 8, 1.0},   {kBandPass, 17, 1.0},
        {kBandPass, 18, 0.5},  {kBandPass, 19, 0.0},  {kBandPass, 131, 0.0}, {kBandPass, 132, 0.5},
        {kBandPass, 133, 1.0}, {kBandPass, 142, 1.0}, {kBandPass, 143, 0.5}, {kBandPass, 144, 0.0},
        {kBandStop, 6, 1.0},   {kBandStop, 7, 0.5},   {kBandStop, 8, 0.0},   {kBandStop, 18, 0.5},
        {kBandStop, 19, 1.0},  {kBandStop, 133, 0.0}, {kBandStop, 143, 0.5}, {kBandStop, 149, 1.0},
    };
    for (const Case& c : cases) {
        Design(c.filterType, kRectangular, 16);
        EXPECT_EQ(Hr[c.k], c.expected) << "type " << c.filterType << " bin " << c.k;
        for (int k = 0; k < 150; ++k) ASSERT_EQ(Hi[k], 0.0);
        // Starts at 1 because bin 0 would pair with bin 150, which is outside the 150 bins.
        for (int k = 1; k < 150; ++k) ASSERT_EQ(Hr[k], Hr[150 - k]) << "symmetric at " << k;
    }
}

TEST(FirDesign, DefaultLowPassCoefficients)
{
    Design(kLowPass, kRectangular, 16);
    // The centre coefficient is the mean of Hr: 51 bins at 1.0 (0..25 and 125..149) plus two at
    // 0.5 make 52, divided by 150 bins.
    EXPECT_NEAR(hr[0], 52.0 / 150.0, 1e-15);
    EXPECT_EQ(Rounded6(hr[0]), 0.346667);
    EXPECT_EQ(Rounded6(hr[1]), 0.282046);
    EXPECT_EQ(Rounded6(hr[2]), 0.130614);
    EXPECT_EQ(Rounded6(hr[3]), -0.013281);
    for (int n = 0; n <= 16; ++n) EXPECT_LT(std::fabs(hi[n]), 1e-15) << n;
}

TEST(FirDesign, HighPassIsTheComplementOfTheLowPass)
{
    Design(kLowPass, kRectangular, 16);
    double lowPass[17];
    for (int n = 0; n <= 16; ++n) lowPass[n] = hr[n];
    Design(kHighPass, kRectangular, 16);
    EXPECT_EQ(Rounded6(hr[0]), 0.653333);
    // Each high-pass bin is 1 minus the low-pass bin, so the centre becomes 1 - 52/150 = 98/150
    // and every other coefficient changes sign.
    EXPECT_NEAR(hr[0], 98.0 / 150.0, 1e-15);
    EXPECT_NEAR(hr[0] + lowPass[0], 1.0, 1e-15);
    for (int n = 1; n <= 16; ++n) EXPECT_NEAR(hr[n], -lowPass[n], 1e-15) << n;
}

TEST(FirDesign, BandPassAndItsComplementTheBandStop)
{
    Design(kBandPass, kRectangular, 16);
    EXPECT_EQ(Rounded6(hr[0]), 0.146667);
    EXPECT_EQ(Rounded6(hr[1]), 0.125878);
    EXPECT_EQ(Rounded6(hr[2]), 0.070724);
    double bandPass[17];
    for (int n = 0; n <= 16; ++n) bandPass[n] = hr[n];
    Design(kBandStop, kRectangular, 16);
    EXPECT_EQ(Rounded6(hr[0]), 0.853333);
    // The band pass holds 10 full bins and two halves on each side, 22/150 = 0.146667, so the
    // band-stop centre is 1 - 22/150.
    EXPECT_NEAR(hr[0], 128.0 / 150.0, 1e-15);
    for (int n = 1; n <= 16; ++n) EXPECT_NEAR(hr[n], -bandPass[n], 1e-15) << n;
}

TEST(FirDesign, WindowWeightsAtTheCentreAndTheEnds)
{
    struct Case {
        const char* what;
        int windowType;
        int halfOrder;
        double centreWeight;
        double endWeight;
    };
    const Case cases[] = {
        {"Hamming M = 16", kHamming, 16, 1.0, 0.08},
        {"Hamming M = 1", kHamming, 1, 1.0, 0.08},
        {"Hamming M = 74", kHamming, 74, 1.0, 0.08},
        {"Kaiser M = 16", kKaiser, 16, 1.0, 0.00940797},
        {"Kaiser M = 74", kKaiser, 74, 1.0, 0.00940797},
    };
    for (const Case& c : cases) {
        // The unwindowed design is the reference, so the ratio is the window weight alone; Hamming
        // gives 0.54 - 0.46 = 0.08 at any M, and the Kaiser end weight equals 1 / 106.292858, the
        // Bessel value at alpha 6.5.
        Design(kLowPass, kRectangular, c.halfOrder);
        const double centre = hr[0];
        const double end = hr[c.halfOrder];
        Design(kLowPass, c.windowType, c.halfOrder);
        EXPECT_EQ(hr[0], centre * c.centreWeight) << c.what;  // weight exactly 1
        EXPECT_NEAR(hr[c.halfOrder] / end, c.endWeight, 5e-9) << c.what;
    }
}

TEST(FirDesign, KaiserLeavesTheBesselValueOfAlpha)
{
    // A Kaiser design leaves in the slot the same value that BesselI0 returns for alpha in the
    // next test.
    EXPECT_EQ(Rounded6(Design(kLowPass, kKaiser, 16, 6.5)), 106.292858);
    EXPECT_EQ(Rounded6(Design(kLowPass, kKaiser, 16, 8.99)), 1083.328002);
    EXPECT_EQ(Design(kLowPass, kRectangular, 16), 0.0);  // no window: the slot is not touched
}

TEST(FirDesign, BesselSeriesCutAfterFifteenTerms)
{
    double value = 0.0;
    BesselI0(nullptr, 6.5, value);
    EXPECT_EQ(Rounded6(value), 106.292858);
    BesselI0(nullptr, 8.99, value);
    EXPECT_EQ(Rounded6(value), 1083.328002);  // the full series gives 1083.328004
    BesselI0(nullptr, 0.0, value);
    // At 0 every term after the first is zero, so the sum is exactly 1.
    EXPECT_EQ(value, 1.0);
}

TEST(FirDesign, HalfOrderZeroGivesTheMeanOfTheResponse)
{
    Design(kLowPass, kRectangular, 0);
    // With half order 0 only the centre coefficient is formed, and it is the same mean as in the
    // order-16 design.
    EXPECT_NEAR(hr[0], 52.0 / 150.0, 1e-15);
}

TEST(FirDesign, LargestDesignFillsEveryCoefficient)
{
    // A marker in every element shows any coefficient left untouched; half order 74 gives 75
    // coefficients.
    for (double& h : hr) h = 123.0;
    Design(kLowPass, kKaiser, 74);
    for (int n = 0; n < 75; ++n) EXPECT_NE(hr[n], 123.0) << n;
}

TEST(FirDesign, UnknownTypesKeepThePreviousResponseAndApplyNoWindow)
{
    Design(kHighPass, kRectangular, 16);
    const double highPass1 = hr[1];
    // Type 7 is unknown: Hr bin 0 still holds the high-pass 0.0, and hr[1] keeps its high-pass
    // value.
    Design(7, kRectangular, 16);
    EXPECT_EQ(Hr[0], 0.0);
    EXPECT_EQ(hr[1], highPass1);
    // Window 5 is unknown, so no weight is applied and hr[1] matches the rectangular high pass.
    Design(kHighPass, 5, 16);
    EXPECT_EQ(hr[1], highPass1);
}

}  // namespace
