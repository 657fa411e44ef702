/*
 * Integer arithmetic for dialog sizes: base units from font metrics, and dialog units or points
 * converted to pixels through MultiplyDivide.
 */
#include "classlib/dialogs/dialog_units.h"

#include <cstdint>

DialogBaseUnits BaseUnitsFromMetrics(int widthOfAlphabet, int height)
{
    // Dividing by 26 and then halving with rounding gives the average over 52 letters: 390 pixels
    // gives 390/26 = 15, then (15 + 1) / 2 = 8.
    return {(widthOfAlphabet / 26 + 1) / 2, height};
}

int MultiplyDivide(int a, int b, int c)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c < 0 ? -c : c) / 2;
    const bool negative = (product < 0) != (c < 0);
    // Half the divisor is added to the magnitude before dividing, so -21 / 2 gives -11 and 960 /
    // 72 gives 13.
    const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

DialogPixelRect DialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int cx, int cy)
{
    return {MultiplyDivide(x, base.cx, 4), MultiplyDivide(y, base.cy, 8), MultiplyDivide(cx, base.cx, 4),
            MultiplyDivide(cy, base.cy, 8)};
}

int PointsToPixels(int points, int dotsPerInch)
{
    return MultiplyDivide(points, dotsPerInch, 72);
}
