#pragma once

#include "classlib/bars/cstatusbar.h"
#include "classlib/bars/ctoolbar.h"
#include "classlib/frame/cmdiframewnd.h"

// The main window: client area 794 x 549 at (5, 40), the program's tool bar
// on bitmap 128, the status bar with the kana and caps indicators and a clock
// pane refreshed every second by timer 1.
class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame() = default;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CToolBar& ToolBar() { return m_toolBar; }
    CStatusBar& StatusBar() { return m_statusBar; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

protected:
    CStatusBar m_statusBar;
    CToolBar m_toolBar;
};
