#pragma once

#include "classlib/wnd/cwnd.h"

class CFrameWnd;

// A bar docked in a frame (tool bar, status bar). Its control-bar id is the
// command id of the View menu item that shows and hides it.
class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    ~CControlBar() override;

    UINT GetDlgCtrlID() const { return m_nID; }
    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    // Sides the bar may dock on (CBRS_ALIGN_* bits); 0 keeps it where it is.
    virtual void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockingSides() const { return m_dwDockSides; }
    // Brings the bar's buttons or panes up to date with the frame's route.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget) = 0;

protected:
    CControlBar() = default;
    // Registers the bar with its frame once its widget exists.
    void AttachToFrame(CFrameWnd* pFrame, QWidget* widget, DWORD dwStyle, UINT nID);

    CFrameWnd* m_pDockSite = nullptr;

private:
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    DWORD m_dwDockSides = 0;
};
