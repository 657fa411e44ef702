#pragma once

// Command ids of pendrel's own menu items and tool-bar buttons.
constexpr unsigned ID_FREQUENCY_RESPONSE = 32771;
constexpr unsigned ID_IMPULSE_RESPONSE = 32773;
constexpr unsigned ID_STEP_RESPONSE = 32774;
constexpr unsigned ID_SINE_RESPONSE = 32775;
constexpr unsigned ID_DESIGN = 32776;
constexpr unsigned ID_ZOOM_IN = 32777;
constexpr unsigned ID_ZOOM_OUT = 32778;
