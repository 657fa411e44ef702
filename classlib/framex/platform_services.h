#pragma once

#include "classlib/core/types.h"

// Services of the Windows shell that have no counterpart here. Each reports
// success, so that a start-up that checks them goes on: the common controls
// and OLE need no initialisation, the restart manager and the taskbar's
// application id do not exist.

struct INITCOMMONCONTROLSEX {
    DWORD dwSize = 0;
    DWORD dwICC = 0;
};
using LPINITCOMMONCONTROLSEX = const INITCOMMONCONTROLSEX*;
constexpr DWORD ICC_WIN95_CLASSES = 0x000000FF;

inline BOOL InitCommonControlsEx(LPINITCOMMONCONTROLSEX) { return TRUE; }
inline BOOL AfxOleInit() { return TRUE; }
inline void AfxOleTerm(BOOL /*bJustRevoke*/ = FALSE) {}

// Restart-manager support flags.
constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_ALL_ASPECTS = 0x3F;
