#pragma once

// Zoom levels -5..5 and their factors, the same for both axes. The factors
// are these decimal literals (0.177, not the square root of 1/32).
constexpr int kMinZoomLevel = -5;
constexpr int kMaxZoomLevel = 5;
inline constexpr double zoomScales[11] = {0.177, 0.25, 0.354, 0.5, 0.71, 1.0, 1.41, 2.0, 2.82, 4.0, 5.64};

// The zoom factor of a level within -5..5.
constexpr double ZoomScale(int level)
{
    return zoomScales[level - kMinZoomLevel];
}
