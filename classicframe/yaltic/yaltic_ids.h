#pragma once

// Command ids of yaltic's own menu items and tool-bar buttons.
constexpr unsigned ID_WAVEFORM = 32771;
constexpr unsigned ID_WIDE_AMPLITUDE = 32772;
constexpr unsigned ID_AMPLITUDE = 32773;
constexpr unsigned ID_PHASE = 32774;
constexpr unsigned ID_DESIGN = 32775;
constexpr unsigned ID_ZOOM_IN = 32776;
constexpr unsigned ID_ZOOM_OUT = 32777;
