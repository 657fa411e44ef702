#pragma once

// Dialog template and control ids of zorbel's settings dialog.
constexpr unsigned IDD_DIALOG1 = 130;

constexpr int IDC_A0 = 1000;
constexpr int IDC_A1 = 1001;
constexpr int IDC_A2 = 1002;
constexpr int IDC_F1 = 1003;
constexpr int IDC_F2 = 1004;
constexpr int IDC_F1_BAR = 1006;
constexpr int IDC_F2_BAR = 1007;
constexpr int IDC_RESOLUTION = 1009;
