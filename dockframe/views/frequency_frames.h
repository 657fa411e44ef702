#pragma once

#include "dockframe/views/graph_frame.h"

// The frames of the four frequency-response views.
extern const GraphFrame rudFrame;      // 0 to 15 kHz, 0 to -30 dB; curve from the top-left corner
extern const GraphFrame velmorFrame;   // -60 to +60 kHz, 0 to -30 dB; curve from the top-left corner
extern const GraphFrame quistalFrame;  // as rud's; curve from the bottom-left corner
extern const GraphFrame phaseFrame;    // 0 to 15 kHz, 0 to -1.2 rad; curve from the top-left corner
