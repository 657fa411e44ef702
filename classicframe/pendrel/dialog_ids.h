/*
 * Ids of pendrel's two dialog templates and their controls. The sine dialog reuses 1004..1007 for
 * different controls, so a control id means something only together with its template.
 */
#pragma once

// Dialog templates and control ids of pendrel's parameter dialogs.
constexpr unsigned IDD_DIALOG1 = 130;
constexpr unsigned IDD_DIALOG2 = 131;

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
