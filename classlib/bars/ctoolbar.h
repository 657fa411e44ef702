#pragma once

#include <memory>

#include "classlib/frame/ccontrolbar.h"

constexpr UINT TBBS_BUTTON = 0x00;
constexpr UINT TBBS_SEPARATOR = 0x01;

// The classic tool bar: buttons from a table of command ids (0 is a
// separator) with images from one strip bitmap, taken in order by the
// buttons. Tooltips and status-bar prompts come from the command strings.
class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CFrameWnd* pParentWnd, DWORD dwStyle = 0x50002000 /* child, visible, top */,
                UINT nID = 59392);
    // Loads bitmap nIDResource: images of 16 x 15 pixels side by side.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetBarStyle(DWORD dwStyle) override;
    void EnableDocking(DWORD dwDockStyle) override;

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    // Command id, style (TBBS_*) and image index (-1 for a separator) of button nIndex.
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    int GetImageCount() const { return m_nImages; }
    // TRUE when the button is enabled / shown pressed.
    BOOL IsButtonEnabled(int nIndex) const;
    BOOL IsButtonChecked(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    std::unique_ptr<class ToolBarButtons> m_buttons;
    int m_nImages = 0;
    struct Strip;
    std::unique_ptr<Strip> m_bitmap;  // the loaded image strip
};
