/*
 * Tests the zorbel spectrum routines, which work through shared variables: the Xr and Xi sample
 * arrays, the bitReverse table, the stages count and pi. The tests build the bit-reversal table,
 * window and transform a test signal, and read line levels in dB. The checks compare against an
 * independent bit reversal, a directly summed DFT, and tones placed exactly on a spectral line.
 * That state persists from one call to the next, so tests that call the lower-level steps set pi
 * and the table themselves first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "classicframe/zorbel/spectrum.h"

namespace {

constexpr double kTs = 0.00390625;
constexpr int kRectangular = 0, kHanning = 1, kHamming = 2, kBlackman = 3, kBartlett = 4;

// The view's start signal: 0.0 + 0.5 sin(2 pi 53 n Ts) + 1.0 sin(2 pi 79 n Ts).
const TestSignal kStart{0.0, 0.5, 1.0, 53.0, 79.0, kTs};

std::vector<double> Levels(const TestSignal& s, int windowType, int N)
{
    TransformSignal(s, windowType, N);
    std::vector<double> levels;
    for (int k = 0; k <= N / 2; k++) levels.push_back(SpectrumLevel(k));
    return levels;
}

// Reverses the lowest `bits` bits as an independent check on the table. With 3 bits, 1 (001)
// becomes 4 (100) and 3 (011) becomes 6 (110).
int Reversed(int i, int bits)
{
    int r = 0;
    for (int b = 0; b < bits; b++) r |= ((i >> b) & 1) << (bits - 1 - b);
    return r;
}

TEST(ZorbelSpectrum, BitReverseTableOfEightPoints)
{
    BuildBitReverseTable(8);
    // Eight points take log2(8) = 3 stages.
    EXPECT_EQ(stages, 3.0);
    const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int i = 0; i < 8; i++) EXPECT_EQ(bitReverse[i], expected[i]) << i;
}

TEST(ZorbelSpectrum, StagesAreExactAndTheTableReversesTheBitsForEverySize)
{
    for (int bits = 1; bits <= 9; bits++) {
        const int N = 1 << bits;
        ASSERT_TRUE(IsTransformSize(N));
        BuildBitReverseTable(N);
        EXPECT_EQ(stages, bits) << N;
        for (int i = 0; i < N; i++) ASSERT_EQ(bitReverse[i], Reversed(i, bits)) << "N " << N << " i " << i;
    }
    // 1024 is rejected along with 0, 1, negatives and non-powers of two.
    for (int N : {0, 1, 3, 6, 100, 1024, -2}) EXPECT_FALSE(IsTransformSize(N)) << N;
}

TEST(ZorbelSpectrum, TwoPointsAreTheSumAndTheDifference)
{
    TransformSignal(kStart, kRectangular, 2);
    pi = std::acos(-1.0);
    const double x0 = SignalSample(kStart, 0);
    const double x1 = SignalSample(kStart, 1);
    EXPECT_EQ(x0, 0.0);
    // One butterfly gives X0 = x0 + x1 and X1 = x0 - x1. x0 is 0 because both sines start at zero
    // and A0 is 0.
    EXPECT_EQ(Xr[0], x0 + x1);
    EXPECT_EQ(Xi[0], 0.0);
    EXPECT_EQ(Xr[1], x0 - x1);
    EXPECT_NEAR(Xi[1], 0.0, 1e-15);
}

// The transform against the defining sum, for every size and window.
TEST(ZorbelSpectrum, FftMatchesTheDirectTransform)
{
    for (int N = 2; N <= 512; N *= 2) {
        for (int window = kRectangular; window <= kBartlett; window++) {
            // The windowed samples in natural order, as the signal display keeps them.
            pi = std::acos(-1.0);
            // With the identity table, the stored and windowed samples stay in time order, so they
            // can feed the direct sum below.
            IdentityBitReverse(N);
            StoreSignal(kStart, N);
            ApplyWindow(window, N);
            const std::vector<double> x(Xr, Xr + N);

            // The transform's result is compared with the direct DFT of the windowed samples
            // captured above.
            TransformSignal(kStart, window, N);
            for (int k = 0; k < N; k++) {
                std::complex<double> X = 0.0;
                for (int n = 0; n < N; n++) X += x[n] * std::polar(1.0, -2.0 * pi * n * k / N);
                // The tolerance grows with N, because rounding builds up over more terms.
                ASSERT_NEAR(Xr[k], X.real(), 1e-11 * N) << "N " << N << " window " << window << " k " << k;
                ASSERT_NEAR(Xi[k], X.imag(), 1e-11 * N) << "N " << N << " window " << window << " k " << k;
            }
        }
    }
}

TEST(ZorbelSpectrum, StartValuesLeakAroundBothTones)
{
    const std::vector<double> levels = Levels(kStart, kRectangular, 64);
    ASSERT_EQ(levels.size(), 33u);  // 0, 4, ..., 128 Hz
    EXPECT_NEAR(levels[20], 29.1, 0.05);  // 80 Hz, next to 79 Hz
    EXPECT_NEAR(levels[13], 23.3, 0.05);  // 52 Hz, next to 53 Hz
    for (int k = 0; k <= 32; k++) {
        // -60 dB is the floor, and every line of the start signal leaks above it.
        EXPECT_GT(levels[k], -60.0) << k;
        if (k != 20) {
            EXPECT_LT(levels[k], levels[20]) << k;
        }
        if (k != 20 && k != 13) {
            EXPECT_LT(levels[k], levels[13]) << k;
        }
    }
}

TEST(ZorbelSpectrum, ToneOnALineReadsItsUnnormalisedLevelAndNothingElse)
{
    struct Case {
        TestSignal signal;
        int N;
        int line;
        double level;
    };
    const Case cases[] = {
        {{0.0, 1.0, 0.0, 52.0, 79.0, kTs}, 64, 13, 20 * std::log10(32.0)},   // 30.1 dB
        {{0.0, 1.0, 0.0, 64.0, 79.0, kTs}, 512, 128, 20 * std::log10(256.0)},  // 48.2 dB, above the graph
        {{0.0, 0.0, 0.5, 52.0, 32.0, kTs}, 16, 2, 20 * std::log10(0.5 * 8)},
        {{0.25, 0.0, 0.0, 52.0, 79.0, kTs}, 64, 0, 20 * std::log10(0.25 * 64)},  // a constant at 0 Hz
        {{0.0, 1.0, 0.0, 204.0, 79.0, kTs}, 64, 13, 20 * std::log10(32.0)},  // 204 Hz folds to 52 Hz
    };
    for (const Case& c : cases) {
        const std::vector<double> levels = Levels(c.signal, kRectangular, c.N);
        for (int k = 0; k <= c.N / 2; k++) {
            if (k == c.line) {
                EXPECT_NEAR(levels[k], c.level, 1e-9) << "N " << c.N << " line " << k;
            } else {
                // Off the tone's line the level must equal the -60 floor exactly.
                EXPECT_EQ(levels[k], -60.0) << "N " << c.N << " line " << k;
            }
        }
    }
}

TEST(ZorbelSpectrum, SilenceLiesExactlyOnTheFloorWithEveryWindow)
{
    for (int window = kRectangular; window <= kBartlett; window++) {
        for (double level : Levels({0.0, 0.0, 0.0, 53.0, 79.0, kTs}, window, 64)) EXPECT_EQ(level, -60.0);
    }
}

// Window weights read off a signal of ones, by time index.
std::vector<double> Weights(int window, int N, bool bitReversed)
{
    // pi and the table are set here, so the weights do not depend on earlier tests.
    pi = std::acos(-1.0);
    if (bitReversed)
        BuildBitReverseTable(N);
    else
        IdentityBitReverse(N);
    for (int i = 0; i < N; i++) {
        Xr[i] = 1.0;
        // Xi is filled with 7 so the check below can confirm that windowing changes only the real
        // part.
        Xi[i] = 7.0;
    }
    ApplyWindow(window, N);
    std::vector<double> w;
    // Reading Xr through the table makes w[i] the weight at time i, whether the samples sit in
    // natural or bit-reversed order.
    for (int i = 0; i < N; i++) w.push_back(Xr[bitReverse[i]]);
    for (int i = 0; i < N; i++) EXPECT_EQ(Xi[i], 7.0) << "windows leave Xi alone";
    return w;
}

TEST(ZorbelSpectrum, PeriodicWindowsAtTheirEndsAndMiddle)
{
    struct Case {
        int window;
        double first, middle, last;  // w(0), w(N/2), w(N-1) for N = 64
    };
    // cos(2 pi 63/64) gives the weight at the last sample, i = 63, of a 64-point periodic window.
    const double c63 = std::cos(2.0 * std::acos(-1.0) * 63 / 64);
    const Case cases[] = {
        {kRectangular, 1.0, 1.0, 1.0},
        {kHanning, 0.0, 1.0, (1 - c63) * 0.5},
        {kHamming, 0.08, 1.0, 0.54 - c63 * 0.46},
        {kBlackman, 0.0, 1.0, 0.42 - c63 * 0.5 + std::cos(2.0 * (2.0 * std::acos(-1.0) * 63 / 64)) * 0.08},
        {kBartlett, 0.0, 1.0, 2.0 / 64},
    };
    for (const Case& c : cases) {
        for (bool bitReversed : {false, true}) {
            const std::vector<double> w = Weights(c.window, 64, bitReversed);
            EXPECT_NEAR(w[0], c.first, 1e-15) << "window " << c.window;
            EXPECT_NEAR(w[32], c.middle, 1e-15) << "window " << c.window;
            EXPECT_NEAR(w[63], c.last, 1e-15) << "window " << c.window;
            // Periodic windows satisfy w(i) = w(N - i), not w(i) = w(N - 1 - i).
            for (int i = 1; i < 32; i++) EXPECT_NEAR(w[i], w[64 - i], 1e-15) << "periodic symmetry, i " << i;
        }
    }
    // Bartlett at N = 8 is 2i/N up to 1 at i = 4, then falls back without reaching 0 at i = 7.
    EXPECT_EQ(Weights(kBartlett, 8, true), (std::vector<double>{0.0, 0.25, 0.5, 0.75, 1.0, 0.75, 0.5, 0.25}));
}

TEST(ZorbelSpectrum, EntriesBeyondNAreLeftAsTheyWere)
{
    BuildBitReverseTable(512);
    TransformSignal(kStart, kRectangular, 8);
    // An 8-point transform rewrites only entries 0..7, so entry 8 keeps its 512-point value of 32.
    EXPECT_EQ(bitReverse[8], 32);  // from the 512-point table
    EXPECT_EQ(bitReverse[511], 511);
    EXPECT_EQ(stages, 3.0);
    // The transform also leaves stages at 3 and pi at acos(-1).
    EXPECT_EQ(pi, std::acos(-1.0));
}

}  // namespace
