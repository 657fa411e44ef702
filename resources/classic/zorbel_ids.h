#pragma once

#include "resources/classic/classic_ids.h"

// Resource ids of zorbel's own commands and settings dialog.

// Commands of its menu items and tool-bar buttons.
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

// Settings dialog.
constexpr unsigned IDD_DIALOG1 = 130;
constexpr int IDC_A0 = 1000;
constexpr int IDC_A1 = 1001;
constexpr int IDC_A2 = 1002;
constexpr int IDC_F1 = 1003;
constexpr int IDC_F2 = 1004;
constexpr int IDC_F1_BAR = 1006;
constexpr int IDC_F2_BAR = 1007;
constexpr int IDC_RESOLUTION = 1009;
