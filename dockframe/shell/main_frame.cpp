/*
 * Builds and runs the program's main MDI frame. The constructor reads the saved visual style into
 * the application. OnCreate applies that style, then builds the menu bar, tool bar, user tool
 * bars, status bar and the four panes and docks them; it returns -1 at the first failure, so
 * window creation fails. LoadFrame and OnUserToolbarCreated give every user tool bar the same
 * customize button as the standard one. A static set of live frame objects lets InitInstance tell
 * whether a failed frame has already deleted itself, and each visual-style command switches the
 * visual manager, repaints and saves the choice.
 */
#include "dockframe/shell/main_frame.h"

#include <set>

#include "classlib/core/cmdui.h"
#include "classlib/core/ids.h"
#include "classlib/framex/cmfcpopupmenu.h"
#include "classlib/framex/customize_dialog.h"
#include "classlib/framex/messages_ex.h"
#include "classlib/framex/visual_manager.h"
#include "classlib/framex/wait_cursor.h"
#include "dockframe/panes/high_color_icons.h"
#include "dockframe/shell/dock_app.h"
#include "resources/dock/dock_ids.h"

#define new DEBUG_NEW

namespace {

// The user tool bars take ten consecutive ids, FIRST to FIRST + 9 inclusive. This matches
// kUserToolbarCount, which LoadFrame loops over.
constexpr UINT ID_TOOLBAR_USER_FIRST = AFX_IDW_CONTROLBAR_FIRST + 40;
constexpr UINT ID_TOOLBAR_USER_LAST = ID_TOOLBAR_USER_FIRST + 9;
constexpr int kUserToolbarCount = 10;

// SetIndicators is given sizeof of this array over sizeof(UINT), which is 4 entries.
const UINT statusIndicators[] = {
    ID_SEPARATOR,  // the stretching message pane
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

// A function-local static is built on first use, so it exists before any frame is constructed,
// whatever the order of static initialization.
std::set<const CMainFrame*>& LiveFrames()
{
    static std::set<const CMainFrame*> frames;
    return frames;
}

}  // namespace

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWndEx)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWndEx)
    ON_WM_CREATE()
    ON_COMMAND(ID_WINDOW_MANAGER, &CMainFrame::OnManageWindows)
    ON_COMMAND(ID_VIEW_CUSTOMIZE, &CMainFrame::OnCustomizeToolbars)
    ON_REGISTERED_MESSAGE(AFX_WM_CREATETOOLBAR, &CMainFrame::OnUserToolbarCreated)
    ON_COMMAND_RANGE(ID_VIEW_APPLOOK_WIN_2000, ID_VIEW_APPLOOK_WINDOWS_7, &CMainFrame::OnSelectVisualStyle)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_APPLOOK_WIN_2000, ID_VIEW_APPLOOK_WINDOWS_7,
                               &CMainFrame::OnUpdateVisualStyleItem)
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
{
    // Added here and erased in the destructor, so Exists is true exactly between the two.
    LiveFrames().insert(this);
    // Read before the window exists, and OnCreate applies it. Without a stored value the default
    // is ID_VIEW_APPLOOK_VS_2008.
    DockApplication().m_visualStyle =
        static_cast<UINT>(DockApplication().GetInt("ApplicationLook", ID_VIEW_APPLOOK_VS_2008));
}

CMainFrame::~CMainFrame()
{
    LiveFrames().erase(this);
}

// Compares addresses only and never dereferences the pointer, so a pointer to a deleted frame can
// still be passed.
bool CMainFrame::Exists(const CMainFrame* frame)
{
    return LiveFrames().count(frame) != 0;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base creates the frame first. Any -1 from here on makes window creation, and with it
    // LoadFrame, fail.
    if (CMDIFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;

    // Applied before any bar is made, so every bar is built under the chosen visual manager.
    OnSelectVisualStyle(DockApplication().m_visualStyle);

    CMDITabInfo mdiTabParams;
    mdiTabParams.m_style = 4;  // raised tabs of the "one note" look
    mdiTabParams.m_bActiveTabCloseButton = TRUE;
    mdiTabParams.m_bTabIcons = FALSE;
    mdiTabParams.m_bAutoColor = TRUE;
    mdiTabParams.m_bDocumentMenu = TRUE;
    // Document windows appear as tabs in tab groups, with a close button on the active tab and a
    // document menu.
    EnableMDITabbedGroups(TRUE, mdiTabParams);

    if (!m_menuBar.Create(this, 0x50402808, AFX_IDW_MENUBAR)) {
        TRACE("メニュー バーを作成できませんでした\n");
        return -1;
    }
    // The menu bar may size itself dynamically and shows tooltips and status-bar prompts for its
    // items.
    m_menuBar.SetPaneStyle(m_menuBar.GetPaneStyle() | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS | CBRS_FLYBY);
    CMFCPopupMenu::SetForceMenuFocus(FALSE);

    // The bitmap follows m_highColorIcons: IDR_MAINFRAME_256 when TRUE, IDR_MAINFRAME otherwise.
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT, 0x50402834, CRect(1, 1, 1, 1), AFX_IDW_TOOLBAR) ||
        !m_toolBar.LoadToolBar(DockApplication().m_highColorIcons ? IDR_MAINFRAME_256 : IDR_MAINFRAME, 0, 0, FALSE, 0,
                               0, 0)) {
        TRACE("ツール バーの作成に失敗しました。\n");
        return -1;
    }

    std::string strToolBarName;
    [[maybe_unused]] BOOL bNameValid = LoadResourceString(strToolBarName, IDS_TOOLBAR_STANDARD);
    ASSERT(bNameValid);
    m_toolBar.SetWindowText(strToolBarName);

    std::string strCustomize;
    bNameValid = LoadResourceString(strCustomize, IDS_TOOLBAR_CUSTOMIZE);
    ASSERT(bNameValid);
    // strCustomize is also needed by EnablePaneMenu further down, so it stays in scope.
    m_toolBar.EnableCustomizeButton(TRUE, ID_VIEW_CUSTOMIZE, strCustomize, TRUE);

    // Reserves the ten user tool bar ids. The user tool bars get their customize buttons in
    // LoadFrame and OnUserToolbarCreated.
    InitUserToolbars(nullptr, ID_TOOLBAR_USER_FIRST, ID_TOOLBAR_USER_LAST);

    if (!m_statusBar.Create(this, 0x50008200, AFX_IDW_STATUS_BAR)) {
        TRACE("ステータス バーの作成に失敗しました。\n");
        return -1;
    }
    m_statusBar.SetIndicators(statusIndicators, sizeof(statusIndicators) / sizeof(UINT));

    // Each bar and the frame itself must allow docking before DockPane can place the bars.
    m_menuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_menuBar);
    DockPane(&m_toolBar);

    // Smart docking markers are shown while panes are dragged.
    CDockingManager::SetDockingMode(DT_SMART);
    EnableAutoHidePanes(CBRS_ALIGN_ANY);

    // Menu images come from IDR_MENU_IMAGES, replaced by the 24-bit IDB_MENU_IMAGES_24 when
    // high-colour icons are on; 0 means no replacement.
    CMFCToolBar::AddToolBarForImageCollection(IDR_MENU_IMAGES,
                                              DockApplication().m_highColorIcons ? IDB_MENU_IMAGES_24 : 0);

    if (!CreatePanes()) {
        TRACE("ドッキング ウィンドウを作成できませんでした\n");
        return -1;
    }

    // Panes are docked only after CreatePanes has made all four. The class view is attached as a
    // tab beside the file view, so both share one docked area.
    m_fileView.EnableDocking(CBRS_ALIGN_ANY);
    m_classView.EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_fileView);
    AttachPaneAsTab(&m_classView, &m_fileView);
    m_outputPane.EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_outputPane);
    m_propertiesPane.EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_propertiesPane);

    std::string strWindowManager;
    bNameValid = LoadResourceString(strWindowManager, ID_WINDOW_MANAGER);
    ASSERT(bNameValid);
    // The window-manager dialog is reached by ID_WINDOW_MANAGER, and its menu text is the string
    // with that same id.
    EnableWindowsDialog(ID_WINDOW_MANAGER, strWindowManager, TRUE, FALSE);

    // The pane menu lists the bars and panes and ends with the customize entry ID_VIEW_CUSTOMIZE.
    EnablePaneMenu(TRUE, ID_VIEW_CUSTOMIZE, strCustomize, ID_VIEW_TOOLBAR, FALSE, FALSE);
    CMFCToolBar::EnableQuickCustomization();

    // User images are loaded only when none have been set for the tool bars yet.
    if (CMFCToolBar::GetUserImages() == nullptr) {
        // Relative to the current directory; a missing, oversized or
        // malformed file leaves the program without user images.
        if (m_userImages.Load("./UserImages.bmp", 819200)) CMFCToolBar::SetUserImages(&m_userImages);
    }

    // These are the tool bars' and menus' basic commands. The constructor argument 10 is only the
    // list's block size and does not limit the entries.
    CList<UINT, UINT> lstBasicCommands(10);
    for (const UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, ID_APP_EXIT, ID_EDIT_CUT,
                          ID_EDIT_PASTE, ID_EDIT_UNDO, ID_APP_ABOUT, ID_VIEW_STATUS_BAR, ID_VIEW_TOOLBAR,
                          ID_VIEW_APPLOOK_OFF_2003, ID_VIEW_APPLOOK_VS_2005, ID_VIEW_APPLOOK_OFF_2007_BLUE,
                          ID_VIEW_APPLOOK_OFF_2007_SILVER, ID_VIEW_APPLOOK_OFF_2007_BLACK,
                          ID_VIEW_APPLOOK_OFF_2007_AQUA, ID_VIEW_APPLOOK_WINDOWS_7, ID_SORTING_SORTALPHABETIC,
                          ID_SORTING_SORTBYTYPE, ID_SORTING_SORTBYACCESS, ID_SORTING_GROUPBYTYPE}) {
        lstBasicCommands.AddTail(id);
    }
    CMFCToolBar::SetBasicCommands(lstBasicCommands);

    // Puts the document name before the program name in the title, which FWS_ADDTOTITLE from
    // InitInstance makes the frame maintain.
    ModifyStyle(0, FWS_PREFIXTITLE);
    return 0;
}

BOOL CMainFrame::CreatePanes()
{
    // Every pane: the frame as parent, a gripper, regular tabs, and it may
    // float, close, resize and hide automatically.
    constexpr DWORD kPaneStyle = AFX_CBRS_FLOAT | AFX_CBRS_CLOSE | AFX_CBRS_RESIZE | AFX_CBRS_AUTOHIDE;
    SetPaneHighColorIcons(DockApplication().m_highColorIcons != FALSE);

    std::string strClassView;
    [[maybe_unused]] BOOL bNameValid = LoadResourceString(strClassView, IDS_CLASS_VIEW);
    ASSERT(bNameValid);
    // Panes are created in the order class view, file view, output, properties. The first failure
    // returns FALSE, and OnCreate then fails the frame. The rectangles are only initial sizes
    // before docking.
    if (!m_classView.Create(strClassView.c_str(), this, CRect(0, 0, 200, 200), TRUE, 134, 0x56001440,
                            AFX_CBRS_REGULAR_TABS, kPaneStyle)) {
        TRACE("クラス ビュー ウィンドウを作成できませんでした\n");
        return FALSE;
    }

    std::string strFileView;
    bNameValid = LoadResourceString(strFileView, IDS_FILE_VIEW);
    ASSERT(bNameValid);
    if (!m_fileView.Create(strFileView.c_str(), this, CRect(0, 0, 200, 200), TRUE, 133, 0x56001440,
                           AFX_CBRS_REGULAR_TABS, kPaneStyle)) {
        TRACE("ファイル ビュー ウィンドウを作成できませんでした\n");
        return FALSE;
    }

    std::string strOutputWnd;
    bNameValid = LoadResourceString(strOutputWnd, IDS_OUTPUT_WND);
    ASSERT(bNameValid);
    if (!m_outputPane.Create(strOutputWnd.c_str(), this, CRect(0, 0, 100, 100), TRUE, 149, 0x56008240,
                             AFX_CBRS_REGULAR_TABS, kPaneStyle)) {
        TRACE("出力ウィンドウを作成できませんでした\n");
        return FALSE;
    }

    std::string strPropertiesWnd;
    bNameValid = LoadResourceString(strPropertiesWnd, IDS_PROPERTIES_WND);
    ASSERT(bNameValid);
    if (!m_propertiesPane.Create(strPropertiesWnd.c_str(), this, CRect(0, 0, 200, 200), TRUE, 150, 0x56004140,
                                 AFX_CBRS_REGULAR_TABS, kPaneStyle)) {
        TRACE("プロパティ ウィンドウを作成できませんでした\n");
        return FALSE;
    }

    // Icons are assigned only once all four panes exist.
    SetPaneIcons(DockApplication().m_highColorIcons);
    return TRUE;
}

// Each pane gets its _HC icon when bHiColorIcons is TRUE. The tab bars are then refreshed so they
// show the new icons.
void CMainFrame::SetPaneIcons(BOOL bHiColorIcons)
{
    SetPaneSmallIcon(&m_fileView, bHiColorIcons ? IDI_FILE_VIEW_HC : IDI_FILE_VIEW);
    SetPaneSmallIcon(&m_classView, bHiColorIcons ? IDI_CLASS_VIEW_HC : IDI_CLASS_VIEW);
    SetPaneSmallIcon(&m_outputPane, bHiColorIcons ? IDI_OUTPUT_WND_HC : IDI_OUTPUT_WND);
    SetPaneSmallIcon(&m_propertiesPane, bHiColorIcons ? IDI_PROPERTIES_WND_HC : IDI_PROPERTIES_WND);
    UpdateMDITabbedBarsIcons();
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIFrameWndEx::PreCreateWindow(cs)) return FALSE;
    return TRUE;
}

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Runs after the base has created the window. Each of the ten user tool bar indices that holds
    // a tool bar gets the same customize button as the standard tool bar, and empty indices are
    // skipped.
    if (!CMDIFrameWndEx::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;

    std::string strCustomize;
    [[maybe_unused]] const BOOL bNameValid = LoadResourceString(strCustomize, IDS_TOOLBAR_CUSTOMIZE);
    ASSERT(bNameValid);
    for (int i = 0; i < kUserToolbarCount; i++) {
        CMFCToolBar* pUserToolbar = GetUserToolBarByIndex(i);
        if (pUserToolbar != nullptr) pUserToolbar->EnableCustomizeButton(TRUE, ID_VIEW_CUSTOMIZE, strCustomize, TRUE);
    }
    return TRUE;
}

void CMainFrame::OnManageWindows()
{
    ShowWindowsDialog();
}

void CMainFrame::OnCustomizeToolbars()
{
    // The dialog is modeless: Create returns at once and no pointer is kept here. User-defined
    // tool bars can be made from it.
    CMFCToolBarsCustomizeDialog* pDlgCust = new CMFCToolBarsCustomizeDialog(this, TRUE);
    pDlgCust->EnableUserDefinedToolbars(TRUE);
    pDlgCust->Create();
}

LRESULT CMainFrame::OnUserToolbarCreated(WPARAM wp, LPARAM lp)
{
    // The base makes the tool bar and returns it as the result, or 0 when none was made; 0 is
    // passed back unchanged.
    const LRESULT lres = CMDIFrameWndEx::OnToolbarCreateNew(wp, lp);
    if (lres == 0) return 0;
    auto* pUserToolbar = reinterpret_cast<CMFCToolBar*>(lres);
    ASSERT_VALID(pUserToolbar);
    std::string strCustomize;
    [[maybe_unused]] const BOOL bNameValid = LoadResourceString(strCustomize, IDS_TOOLBAR_CUSTOMIZE);
    ASSERT(bNameValid);
    // A tool bar made at run time gets the customize button that LoadFrame gives the tool bars
    // present at start.
    pUserToolbar->EnableCustomizeButton(TRUE, ID_VIEW_CUSTOMIZE, strCustomize, TRUE);
    return lres;
}

void CMainFrame::OnSelectVisualStyle(UINT id)
{
    CWaitCursor wait;
    // The application keeps the id; OnUpdateVisualStyleItem compares against it, and it is written
    // to the settings at the end.
    DockApplication().m_visualStyle = id;

    switch (id) {
    case ID_VIEW_APPLOOK_WIN_2000:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManager));
        break;
    case ID_VIEW_APPLOOK_OFF_XP:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOfficeXP));
        break;
    case ID_VIEW_APPLOOK_WIN_XP:
        CMFCVisualManagerWindows::m_b3DTabsXPTheme = TRUE;
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));
        break;
    case ID_VIEW_APPLOOK_OFF_2003:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2003));
        CDockingManager::SetDockingMode(DT_SMART);
        break;
    case ID_VIEW_APPLOOK_VS_2005:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerVS2005));
        CDockingManager::SetDockingMode(DT_SMART);
        break;
    case ID_VIEW_APPLOOK_VS_2008:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerVS2008));
        CDockingManager::SetDockingMode(DT_SMART);
        break;
    case ID_VIEW_APPLOOK_WINDOWS_7:
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows7));
        CDockingManager::SetDockingMode(DT_SMART);
        break;
    // Every id without its own case ends here. The four _OFF_2007_ ids first choose their colour
    // style, and any other id keeps the previous style. All of them then get the Office2007 visual
    // manager and smart docking.
    default:
        switch (id) {
        case ID_VIEW_APPLOOK_OFF_2007_BLUE:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);
            break;
        case ID_VIEW_APPLOOK_OFF_2007_BLACK:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_ObsidianBlack);
            break;
        case ID_VIEW_APPLOOK_OFF_2007_SILVER:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Silver);
            break;
        case ID_VIEW_APPLOOK_OFF_2007_AQUA:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Aqua);
            break;
        }
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
        CDockingManager::SetDockingMode(DT_SMART);
    }

    // Repaints the frame, its non-client area and all children at once, so the new look shows
    // immediately.
    RedrawWindow(nullptr, nullptr, RDW_ALLCHILDREN | RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | RDW_ERASE);
    // Saved under the name the constructor reads, so the next start uses this style.
    DockApplication().WriteInt("ApplicationLook", static_cast<int>(DockApplication().m_visualStyle));
}

void CMainFrame::OnUpdateVisualStyleItem(CCmdUI* pCmdUI)
{
    // Only the item whose command id equals the stored style gets the radio mark; every other item
    // in the range is cleared.
    pCmdUI->SetRadio(DockApplication().m_visualStyle == pCmdUI->m_nID);
}

void CMainFrame::OnSettingChange(UINT uFlags, const char* lpszSection)
{
    // After the base has handled the system change, the output pane reapplies its list fonts.
    CMDIFrameWndEx::OnSettingChange(uFlags, lpszSection);
    m_outputPane.ApplyListFonts();
}

void CMainFrame::AssertValid() const
{
    CMDIFrameWndEx::AssertValid();
}

void CMainFrame::Dump(CDumpContext& dc) const
{
    CMDIFrameWndEx::Dump(dc);
}
