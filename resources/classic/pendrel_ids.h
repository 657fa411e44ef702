#pragma once

#include "resources/classic/classic_ids.h"

// Resource ids of pendrel's own commands and parameter dialogs.

// Commands of its menu items and tool-bar buttons.
constexpr unsigned ID_FREQUENCY_RESPONSE = 32771;
constexpr unsigned ID_IMPULSE_RESPONSE = 32773;
constexpr unsigned ID_STEP_RESPONSE = 32774;
constexpr unsigned ID_SINE_RESPONSE = 32775;
constexpr unsigned ID_DESIGN = 32776;
constexpr unsigned ID_ZOOM_IN = 32777;
constexpr unsigned ID_ZOOM_OUT = 32778;

// Dialog templates.
constexpr unsigned IDD_DIALOG1 = 130;  // filter design
constexpr unsigned IDD_DIALOG2 = 131;  // sine input

// Design dialog.
constexpr int IDC_LPF = 1000;
constexpr int IDC_HPF = 1001;
constexpr int IDC_RECTANGULAR_WINDOW = 1002;
constexpr int IDC_HAMMING_WINDOW = 1003;
constexpr int IDC_ORDER_BAR = 1004;
constexpr int IDC_ORDER = 1005;
constexpr int IDC_ALPHA = 1006;
constexpr int IDC_ALPHA_BAR = 1007;
constexpr int IDC_KAISER_WINDOW = 1013;
constexpr int IDC_BPF = 1014;
constexpr int IDC_BEF = 1015;

// Sine dialog.
constexpr int IDC_F1_BAR = 1004;
constexpr int IDC_F1 = 1005;
constexpr int IDC_F2 = 1006;
constexpr int IDC_F2_BAR = 1007;
constexpr int IDC_F3 = 1008;
constexpr int IDC_F3_BAR = 1009;
constexpr int IDC_A1 = 1010;
constexpr int IDC_A2 = 1011;
constexpr int IDC_A3 = 1012;
