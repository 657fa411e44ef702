#pragma once

// Dialog units to pixels: one horizontal unit is a quarter of the dialog
// font's average character width, one vertical unit an eighth of its height.
struct DialogBaseUnits {
    int cx = 0;  // average character width in pixels
    int cy = 0;  // character height in pixels
};

// The base units of a font from the pixel width of the 52 letters A-Z a-z
// and the font's height: the average width is rounded to the nearest pixel.
DialogBaseUnits BaseUnitsFromMetrics(int widthOfAlphabet, int height);

// a * b / c rounded half away from zero, in 64-bit arithmetic.
int MultiplyDivide(int a, int b, int c);

struct DialogPixelRect {
    int x, y, cx, cy;
};
DialogPixelRect DialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int cx, int cy);

// Pixel height of a font of the given point size at the given dots per inch.
int PointsToPixels(int points, int dotsPerInch);
