#pragma once

#include "classlib/frame/cframewnd.h"

class CMDIChildWnd;

// The MDI main window: an MDI area in sub-window mode (child windows with
// their own title bars) between the bars. Commands go to the active child
// window's route first. Its menu is the active child's document menu, or its
// own while no child is open.
class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CMDIChildWnd* pChild);
    std::vector<CMDIChildWnd*> MDIChildren() const;
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, bool probeOnly = false) override;
    // The MDI area, the parent of the child windows.
    HWND GetMDIClient() const;
    // Follows a change of the active child: menu, title.
    void OnChildActivated();
    // A maximised child shows its title in the frame's, after the program's
    // name in brackets, in place of the document name.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    void OnWindowNew();
    void OnMDIWindowCascade();
    void OnMDIWindowTile();
    void OnMDIWindowArrange();
    void OnWindowActivate(UINT nID);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

protected:
    CMDIFrameWnd() = default;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};
