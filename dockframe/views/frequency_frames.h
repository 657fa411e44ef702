#pragma once

#include "plotting/graph_frame.h"

// The frames of the four frequency-response views, in device units: the
// frame from (100, 50) to y = 290, dotted grid lines at the inner ticks, x
// labels at y = 295, "Frequency [kHz]" at y = 320 in the context's font, the
// y title upright in an 18-pixel "Courie", y labels 80 pixels apart.
extern const GraphFrame rudFrame;      // 0 to 15 kHz, 0 to -30 dB; curve from the top-left corner
extern const GraphFrame velmorFrame;   // -60 to +60 kHz, 0 to -30 dB; curve from the top-left corner
extern const GraphFrame quistalFrame;  // as rud's; curve from the bottom-left corner
extern const GraphFrame phaseFrame;    // 0 to 15 kHz, 0 to -1.2 rad; curve from the top-left corner
