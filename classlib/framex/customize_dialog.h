#pragma once

#include "classlib/core/cobject.h"
#include "classlib/core/types.h"

class CFrameWnd;

// Option flags of the customisation dialog (the default set).
constexpr UINT AFX_CUSTOMIZE_MENU_SHADOWS = 0x01;
constexpr UINT AFX_CUSTOMIZE_TEXT_LABELS = 0x02;
constexpr UINT AFX_CUSTOMIZE_MENU_ANIMATIONS = 0x04;
constexpr UINT AFX_CUSTOMIZE_NOHELP = 0x08;

// The modeless tool-bar customisation dialog. Its pages: the commands of the
// frame's menus by category, to drag onto any tool bar; the tool bars to show,
// hide, make, rename, delete (user-defined ones) and reset (standard ones);
// the user images for buttons, when the class library holds any; options.
// Made on the heap; it deletes itself when it closes.
class CMFCToolBarsCustomizeDialog : public CObject {
public:
    CMFCToolBarsCustomizeDialog(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus = FALSE,
                                UINT uiFlags = 0x0F, void* plistCustomPages = nullptr);
    CMFCToolBarsCustomizeDialog(const CMFCToolBarsCustomizeDialog&) = delete;
    CMFCToolBarsCustomizeDialog& operator=(const CMFCToolBarsCustomizeDialog&) = delete;

    void EnableUserDefinedToolbars(BOOL bEnable = TRUE) { m_bUserToolbars = bEnable; }
    // Opens the dialog; FALSE when the frame has no window.
    BOOL Create();

private:
    ~CMFCToolBarsCustomizeDialog() override = default;

    CFrameWnd* m_pFrame;
    BOOL m_bAutoSetFromMenus;
    UINT m_uiFlags;
    BOOL m_bUserToolbars = FALSE;
};
