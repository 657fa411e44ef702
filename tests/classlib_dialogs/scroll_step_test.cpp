/*
 * Tests the rule that turns a scroll bar notification into a new position. ScrollStepPosition
 * returns the position to move to, or nothing when the code causes no move or the position would
 * not change. TruncateScrollPosition turns a double into an int toward zero, saturating at the int
 * limits and mapping NaN to 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

#include "classlib/dialogs/scroll_step.h"

TEST(ScrollStepRule, EveryCodeAtTheEdgesOfTheRange)
{
    struct Case {
        const char* what;
        UINT code;
        int pos;
        int min, max, cur;
        std::optional<int> expected;
    };
    // Line codes step by one and page codes by ten, clamped to [min, max]: page right from 145 in
    // 2..148 would reach 155, so it gives 148. A current position outside the range is pulled in
    // first, so line right from 200 in 0..150 gives 150.
    const Case cases[] = {
        {"arrow right", SB_LINERIGHT, 0, -249, 249, 0, 1},
        {"arrow left", SB_LINELEFT, 0, -249, 249, 0, -1},
        {"arrow left at the left end", SB_LINELEFT, 0, -249, 249, -249, std::nullopt},
        {"arrow right at the right end", SB_LINERIGHT, 0, 2, 148, 148, std::nullopt},
        {"page right", SB_PAGERIGHT, 0, 2, 148, 32, 42},
        {"page left", SB_PAGELEFT, 0, 2, 148, 32, 22},
        {"page right clamped", SB_PAGERIGHT, 0, 2, 148, 145, 148},
        {"page left clamped", SB_PAGELEFT, 0, 2, 148, 5, 2},
        {"page right at the end", SB_PAGERIGHT, 0, 2, 148, 148, std::nullopt},
        {"thumb track", SB_THUMBTRACK, 77, 2, 148, 32, 77},
        {"thumb track to a negative position", SB_THUMBTRACK, static_cast<int>(static_cast<UINT>(-249)), -249, 249, 0,
         -249},
        {"thumb track to where the bar is", SB_THUMBTRACK, 32, 2, 148, 32, std::nullopt},
        {"thumb track beyond the range", SB_THUMBTRACK, 500, 0, 150, 5, 150},
        {"thumb position", SB_THUMBPOSITION, 40, 2, 148, 32, std::nullopt},
        {"end scroll", SB_ENDSCROLL, 0, 2, 148, 32, std::nullopt},
        {"left end", SB_LEFT, 0, 2, 148, 32, std::nullopt},
        {"right end", SB_RIGHT, 0, 2, 148, 32, std::nullopt},
        {"a position outside the range is pulled in", SB_LINERIGHT, 0, 0, 150, 200, 150},
    };
    // pos is passed as UINT as in a message parameter. The -249 case checks that the rule reads it
    // back as a signed position.
    for (const Case& c : cases)
        EXPECT_EQ(ScrollStepPosition(c.code, static_cast<UINT>(c.pos), c.min, c.max, c.cur), c.expected) << c.what;
}

TEST(ScrollStepRule, TruncatedPositions)
{
    EXPECT_EQ(TruncateScrollPosition(12.345), 12);
    EXPECT_EQ(TruncateScrollPosition(-0.9), 0);
    EXPECT_EQ(TruncateScrollPosition(-249.9), -249);
    EXPECT_EQ(TruncateScrollPosition(1e30), INT_MAX);
    EXPECT_EQ(TruncateScrollPosition(-1e30), INT_MIN);
    EXPECT_EQ(TruncateScrollPosition(std::nan("")), 0);
}
