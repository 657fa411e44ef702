#pragma once

#include <memory>
#include <vector>

#include "classlib/wnd/cwnd.h"

class CCmdUI;
class CControlBar;
class CDocument;
class CView;
class FrameUi;
struct CCreateContext;

// Docking sides of control bars and frames.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;

// A frame window: a top-level main window (menu bar, accelerators, control
// bars) or, in the MDI derivation, a document's child window. It routes
// commands to its active view first, then to itself; a top-level frame
// finally to the application.
class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the frame's window from resource nIDResource (menu, accelerators,
    // icon, title string): PreCreateWindow, the window, OnCreate.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = 0x00CF8000, CWnd* pParentWnd = nullptr,
                           CCreateContext* pContext = nullptr);
    UINT GetResourceId() const { return m_nIDHelp; }

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pView) { m_pViewActive = pView; }
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, bool probeOnly = false) override;
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // WM_AFX_UPDATEFRAMETITLE from a document: OnUpdateFrameTitle(TRUE).
    void OnDocumentTitleChanged();
    // Sends a command to this frame's route later, from the message loop
    // (menus, tool-bar buttons and accelerators use it).
    void PostCommand(UINT nID);
    // Updates the tool-bar buttons' enabled and checked states and the
    // status-bar indicators; the message loop calls it when it goes idle.
    void OnIdleUpdateCmdUI();
    // Enabled and checked state of a command in this frame's route.
    bool IsCommandEnabled(UINT nID);

    // Control bars (tool bars, status bar) of a top-level frame.
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID) const;
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    DWORD GetDockingSides() const { return m_dwDockStyle; }

    // Shows the menu nIDResource in the frame's menu bar.
    void SetMenuResource(UINT nIDResource);
    UINT GetMenuResource() const { return m_nIDMenu; }
    // Puts the view's window into the frame's client area.
    void SetViewWindow(HWND hWndView);
    // Print preview (view_printing.h): the preview window covers the bars and
    // the client area until it closes; closing the frame closes it first.
    BOOL IsInPrintPreview() const;
    void ClosePrintPreview();

    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnClose();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    // The frame's window: a main window here; an MDI child window in CMDIChildWnd.
    virtual HWND CreateFrameWindow(CWnd* pParentWnd);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CView* CreateView(CCreateContext* pContext);
    std::string m_strTitle;

private:
    // Applies the creation position and size to the widget.
    void ApplyCreateGeometry(const CREATESTRUCT& cs);

    UINT m_nIDHelp = 0;
    UINT m_nIDMenu = 0;
    DWORD m_frameStyle = 0;  // the style the window was created with
    DWORD m_dwDockStyle = 0;
    std::unique_ptr<FrameUi> m_ui;
    CView* m_pViewActive = nullptr;
    std::vector<CControlBar*> m_controlBars;
};
