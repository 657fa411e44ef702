#pragma once

#include "classlib/frame/cframewnd.h"

class CMDIFrameWnd;

// A document's window inside the MDI area, with its own title bar.
class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIChildWnd)
public:
    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // Client area of the child window (the view's area) in the MDI area's coordinates.
    CRect GetClientRectInMDIClient() const;

protected:
    CMDIChildWnd() = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    HWND CreateFrameWindow(CWnd* pParentWnd) override;

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
};
