#pragma once

#include "classlib/core/types.h"

class CView;

// A view window that also reports the right mouse button: its release as
// WM_RBUTTONUP (key flags, client point) and a context-menu request from the
// keyboard as WM_CONTEXTMENU with the point (-1, -1). A right click itself
// sends no WM_CONTEXTMENU: the view's button-up handler decides.
HWND AfxCreateMouseViewWindow(CView* view, HWND hWndParent);
