#pragma once

#include "resources/classic/classic_ids.h"

// Resource ids of yaltic's own commands and parameter dialogs.

// Commands of its menu items and tool-bar buttons.
constexpr unsigned ID_WAVEFORM = 32771;
constexpr unsigned ID_WIDE_AMPLITUDE = 32772;
constexpr unsigned ID_AMPLITUDE = 32773;
constexpr unsigned ID_PHASE = 32774;
constexpr unsigned ID_DESIGN = 32775;
constexpr unsigned ID_ZOOM_IN = 32776;
constexpr unsigned ID_ZOOM_OUT = 32777;

// Dialog templates.
constexpr unsigned IDD_DIALOG1 = 130;  // input signal
constexpr unsigned IDD_DIALOG2 = 131;  // filter coefficients

// Input dialog.
constexpr int IDC_FREQ = 1000;
constexpr int IDC_FREQ_BAR = 1001;
constexpr int IDC_IMPULSE = 1010;
constexpr int IDC_STEP = 1011;
constexpr int IDC_SINE = 1012;

// Coefficient dialog.
constexpr int IDC_B1 = 1000;
constexpr int IDC_B1_BAR = 1001;
constexpr int IDC_B2 = 1002;
constexpr int IDC_B2_BAR = 1003;
constexpr int IDC_A0 = 1004;
constexpr int IDC_A1 = 1005;
constexpr int IDC_A2 = 1006;
constexpr int IDC_A0_BAR = 1007;
constexpr int IDC_A1_BAR = 1008;
constexpr int IDC_A2_BAR = 1009;
