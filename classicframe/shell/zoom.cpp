/*
 * Maps one logical coordinate to a device value: 7 at factor 0.5 gives 3.5, which truncates to 3.
 */
#include "classicframe/shell/zoom.h"

#include "classlib/gdi/device_coord.h"

const double zoomScales[11] = {0.177, 0.25, 0.354, 0.5, 0.71, 1.0, 1.41, 2.0, 2.82, 4.0, 5.64};

std::optional<int> ZoomCoord(double c, double factor)
{
    return TruncateToDeviceCoord(c * factor);
}
