#pragma once

// Command ids of zorbel's own menu items and tool-bar buttons.
constexpr unsigned ID_RECTANGULAR_WINDOW = 32771;
constexpr unsigned ID_BARTLETT_WINDOW = 32772;
constexpr unsigned ID_HANNING_WINDOW = 32773;
constexpr unsigned ID_HAMMING_WINDOW = 32774;
constexpr unsigned ID_BLACKMAN_WINDOW = 32775;
constexpr unsigned ID_ZOOM_IN = 32776;
constexpr unsigned ID_ZOOM_OUT = 32777;
constexpr unsigned ID_SHOW_SIGNAL = 32778;
constexpr unsigned ID_SHOW_SPECTRUM = 32779;
constexpr unsigned ID_SETTINGS = 32780;
