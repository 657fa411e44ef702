#pragma once

#include <string>

#include "classlib/frame/cframewnd.h"
#include "classlib/wnd/window_messages.h"
#include "classlib/wnd/cwnd.h"


// Window-style bits of a pane: it may float together with other panes in one
// mini frame; the docking side is the CBRS_ALIGN_* bits.
constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;

// Tab style of a pane that other panes are attached to.
constexpr DWORD AFX_CBRS_REGULAR_TABS = 0x0020;

// Pane (control-bar) style: what the user may do with the pane.
constexpr DWORD AFX_CBRS_FLOAT = 0x0001;
constexpr DWORD AFX_CBRS_CLOSE = 0x0002;
constexpr DWORD AFX_CBRS_RESIZE = 0x0004;
constexpr DWORD AFX_CBRS_AUTOHIDE = 0x0008;
constexpr DWORD AFX_DEFAULT_DOCKING_PANE_STYLE = 0x000F;

// A dockable pane. Its window is a dock window that the frame adds to its
// main window when it docks the pane; the pane's client area is the dock's
// content widget, on which the derived pane's child controls are created
// (GetClientHwnd) and whose size, paint, context-menu and focus events
// reach the pane as WM_SIZE, WM_PAINT, WM_CONTEXTMENU and WM_SETFOCUS.
class CDockablePane : public CWnd {
    DECLARE_DYNAMIC(CDockablePane)
public:
    CDockablePane();
    ~CDockablePane() override;

    // Creates the dock widget titled lpszCaption with the given client rectangle
    // size, then sends WM_CREATE; FALSE (and no window) when OnCreate returns -1.
    // pParentWnd is the frame that will dock the pane.
    virtual BOOL Create(const char* lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle, DWORD dwTabbedStyle = AFX_CBRS_REGULAR_TABS,
                        DWORD dwControlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE, CCreateContext* pContext = nullptr);

    // The client area, parent of the pane's child controls (nullptr without a window).
    HWND GetClientHwnd() const override { return m_hWndClient; }
    CWnd* GetParent() const { return m_pParentWnd; }

    DWORD GetStyle() const { return m_dwStyle; }
    DWORD GetControlBarStyle() const { return m_dwControlBarStyle; }
    DWORD GetTabbedStyle() const { return m_dwTabbedStyle; }
    BOOL HasGripper() const { return m_bHasGripper; }
    // The side the pane docks on by its style (a CBRS_ALIGN_* bit), 0 for none.
    DWORD GetCurrentAlignment() const { return m_dwStyle & CBRS_ALIGN_ANY; }

    // Sides the pane may dock on (CBRS_ALIGN_* bits).
    void EnableDocking(DWORD dwAlignment);
    DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }

    // Shows or hides the pane (bDelay and bActivate have no effect here). An
    // auto-hidden pane is shown as its tab on the frame's side bar.
    void ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate);
    BOOL IsPaneVisible() const;

    BOOL IsFloating() const;
    // Auto-hide: the frame collapses a docked pane (with the panes tabbed
    // with it) into tabs on the side bar at its edge, from which it slides
    // out; FALSE docks it again. Only where the pane's style and the frame
    // allow it (CanAutoHide).
    void SetAutoHideMode(BOOL bMode);
    BOOL IsAutoHideMode() const;
    BOOL CanAutoHide() const;

    // Lays the pane's children out; the base has nothing to lay out.
    virtual void AdjustLayout() {}

    // Default handlers that derived maps chain to.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    void OnPaint();
    void OnSettingChange(UINT uFlags, const char* lpszSection);

    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pParentWnd = nullptr;
    HWND m_hWndClient = nullptr;  // owned by the dock widget
    DWORD m_dwStyle = 0;
    DWORD m_dwTabbedStyle = 0;
    DWORD m_dwControlBarStyle = 0;
    DWORD m_dwEnabledAlignment = 0;
    BOOL m_bHasGripper = FALSE;
};
