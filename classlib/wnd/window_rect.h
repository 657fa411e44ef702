#pragma once

#include "classlib/core/types.h"

// Widens a wanted client rectangle to the window rectangle that holds it:
// for a child window with a caption, the frame and title bar of an MDI child
// window as the style draws them; for a top-level window, the menu bar when
// bMenu is set (the window manager's decorations are outside the window).
// A child window has no menu bar, so bMenu adds nothing there.
BOOL AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle);

// Screen metrics: SM_CXSCREEN and SM_CYSCREEN are the primary screen's size
// in device pixels; anything else is 0.
int GetSystemMetrics(int nIndex);
