#pragma once

#include "classlib/core/types.h"

// Widens a wanted client rectangle to the window rectangle that holds it:
// for a child window with a caption, the frame and title bar of an MDI child
// window as the style draws them (the window manager's decorations of a
// top-level window are outside it); when bMenu is set, a menu bar's height
// above the client area, whether or not the window has a menu.
BOOL AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle);

// Screen metrics: SM_CXSCREEN and SM_CYSCREEN are the primary screen's size
// in device pixels; anything else is 0.
int GetSystemMetrics(int nIndex);
