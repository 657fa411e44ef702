#pragma once

#include "classlib/gdi/cfont.h"

// The system's non-client metrics: the fonts of menus and message boxes.
struct NONCLIENTMETRICS {
    UINT cbSize = 0;
    int iPaddedBorderWidth = 0;
    LOGFONT lfMenuFont;
    LOGFONT lfMessageFont;
};

// The user-interface data the docking framework shares among its controls.
struct AFX_GLOBAL_DATA {
    AFX_GLOBAL_DATA();
    // The regular font of the framework's own controls.
    CFont fontRegular;
    // Fills info; FALSE when cbSize is not the size of the full structure.
    BOOL GetNonClientMetrics(NONCLIENTMETRICS& info) const;
};
AFX_GLOBAL_DATA& GetGlobalData();
