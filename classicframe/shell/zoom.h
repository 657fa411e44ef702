#pragma once

#include <optional>

// Zoom levels -5..5 and their factors, the same for both axes. The factors
// are these decimal literals (0.177, not the square root of 1/32).
constexpr int kMinZoomLevel = -5;
constexpr int kMaxZoomLevel = 5;
extern const double zoomScales[11];

// The zoom factor of a level within -5..5.
inline double ZoomScale(int level)
{
    return zoomScales[level - kMinZoomLevel];
}

// The one zoom mapping of every drawn coordinate and font height: the product
// c x factor in double, truncated toward zero (not rounded). Empty when the
// product has no int device coordinate.
std::optional<int> ZoomCoord(double c, double factor);
