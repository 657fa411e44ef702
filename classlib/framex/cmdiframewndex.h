#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classlib/frame/cmdiframewnd.h"

class AutoHideManager;
class CControlBar;
class CDockablePane;
class CMFCMenuBar;
class CMFCPopupMenu;
class CMFCToolBar;
class SmartDockingGuides;

// Settings of MDI tab groups: the document windows as tabs.
struct CMDITabInfo {
    int m_style = 0;                   // tab look of the tab control (4: raised "one note" tabs)
    BOOL m_bActiveTabCloseButton = FALSE;
    BOOL m_bTabIcons = FALSE;
    BOOL m_bAutoColor = FALSE;
    BOOL m_bDocumentMenu = FALSE;      // a menu of all documents at the right end of the tabs
    BOOL m_bEnableTabSwap = TRUE;
    BOOL m_bFlatFrame = TRUE;
    BOOL m_bTabCustomTooltips = FALSE;
    int m_nTabBorderSize = 1;
};

// Redraw flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_FRAME = 0x0400;

// The MDI main window of the docking framework: MDI tab groups, a menu bar
// and tool bars as panes, dockable panes on the four sides, user-defined tool
// bars, the pane menu (View menu and the context menu over the docking
// areas), the windows dialog, and the per-user layout, loaded after the frame
// is made and saved when it closes.
class CMDIFrameWndEx : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWndEx)
public:
    ~CMDIFrameWndEx() override;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = 0x00CF8000, CWnd* pParentWnd = nullptr,
                   CCreateContext* pContext = nullptr) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    BOOL EnableMDITabbedGroups(BOOL bEnable, const CMDITabInfo& params);
    BOOL AreMDITabs() const { return m_bMDITabs; }
    void UpdateMDITabbedBarsIcons();

    // Puts a bar or pane at its place: bars at the top, panes on their side.
    void DockPane(CMFCMenuBar* pBar);
    void DockPane(CMFCToolBar* pBar);
    void DockPane(CDockablePane* pPane);
    // Attaches pPane to pTabTo's place as a tab and makes it the front tab.
    void AttachPaneAsTab(CDockablePane* pPane, CDockablePane* pTabTo);
    // The pane's small icon (system small-icon size) from icon resource nIconId.
    void SetPaneSmallIcon(CDockablePane* pPane, UINT nIconId);
    // Auto-hide panes on the given sides (CBRS_ALIGN_* bits): the pin on a
    // pane's caption collapses it into a tab on the side bar at that edge.
    BOOL EnableAutoHidePanes(DWORD dwDockStyle);
    DWORD GetAutoHideSides() const { return m_dwAutoHideSides; }
    // The frame's auto-hide panes (class library only; nullptr without a window).
    AutoHideManager* GetAutoHideManager() const;
    // The docking guides shown while a pane is dragged in smart docking mode (class library only).
    SmartDockingGuides* GetSmartDockingGuides() const;

    // Tool bars that the user creates: ids uiUserTBFirstId..uiUserTBLastId.
    BOOL InitUserToolbars(const char* lpszRegEntry, UINT uiUserTBFirstId, UINT uiUserTBLastId);
    CMFCToolBar* GetUserToolBarByIndex(int iIndex) const;
    // Handler of AFX_WM_CREATETOOLBAR: a new user tool bar named by lParam
    // (const char*, may be null), or 0 when no id is left.
    LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    // A user tool bar with id nID (one of the user ids, not in use) and name
    // strName, docked at the top; nullptr when the id is not free.
    CMFCToolBar* CreateUserToolBar(UINT nID, const std::string& strName);
    // Removes a user-defined tool bar; FALSE for any other bar.
    BOOL DeleteToolBar(CMFCToolBar* pToolBar);
    BOOL IsUserDefinedToolbar(const CMFCToolBar* pToolBar) const;

    // The pane menu: the View menu's item uiViewToolbarsMenuEntryID becomes
    // the list of tool bars and panes; the context menu over the docking
    // areas lists them too and ends with the customise item.
    void EnablePaneMenu(BOOL bEnable, UINT uiCustomizeCmd, const std::string& strCustomizeLabel,
                        UINT uiViewToolbarsMenuEntryID, BOOL bContextMenuShowsToolbarsOnly = FALSE,
                        BOOL bViewMenuShowsToolbarsOnly = FALSE);
    // The windows dialog: item uiMenuId with text strMenuText at the end of the Window menu.
    void EnableWindowsDialog(UINT uiMenuId, const std::string& strMenuText, BOOL bShowAllways = FALSE,
                             BOOL bShowHelpButton = FALSE);
    void ShowWindowsDialog();
    // Shows a pop-up menu made with CMFCPopupMenu::Create at its point, its
    // items updated from its message window; the menu then belongs to the
    // class library. FALSE (nothing shown) for a pop-up without a window.
    virtual BOOL OnShowPopupMenu(CMFCPopupMenu* pMenuPopup);

    DWORD GetStyle() const { return m_dwStyle; }
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL RedrawWindow(const RECT* lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // What the pane menu and windows dialog settings hold (for the menus).
    UINT GetPaneMenuEntry() const { return m_paneMenuEntry; }
    UINT GetCustomizeCommand() const { return m_customizeCmd; }
    const std::string& GetCustomizeLabel() const { return m_customizeLabel; }
    UINT GetWindowsDialogCommand() const { return m_windowsDialogCmd; }
    const std::string& GetWindowsDialogText() const { return m_windowsDialogText; }

    void OnClose();
    void OnSettingChange(UINT uFlags, const char* lpszSection);

    DECLARE_MESSAGE_MAP()

protected:
    CMDIFrameWndEx();
    HWND CreateFrameWindow(CWnd* pParentWnd) override;

private:
    void ApplyMDITabs();
    // Docks a menu bar or tool bar at the first of its sides (top, bottom, left, right).
    void DockBar(CControlBar* pBar);

    AutoHideManager* m_autoHide = nullptr;  // a child of the main window
    SmartDockingGuides* m_smartDocking = nullptr;  // a child of the main window
    std::vector<std::unique_ptr<CMFCToolBar>> m_userToolBars;
    UINT m_userFirstId = 0;
    UINT m_userLastId = 0;
    BOOL m_bMDITabs = FALSE;
    CMDITabInfo m_tabInfo;
    DWORD m_dwAutoHideSides = 0;
    DWORD m_dwStyle = 0;
    UINT m_paneMenuEntry = 0;
    UINT m_customizeCmd = 0;
    std::string m_customizeLabel;
    UINT m_windowsDialogCmd = 0;
    std::string m_windowsDialogText;
};
