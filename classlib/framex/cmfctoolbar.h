#pragma once

#include <memory>
#include <string>

#include "classlib/frame/ccontrolbar.h"
#include "classlib/framex/clist.h"

class CMFCToolBarButton;
class CMFCToolBarImages;
class ToolBarButtons;

constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr DWORD AFX_DEFAULT_TOOLBAR_STYLE = 0x50402834;  // child, visible, gripper, top, tooltips, fly-by, dynamic size
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;

// The customisable tool bar: buttons from a tool-bar resource (command ids,
// 0 a separator) with the images of its bitmap in order; an optional
// customise button at the end. Its commands go to its owner: through the
// route of the owner's frame unless routing via the frame is off, then to the owner itself.
class CMFCToolBar : public CControlBar {
    DECLARE_DYNAMIC(CMFCToolBar)
public:
    CMFCToolBar();
    ~CMFCToolBar() override;

    // rcBorders: the space around the buttons, in pixels.
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE,
                  CRect rcBorders = CRect(1, 1, 1, 1), UINT nID = 59392);
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE, UINT nID = 59392);
    // Takes the buttons of tool-bar resource uiResID. A locked bar cannot be
    // customised; the cold, menu, disabled and hot images are not separate here.
    virtual BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                             UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);
    void EnableCustomizeButton(BOOL bEnable, int iCustomizeCmd, const std::string& strCustomizeText,
                               BOOL bQuickCustomize = TRUE);
    void SetPaneStyle(DWORD dwStyle);
    DWORD GetPaneStyle() const { return GetBarStyle(); }
    void EnableDocking(DWORD dwDockStyle) override;
    BOOL IsLocked() const { return m_bLocked; }
    // Off: the buttons' commands go to the owner window itself, not through its frame.
    void SetRouteCommandsViaFrame(BOOL bValue) { m_bRouteCommandsViaFrame = bValue; }
    // The bar's size in its fixed layout (bStretch and bHorz as asked; the bar keeps its own shape).
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) const;

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    // Image index of button nIndex in its bitmap (-1 for a separator).
    int GetItemImage(int nIndex) const;
    // The button object at iIndex (nullptr out of range).
    CMFCToolBarButton* GetButton(int iIndex) const;
    // Puts a copy of button (of button's own run-time class) in place of the
    // first button of command uiCmd, or of every one with bAll; returns how
    // many were replaced.
    int ReplaceButton(UINT uiCmd, const CMFCToolBarButton& button, BOOL bAll = FALSE);
    BOOL IsButtonEnabled(int nIndex) const;
    BOOL IsButtonChecked(int nIndex) const;
    // The customise button: its command (0 when there is none) and label.
    int GetCustomizeCommand() const { return m_customizeCmd; }
    std::string GetCustomizeText() const { return m_customizeText; }

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // Customisation (refused on a locked bar). InsertButton returns the new
    // button's index, or -1.
    int InsertButton(UINT nID, int iInsertAt = -1);
    BOOL RemoveButton(int iIndex);
    // Moves button iFrom to the slot before button iTo (GetCount(): the end).
    BOOL MoveButton(int iFrom, int iTo);
    // Shows user image iImage on button iIndex; -1 gives it its own image back.
    BOOL SetButtonUserImage(int iIndex, int iImage);
    int GetButtonUserImage(int iIndex) const;
    // The buttons of the bar's tool-bar resource again, without user images.
    BOOL RestoreOriginalState();
    // The tool-bar resource the buttons came from (0 for a user-defined bar).
    UINT GetResourceID() const { return m_uiResID; }

    // Menu images: the commands of tool-bar resource uiResID take their
    // images from bitmap uiBmpResID (the tool bar's own bitmap when 0). No
    // tool-bar window is made.
    static BOOL AddToolBarForImageCollection(UINT uiResID, UINT uiBmpResID = 0);
    static BOOL HasCommandImage(UINT nCmd);
    // The images of every command, shared by all tool bars and menus.
    static CMFCToolBarImages* GetImages();

    static CMFCToolBarImages* GetUserImages();
    // Makes a loaded collection the user images; FALSE for an empty one.
    static BOOL SetUserImages(CMFCToolBarImages* pUserImages);
    static void SetBasicCommands(CList<UINT, UINT>& lstCommands);
    static BOOL IsBasicCommand(UINT nCmd);
    // Moving and removing buttons by dragging them with Alt held down.
    static void EnableQuickCustomization(BOOL bEnable = TRUE);
    static BOOL IsQuickCustomizationEnabled();

protected:
    // The command-update pass of the buttons with pTarget's route; a bar
    // held by a pane passes its owner here so the pane's handlers decide.
    void UpdateButtons(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

private:
    void SendCommand(UINT nID);

    std::unique_ptr<ToolBarButtons> m_buttons;
    std::unique_ptr<CMFCToolBarImages> m_images;  // the bar's own, from its bitmap
    int m_customizeCmd = 0;
    std::string m_customizeText;
    BOOL m_bLocked = FALSE;
    UINT m_uiResID = 0;
    BOOL m_bRouteCommandsViaFrame = TRUE;
};
