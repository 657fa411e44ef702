// The shell's zoom mapping and scroll sizes, from the figures they must give.
#include <gtest/gtest.h>

#include <cmath>

#include "classicframe/shell/classic_view.h"
#include "classicframe/shell/zoom.h"
#include "plotting/zoomed_dc.h"

namespace {

TEST(ZoomScales, ElevenLiteralFactors)
{
    // Level runs from -5 to 5 and indexes the table at level + 5, so level -5 reads 0.177 and
    // level 0 reads 1.0; EXPECT_EQ compares the doubles exactly.
    const double expected[] = {0.177, 0.25, 0.354, 0.5, 0.71, 1.0, 1.41, 2.0, 2.82, 4.0, 5.64};
    for (int level = -5; level <= 5; ++level) EXPECT_EQ(ZoomScale(level), expected[level + 5]) << level;
}

TEST(ZoomMapping, TruncatesTowardZero)
{
    struct Case {
        double c, factor;
        int expected;
    };
    // Products are cut toward zero: 550 x 0.71 = 390.5 gives 390, 20 x 0.177 = 3.54 gives 3, and
    // -30 x 5.64 = -169.2 gives -169, not -170.
    for (const Case& c : {Case{550, 0.71, 390}, Case{30, 5.64, 169}, Case{100, 0.177, 17}, Case{20, 0.177, 3},
                          Case{550, 5.64, 3102}, Case{-30, 5.64, -169}}) {
        EXPECT_EQ(ZoomCoord(c.c, c.factor), c.expected) << c.c << " x " << c.factor;
    }
    // A product far outside int range, and any NaN coordinate, yield an empty optional instead of
    // a number.
    EXPECT_FALSE(ZoomCoord(1e300, 5.64).has_value());
    EXPECT_FALSE(ZoomCoord(std::nan(""), 1.0).has_value());
}

TEST(ScrollSizes, TwiceTheScreenWithEighthPagesAndHundredthLines)
{
    struct Case {
        int cx, cy;
        SIZE total, page, line;
    };
    // Total is twice the screen, page an eighth of the total and line a hundredth, truncated: 2732
    // / 8 = 341.5 gives 341 and 2732 / 100 = 27.32 gives 27.
    for (const Case& c : {Case{1024, 768, {2048, 1536}, {256, 192}, {20, 15}},
                          Case{1366, 768, {2732, 1536}, {341, 192}, {27, 15}}}) {
        const ClassicScrollSizes sizes = ClassicScrollSizesFor(c.cx, c.cy);
        EXPECT_EQ(sizes.total.cx, c.total.cx);
        EXPECT_EQ(sizes.total.cy, c.total.cy);
        EXPECT_EQ(sizes.page.cx, c.page.cx);
        EXPECT_EQ(sizes.page.cy, c.page.cy);
        EXPECT_EQ(sizes.line.cx, c.line.cx);
        EXPECT_EQ(sizes.line.cy, c.line.cy);
    }
}

}  // namespace
