#pragma once

#include "classlib/core/types.h"

class CWnd;

// Shows the first pop-up of menu resource nMenuId at a screen point and
// returns at once; the chosen command reaches pOwner as WM_COMMAND from the
// message loop. Before the menu shows, its items take their enabled and
// check states from pOwner's update handlers (items without one stay
// enabled). FALSE when there is no such menu or no owner window.
BOOL AfxShowPanePopupMenu(UINT nMenuId, CPoint point, CWnd* pOwner);
