// The section's arithmetic alone: response terms, gain floor, phase branch,
// one sample through the delay line, and the stability test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "classicframe/yaltic/section_response.h"

namespace {

const double kA[3] = {0.049283, 0.098566, 0.049283};
const double kB[3] = {0.0, 1.2813, -0.47844};
const double kPi = std::acos(-1.0);

TEST(SectionResponse, GainIsFlooredAtMinus120Db)
{
    // The numerator's double zero lies at 15000.015 Hz: about -255 dB at 15 kHz.
    const SectionTerms at15k = EvaluateSection(15000.0, kA, kB, kPi);
    const double raw = 20 * std::log10(std::sqrt((at15k.Nre * at15k.Nre + at15k.Nim * at15k.Nim) /
                                                 (at15k.Dre * at15k.Dre + at15k.Dim * at15k.Dim)));
    EXPECT_NEAR(raw, -255, 5);
    EXPECT_EQ(GainInDb(at15k), -120.0);

    // About 0 dB at DC: the section's gain there is 0.99996.
    EXPECT_NEAR(GainInDb(EvaluateSection(0.0, kA, kB, kPi)), 20 * std::log10(0.99996), 1e-5);
}

TEST(SectionResponse, DegenerateQuotients)
{
    struct Case {
        SectionTerms terms;
        double gain;  // NaN: not a number
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {{1.0, 0.0, 0.0, 0.0}, -120.0},            // zero magnitude: -inf dB meets the floor
        {{0.0, 0.0, 0.0, 0.0}, nan},               // 0 / 0 passes the floor unchanged
        {{0.0, 0.0, 1.0, 0.0}, std::numeric_limits<double>::infinity()},  // a pole on the frequency
        {{1.0, 0.0, 1e-3, 0.0}, 20 * std::log10(1e-3)},
    };
    for (const Case& c : cases) {
        const double gain = GainInDb(c.terms);
        if (std::isnan(c.gain))
            EXPECT_TRUE(std::isnan(gain));
        else
            EXPECT_EQ(gain, c.gain);
    }
}

TEST(SectionResponse, PhaseTakesTheLowerBranchWhereQIsNegative)
{
    struct Case {
        double f, phase, tolerance;
    };
    const Case cases[] = {
        {2000.0, -1.2, 0.1},        // Q still positive
        {3000.0, -1.842, 0.0005},   // Q negative: -atan(P/Q) = +1.300, less pi
        {15000.0, -3.14159, 0.00001},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PhaseInRadians(EvaluateSection(c.f, kA, kB, kPi), kPi), c.phase, c.tolerance) << c.f;
    }
    const double at0 = PhaseInRadians(EvaluateSection(0.0, kA, kB, kPi), kPi);
    EXPECT_EQ(at0, 0.0);
    EXPECT_TRUE(std::signbit(at0)) << "-atan(+0) is -0";
}

TEST(SectionResponse, PhaseOfDegenerateTerms)
{
    // P = Q = 0 (a numerator zero on the frequency): no phase at all.
    EXPECT_TRUE(std::isnan(PhaseInRadians({1.0, 0.0, 0.0, 0.0}, kPi)));
    // Q = 0 gets no correction: +-pi/2 by the sign of the infinite quotient.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(PhaseInRadians({1.0, 0.0, 0.0, 1.0}, kPi), -std::atan(inf));
    EXPECT_EQ(PhaseInRadians({1.0, 0.0, 0.0, -1.0}, kPi), std::atan(inf));
}

TEST(SectionResponse, ResponseRepeatsEvery30kHz)
{
    for (double f : {-60000.0, -30000.0, 30000.0, 60000.0})
        EXPECT_GT(GainInDb(EvaluateSection(f, kA, kB, kPi)), -0.01) << f;
    for (double f : {-45000.0, -15000.0, 45000.0})
        EXPECT_EQ(GainInDb(EvaluateSection(f, kA, kB, kPi)), -120.0) << f;
}

TEST(SectionStep, ImpulseRunsThroughTheDelayLine)
{
    double a[3] = {1.0, 0.0, 0.0};
    double b[3] = {99.0, 0.5, 0.25};  // b[0] is never read
    double v[3] = {};
    EXPECT_EQ(SectionStep(v, a, b, 1.0), 1.0);
    EXPECT_EQ(SectionStep(v, a, b, 0.0), 0.5);
    EXPECT_EQ(SectionStep(v, a, b, 0.0), 0.5 * 0.5 + 0.25);
    EXPECT_EQ(v[1], 0.5);
    EXPECT_EQ(v[2], 0.5);
}

TEST(SectionStep, StepSettlesAtTheDcGain)
{
    double v[3] = {};
    double y = 0.0;
    for (int n = 0; n <= 390; n++) y = SectionStep(v, kA, kB, 1.0);
    EXPECT_NEAR(y, 0.99996, 5e-6);
}

TEST(TimeResponseInput, ImpulseStepAndSine)
{
    const double Ts = 1.0 / 30000;
    EXPECT_EQ(TimeResponseInput(0, 0, 2000.0, Ts, kPi), 1.0);
    EXPECT_EQ(TimeResponseInput(0, 1, 2000.0, Ts, kPi), 0.0);
    EXPECT_EQ(TimeResponseInput(1, 390, 2000.0, Ts, kPi), 1.0);
    EXPECT_EQ(TimeResponseInput(2, 0, 2000.0, Ts, kPi), 0.0);
    EXPECT_NEAR(TimeResponseInput(2, 4, 2000.0, Ts, kPi), std::sin(8 * kPi / 15), 1e-15);
    EXPECT_EQ(TimeResponseInput(7, 0, 2000.0, Ts, kPi), 0.0);
}

TEST(Stability, TheTriangleOfStablePairsIsOpen)
{
    struct Case {
        double b1, b2;
        bool unstable;
    };
    const Case cases[] = {
        {1.2813, -0.47844, false},  // the defaults
        {1.5, -0.4, true},          // 1 - 1.5 <= -0.4
        {-1.5, -0.4, true},         // -1.5 + 1 <= -0.4
        {0.0, -1.0, true},          // b2 on the lower edge
        {0.0, 1.0, true},           // the apex: the edge counts
        {0.0, -0.999, false},
        {0.0, 0.999, false},
        {1.0, 0.0, true},           // on the right edge
        {0.999, 0.0, false},
        {-1.0, 0.0, true},
        {5.0, 0.0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsUnstable(c.b1, c.b2), c.unstable) << c.b1 << ", " << c.b2;
}

}  // namespace
