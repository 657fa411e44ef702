/*
 * Draws a line to a point computed in double, but only when both coordinates convert to int.
 */
#include "dockframe/views/plot_line.h"

#include "classlib/gdi/cdc.h"
#include "classlib/gdi/device_coord.h"

void LineToTruncated(CDC* pDC, double x, double y)
{
    const auto deviceX = TruncateToDeviceCoord(x);
    const auto deviceY = TruncateToDeviceCoord(y);
    if (deviceX && deviceY) pDC->LineTo(*deviceX, *deviceY);
}
