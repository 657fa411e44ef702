#pragma once

#include "classlib/panes/pane_popup.h"

class QMenu;

// The pop-up shown last (class library and tests), nullptr before the first.
QMenu* AfxLastPanePopupMenu();
