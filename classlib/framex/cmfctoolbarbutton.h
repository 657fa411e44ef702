#pragma once

#include <string>
#include <vector>

#include "classlib/core/cobject.h"
#include "classlib/core/types.h"
#include "classlib/frame/cmenu.h"
#include "classlib/res/resource_set.h"

class CArchive;
class CDC;
class CMFCToolBarImages;
class CWnd;

// Button states that the tool bar sets before drawing.
constexpr UINT TBBS_CHECKED = 0x0400;
constexpr UINT TBBS_DISABLED = 0x4000;

// One button of a CMFCToolBar: its command, its image number in an image
// collection and its text; m_bImage and m_bText say which of them it shows.
class CMFCToolBarButton : public CObject {
    DECLARE_SERIAL(CMFCToolBarButton)
public:
    CMFCToolBarButton();
    CMFCToolBarButton(UINT uiID, int iImage, const char* lpszText = nullptr, BOOL bUserButton = FALSE,
                      BOOL bLocked = FALSE);
    ~CMFCToolBarButton() override;

    // Takes everything but the tool bar's own state from src.
    virtual void CopyFrom(const CMFCToolBarButton& src);
    void Serialize(CArchive& ar) override;

    // Draws the image (image GetImage() of pImages, which the caller has
    // prepared for drawing) centred in rect, and the text when it is shown;
    // greyed while disabled when bGrayDisabledButtons.
    virtual void OnDraw(CDC* pDC, const CRect& rect, CMFCToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE);

    void SetImage(int iImage) { m_iImage = iImage; }
    int GetImage() const { return m_iImage; }

    UINT m_nID = 0;
    UINT m_nStyle = 0;  // TBBS_* state
    std::string m_strText;
    BOOL m_bText = FALSE;
    BOOL m_bImage = TRUE;
    BOOL m_bUserButton = FALSE;
    BOOL m_bLocked = FALSE;

protected:
    int m_iImage = -1;
};

// A tool-bar button that drops down a menu. Its commands go to the message
// window when one is set, else to the tool bar's owner.
class CMFCToolBarMenuButton : public CMFCToolBarButton {
    DECLARE_SERIAL(CMFCToolBarMenuButton)
public:
    CMFCToolBarMenuButton();
    // The button keeps a copy of hMenu's items (none when hMenu is nullptr).
    CMFCToolBarMenuButton(UINT uiID, HMENU hMenu, int iImage, const char* lpszText = nullptr,
                          BOOL bUserButton = FALSE);
    ~CMFCToolBarMenuButton() override;

    void CopyFrom(const CMFCToolBarButton& src) override;
    void Serialize(CArchive& ar) override;
    // The button's drawing, with the drop-down arrow at its right.
    void OnDraw(CDC* pDC, const CRect& rect, CMFCToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;

    void CreateFromMenu(HMENU hMenu);
    void SetMessageWnd(CWnd* pWndMessage) { m_pWndMessage = pWndMessage; }
    CWnd* GetMessageWnd() const { return m_pWndMessage; }
    // The items of the drop-down menu.
    const std::vector<MenuItem>& GetMenuItems() const { return m_items; }

private:
    std::vector<MenuItem> m_items;
    CWnd* m_pWndMessage = nullptr;
};
