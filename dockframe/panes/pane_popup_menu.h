#pragma once

#include "classlib/core/types.h"

class CWnd;

// A pane's context menu: the first pop-up of menu nMenuId, made over owner
// at point (screen coordinates; (-1, -1) from the keyboard) with its commands
// going to owner, is handed to the docking main frame to show; then owner's
// child controls take their command states with owner as the target. Only
// when the main window is a docking frame; FALSE when the pop-up could not be made.
BOOL ShowPanePopupMenu(CWnd& owner, UINT nMenuId, CPoint point);
