#pragma once

#include "classlib/core/cobject.h"
#include "classlib/core/types.h"

// Keyboard shortcuts need no manager on this platform: the accelerators of
// the resource set are the frame's shortcuts. The object exists because the
// start-up creates it.
class CKeyboardManager {
};

// Tooltip kinds (bits of the type mask).
constexpr UINT AFX_TOOLTIP_TYPE_ALL = 0xFFFF;

// How tooltips look. With the visual-manager theme they take the colours of
// the current visual manager.
class CMFCToolTipInfo {
public:
    BOOL m_bBoldLabel = TRUE;
    BOOL m_bDrawDescription = TRUE;
    BOOL m_bDrawIcon = TRUE;
    BOOL m_bRoundedCorners = FALSE;
    BOOL m_bDrawSeparator = FALSE;
    BOOL m_bVislManagerTheme = FALSE;
    int m_nMaxDescrWidth = 200;
};

// The tooltip control class that the parameters name.
class CMFCToolTipCtrl : public CObject {
    DECLARE_DYNAMIC(CMFCToolTipCtrl)
};

class CTooltipManager {
public:
    void SetTooltipParams(UINT nTypes, const CRuntimeClass* pRTC = nullptr, CMFCToolTipInfo* pParams = nullptr);
    // Whether tooltips of a kind follow the visual manager's colours.
    BOOL UsesVisualManagerTheme(UINT nType) const;

private:
    UINT m_themedTypes = 0;
};
