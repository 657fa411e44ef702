#pragma once

#include "classlib/bars/cstatusbar.h"

// The status bar of the docking framework: the message pane and the indicators.
class CMFCStatusBar : public CStatusBar {
    DECLARE_DYNAMIC(CMFCStatusBar)
};
