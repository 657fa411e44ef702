#pragma once

#include "classlib/wnd/cwnd.h"

class CFrameWnd;

// A bar docked in a frame (tool bar, status bar). Its control-bar id is the
// command id of the View menu item that shows and hides it.
class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    // Sides the bar may dock on (CBRS_ALIGN_* bits); 0 keeps it where it is.
    virtual void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockingSides() const { return m_dwDockSides; }
    // Brings the bar's buttons or panes up to date with the frame's route;
    // with bDisableIfNoHndler a command nobody handles is disabled.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // The idle pass of the bars that windows inside pFrame hold (pane bars).
    static void UpdateWindowBars(CFrameWnd* pFrame, BOOL bDisableIfNoHndler);

protected:
    CControlBar() = default;
    // Registers the bar with its frame once its widget is attached.
    void AttachToFrame(CFrameWnd* pFrame, DWORD dwStyle, UINT nID);
    // Registers the bar of a window that is not a frame (a pane's own bar),
    // once its widget is attached; the idle pass of its top-level frame
    // reaches it all the same.
    void AttachToWindow(DWORD dwStyle);

    CFrameWnd* m_pDockSite = nullptr;

private:
    DWORD m_dwStyle = 0;
    DWORD m_dwDockSides = 0;
};
