// One OnDraw of each frequency-response view, call by call: the frame, its
// labels, pen and font, then every point of the curve.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "dockframe/views/phase_view.h"
#include "dockframe/views/quistal_view.h"
#include "dockframe/views/rud_view.h"
#include "dockframe/views/velmor_view.h"
#include "support/view_records.h"
#include "view_recording.h"

using ::testing::ElementsAreArray;

namespace {

// The frame in three parts, each with its own pen or font: the x axis, the y
// title, the y axis. Then the move-to of the curve's start.
const Records rudXAxis = Concatenated({
    {MetaRectangle{100, 50, 450, 290}, MetaTextOut{230, 320, "Frequency [kHz]"}},
    DottedGrid(1, {96, 295, "0"},
               {{{170, 50}, {170, 290}, {166, 295, "3"}},
                {{240, 50}, {240, 290}, {236, 295, "6"}},
                {{310, 50}, {310, 290}, {306, 295, "9"}},
                {{380, 50}, {380, 290}, {376, 295, "12"}}},
               {446, 295, "15"}),
});

const Records velmorXAxis = Concatenated({
    {MetaRectangle{100, 50, 490, 290}, MetaTextOut{235, 320, "Frequency [kHz]"}},
    DottedGrid(1, {92, 295, "-60"},
               {{{165, 50}, {165, 290}, {157, 295, "-40"}},
                {{230, 50}, {230, 290}, {222, 295, "-20"}},
                {{295, 50}, {295, 290}, {287, 295, "0"}},
                {{360, 50}, {360, 290}, {352, 295, "20"}},
                {{425, 50}, {425, 290}, {417, 295, "40"}}},
               {482, 295, "60"}),
});

Records YTitle(const char* title, int x, int y)
{
    return InFont(2, {18, 0, 900, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x30, "Courie"}, {MetaTextOut{x, y, title}});
}

const Records rudYAxis = DottedGrid(3, {67, 43, "  0"},
                                    {{{100, 130}, {450, 130}, {67, 123, "-10"}},
                                     {{100, 210}, {450, 210}, {67, 203, "-20"}}},
                                    {67, 283, "-30"});

const Records velmorYAxis = DottedGrid(3, {67, 41, "  0"},
                                       {{{100, 130}, {490, 130}, {62, 121, "-10"}},
                                        {{100, 210}, {490, 210}, {62, 201, "-20"}}},
                                       {62, 281, "-30"});

const Records phaseYAxis = DottedGrid(3, {63, 40, "  0"},
                                      {{{100, 130}, {450, 130}, {56, 120, "-0.4"}},
                                       {{100, 210}, {450, 210}, {56, 200, "-0.8"}}},
                                      {56, 280, "-1.2"});

const Records rudFrame =
    Concatenated({rudXAxis, YTitle("Amplitude [dB]", 30, 245), rudYAxis, {MetaMoveTo{100, 50}}});
const Records velmorFrame =
    Concatenated({velmorXAxis, YTitle("Amplitude [dB]", 30, 240), velmorYAxis, {MetaMoveTo{100, 50}}});
// As rud's, but the curve starts at the bottom-left corner.
const Records quistalFrame =
    Concatenated({rudXAxis, YTitle("Amplitude [dB]", 30, 245), rudYAxis, {MetaMoveTo{100, 290}}});
const Records phaseFrame = Concatenated({rudXAxis, YTitle("Phase [rad]", 25, 235), phaseYAxis, {MetaMoveTo{100, 50}}});

std::vector<MetaRecord> Head(const std::vector<MetaRecord>& records, std::size_t count)
{
    return {records.begin(), records.begin() + std::min(count, records.size())};
}

TEST(RudView, DrawsItsFrameThenSixteenPointsFromJustAboveTheCorner)
{
    const auto records = RecordOnDraw<RidoZazu, DuzoVor>();
    EXPECT_THAT(Head(records, rudFrame.size()), ElementsAreArray(rudFrame));
    // The 0 Hz gain lies slightly above 0 dB (1 - 0.9 in double is below 0.1),
    // so the first segment runs from the corner (100, 50) up to (100, 49).
    const std::vector<MetaLineTo> curve = {{100, 49}, {123, 105}, {146, 147}, {170, 173}, {193, 192}, {216, 206},
                                           {240, 217}, {263, 226}, {286, 234}, {310, 239}, {333, 244}, {356, 248},
                                           {380, 251}, {403, 253}, {426, 254}, {450, 254}};
    EXPECT_THAT(LineTos(records, rudFrame.size()), ElementsAreArray(curve));
}

TEST(VelmorView, CurveRepeatsEveryThirtyKilohertzNearZeroDecibels)
{
    const auto records = RecordOnDraw<CvelmorView, CvelmorDoc>();
    EXPECT_THAT(Head(records, velmorFrame.size()), ElementsAreArray(velmorFrame));
    const auto curve = LineTos(records, velmorFrame.size());
    ASSERT_EQ(curve.size(), 49u);  // -60 to +60 kHz in steps of 2.5 kHz
    EXPECT_EQ(curve[0], (MetaLineTo{100, 50}));   // -60 kHz
    EXPECT_EQ(curve[12], (MetaLineTo{197, 50}));  // -30 kHz
    EXPECT_EQ(curve[24], (MetaLineTo{295, 49}));  // 0 Hz
    EXPECT_EQ(curve[36], (MetaLineTo{392, 50}));  // +30 kHz
    EXPECT_EQ(curve[48], (MetaLineTo{490, 50}));  // +60 kHz
}

TEST(QuistalView, CurveRisesFromTheBottomLeftCornerWithoutAPointAtZeroHertz)
{
    const auto records = RecordOnDraw<CquistalView, CquistalDoc>();
    EXPECT_THAT(Head(records, quistalFrame.size()), ElementsAreArray(quistalFrame));
    // At 0 Hz the gain is -infinity dB, which has no device coordinate: no
    // line is drawn for it and the first segment starts at (100, 290).
    const auto curve = LineTos(records, quistalFrame.size());
    ASSERT_EQ(curve.size(), 15u);
    EXPECT_EQ(curve[0], (MetaLineTo{123, 244}));  // 1 kHz
    EXPECT_EQ(curve[9], (MetaLineTo{333, 74}));   // the cut-off, 10 kHz, -3.0103 dB
    EXPECT_EQ(curve[14], (MetaLineTo{450, 50}));  // 15 kHz
    for (const MetaLineTo& point : curve) {
        EXPECT_GE(point.y, 50);
        EXPECT_LE(point.y, 290);
    }
}

TEST(PhaseView, CurveDipsToItsLowestPointAtTwoKilohertz)
{
    const auto records = RecordOnDraw<DedudeRedi, RoruraRuz>();
    EXPECT_THAT(Head(records, phaseFrame.size()), ElementsAreArray(phaseFrame));
    const auto curve = LineTos(records, phaseFrame.size());
    ASSERT_EQ(curve.size(), 16u);
    EXPECT_EQ(curve[0], (MetaLineTo{100, 50}));  // zero length from the frame's corner
    EXPECT_EQ(curve[2], (MetaLineTo{146, 273}));  // -1.1186 rad
    EXPECT_EQ(curve[15], (MetaLineTo{450, 50}));
    const auto lowest = std::max_element(curve.begin(), curve.end(),
                                         [](const MetaLineTo& a, const MetaLineTo& b) { return a.y < b.y; });
    EXPECT_EQ(lowest - curve.begin(), 2);
}

}  // namespace
