#pragma once

#include "classlib/core/ids.h"

// Resource ids of the classic-frame shell, the same in all three programs.
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDR_MAINFRAME = 128;  // frame menu, accelerators, tool-bar bitmap, main icon, title
constexpr unsigned IDR_DOCTYPE = 129;    // document menu, template string and icon
