#pragma once

#include "classlib/frame/cmdichildwnd.h"

// A document window of the docking framework (a tab of the MDI tab groups).
class CMDIChildWndEx : public CMDIChildWnd {
    DECLARE_DYNAMIC(CMDIChildWndEx)
protected:
    CMDIChildWndEx() = default;
};
