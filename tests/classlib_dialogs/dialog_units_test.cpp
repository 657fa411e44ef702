/*
 * Tests pin down how dialog template units become pixels. The base width is the rounded average
 * width of 52 letters. MultiplyDivide rounds halves away from zero. Rectangles scale x and width
 * by a quarter of the base width, and y and height by an eighth of the base height.
 */
#include <gtest/gtest.h>

#include "classlib/dialogs/dialog_units.h"

TEST(DialogUnits, BaseUnitsRoundTheAverageWidth)
{
    // 52 letters: average = (width / 26 + 1) / 2.
    EXPECT_EQ(BaseUnitsFromMetrics(312, 12).cx, 6);  // exactly 6
    // Worked in integers: 325 / 26 is 12, and (12 + 1) / 2 is 6. For 338, 338 / 26 is 13, and (13
    // + 1) / 2 is 7.
    EXPECT_EQ(BaseUnitsFromMetrics(325, 12).cx, 6);  // 6.25
    EXPECT_EQ(BaseUnitsFromMetrics(338, 12).cx, 7);  // 6.5 rounds up
    EXPECT_EQ(BaseUnitsFromMetrics(338, 12).cy, 12);
}

TEST(DialogUnits, MultiplyDivideRoundsHalfAwayFromZero)
{
    EXPECT_EQ(MultiplyDivide(7, 12, 8), 11);   // 10.5
    EXPECT_EQ(MultiplyDivide(-7, 12, 8), -11);
    EXPECT_EQ(MultiplyDivide(5, 12, 8), 8);    // 7.5
    EXPECT_EQ(MultiplyDivide(3, 12, 8), 5);    // 4.5
    EXPECT_EQ(MultiplyDivide(1, 6, 4), 2);     // 1.5
    EXPECT_EQ(MultiplyDivide(9, 96, 72), 12);
}

TEST(DialogUnits, RectanglesScaleByQuarterWidthAndEighthHeight)
{
    const DialogBaseUnits base{6, 12};
    const DialogPixelRect ok = DialogUnitsToPixels(base, 164, 7, 50, 14);
    EXPECT_EQ(ok.x, 246);
    EXPECT_EQ(ok.y, 11);
    // The width is 50 * 6 / 4 = 75 and the height is 14 * 12 / 8 = 21. The x is 164 * 6 / 4 = 246
    // and the y is 7 * 12 / 8 = 10.5, which rounds to 11.
    EXPECT_EQ(ok.cx, 75);
    EXPECT_EQ(ok.cy, 21);
    const DialogPixelRect dialog = DialogUnitsToPixels(base, 0, 0, 223, 166);
    EXPECT_EQ(dialog.cx, 335);  // 334.5
    EXPECT_EQ(dialog.cy, 249);
}
