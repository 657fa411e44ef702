/*
 * A dockable pane showing a fixed sample class tree under a small toolbar whose first button opens
 * the sort menu. OnCreate builds the tree, then the toolbar and its menu button, and fills the
 * tree last. The sort commands keep m_currentSort, which both the button's image and the menu
 * checks follow. Layout, painting, image loading and the context menu are handed to free helper
 * functions. The item commands only show a message box or do nothing.
 */
#include "dockframe/panes/class_view.h"

#include "classlib/wnd/message_box.h"
#include "classlib/docview/carchive.h"
#include "classlib/frame/cmenu.h"
#include "classlib/framex/command_manager.h"
#include "classlib/framex/toolbar_images.h"
#include "dockframe/panes/high_color_icons.h"
#include "dockframe/panes/pane_popup_menu.h"
#include "dockframe/panes/tree_pane.h"
#include "resources/dock/dock_ids.h"

// Serial registration lets an archive recreate the button from its class; 1 is the schema number.
IMPLEMENT_SERIAL(CClassViewMenuButton, CMFCToolBarMenuButton, 1)

// Readable from an archive from the program's start on.
static const AFX_CLASSINIT RegisterClassViewMenuButtonClass(RUNTIME_CLASS(CClassViewMenuButton));

// Command ID -1 and image -1: the button only opens the sort popup, and OnCreate sets its image
// afterwards.
CClassViewMenuButton::CClassViewMenuButton(HMENU hMenu)
    : CMFCToolBarMenuButton(static_cast<UINT>(-1), hMenu, -1, nullptr, FALSE)
{
}

CClassViewMenuButton::~CClassViewMenuButton() = default;

// Ignores the images passed in and draws from the toolbar's shared images, bracketed by
// PrepareDrawImage and EndDrawImage around the base drawing.
void CClassViewMenuButton::OnDraw(CDC* pDC, const CRect& rect, CMFCToolBarImages* /*pImages*/, BOOL bHorz,
                                  BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    CMFCToolBarImages* pImages = CMFCToolBar::GetImages();
    CAfxDrawState ds;
    pImages->PrepareDrawImage(ds, CSize(0, 0), FALSE);
    CMFCToolBarMenuButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                  bGrayDisabledButtons);
    pImages->EndDrawImage(ds);
}

// The range entries need the sort IDs to run contiguously from ID_SORTING_GROUPBYTYPE to
// ID_SORTING_SORTBYACCESS; an ID outside that span reaches neither handler.
BEGIN_MESSAGE_MAP(CClassView, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_CLASS_ADD_MEMBER_FUNCTION, &CClassView::OnAddMemberFunction)
    ON_COMMAND(ID_CLASS_ADD_MEMBER_VARIABLE, &CClassView::OnAddMemberVariable)
    ON_COMMAND(ID_CLASS_DEFINITION, &CClassView::OnDefinition)
    ON_COMMAND(ID_CLASS_PROPERTIES, &CClassView::OnProperties)
    ON_COMMAND(ID_NEW_FOLDER, &CClassView::OnNewFolder)
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_COMMAND_RANGE(ID_SORTING_GROUPBYTYPE, ID_SORTING_SORTBYACCESS, &CClassView::OnSelectSort)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SORTING_GROUPBYTYPE, ID_SORTING_SORTBYACCESS, &CClassView::OnUpdateSelectSort)
END_MESSAGE_MAP()

CClassView::CClassView() : m_currentSort(ID_SORTING_GROUPBYTYPE) {}

CClassView::~CClassView() = default;

int CClassView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base pane is created first because the tree and the toolbar need it as their parent
    // window.
    if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;

    // An empty rectangle: the tree is sized by AdjustLayout on WM_SIZE.
    CRect rectDummy;
    const DWORD dwViewStyle = WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS |
                              WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    // Control ID 2; a failure aborts the whole pane's creation by returning -1.
    if (!m_classTree.Create(dwViewStyle, rectDummy, this, 2)) {
        TRACE("%s", "クラス ビューを作成できませんでした\n");
        return -1;
    }

    // Tooltips, fly-by and dynamic sizing are left off while the buttons load; tooltips and fly-by
    // are added back below.
    m_toolBar.Create(this, AFX_DEFAULT_TOOLBAR_STYLE & ~(CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC),
                     IDR_CLASS_TOOLBAR);
    m_toolBar.LoadToolBar(IDR_CLASS_TOOLBAR, 0, 0, TRUE /* locked */);

    // Sets the tree's image list before FillSampleClasses adds items that refer to it by index.
    ReloadImages();

    m_toolBar.SetPaneStyle(m_toolBar.GetPaneStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    m_toolBar.SetPaneStyle(m_toolBar.GetPaneStyle() & 0xFFBFF0FB);
    m_toolBar.SetOwner(this);
    // Commands go to this pane instead of through the frame, so the pane's own handlers receive
    // them.
    m_toolBar.SetRouteCommandsViaFrame(FALSE);

    CMenu menuSort;
    menuSort.LoadMenu(IDR_SORT);
    CMenu* sortPopup = menuSort.GetSubMenu(0);
    // Replaces the ID_SORT_MENU placeholder with a dropdown over the IDR_SORT popup; a missing
    // popup passes a null menu handle.
    m_toolBar.ReplaceButton(ID_SORT_MENU, CClassViewMenuButton(sortPopup ? sortPopup->GetSafeHmenu() : nullptr));

    // Button 0 is expected to be the menu button; if it is of another class the downcast gives
    // null and this setup is skipped.
    if (auto* pButton = DYNAMIC_DOWNCAST(CClassViewMenuButton, m_toolBar.GetButton(0))) {
        pButton->m_bText = FALSE;
        pButton->m_bImage = TRUE;
        // Shows the current sort's command image, ID_SORTING_GROUPBYTYPE at first.
        pButton->SetImage(GetCmdMgr()->GetCmdImage(m_currentSort, FALSE));
        // Choices from the dropdown are sent to this pane, where OnSelectSort handles them.
        pButton->SetMessageWnd(this);
    }

    FillSampleClasses();
    return 0;
}

void CClassView::OnSize(UINT nType, int cx, int cy)
{
    // The base handler runs first so the client area is final before the toolbar and tree are
    // placed in it.
    CDockablePane::OnSize(nType, cx, cy);
    AdjustLayout();
}

void CClassView::FillSampleClasses()
{
    // The numbers are image indices into the list that ReloadImages loads, given once for the
    // normal and once for the selected state.
    HTREEITEM hRoot = m_classTree.InsertItem("FakeApp クラス", 0, 0);
    m_classTree.SetItemState(hRoot, TVIS_BOLD, TVIS_BOLD);

    HTREEITEM hClass = m_classTree.InsertItem("CFakeAboutDlg", 1, 1, hRoot);
    m_classTree.InsertItem("CFakeAboutDlg()", 3, 3, hClass);

    // Each Expand runs once its item has children: the root after its first class, and
    // CFakeAppView and Globals after their members.
    m_classTree.Expand(hRoot, TVE_EXPAND);

    hClass = m_classTree.InsertItem("CFakeApp", 1, 1, hRoot);
    m_classTree.InsertItem("CFakeApp()", 3, 3, hClass);
    m_classTree.InsertItem("InitInstance()", 3, 3, hClass);
    m_classTree.InsertItem("OnAppAbout()", 3, 3, hClass);

    hClass = m_classTree.InsertItem("CFakeAppDoc", 1, 1, hRoot);
    m_classTree.InsertItem("CFakeAppDoc()", 4, 4, hClass);
    m_classTree.InsertItem("~CFakeAppDoc()", 3, 3, hClass);
    m_classTree.InsertItem("OnNewDocument()", 3, 3, hClass);

    hClass = m_classTree.InsertItem("CFakeAppView", 1, 1, hRoot);
    m_classTree.InsertItem("CFakeAppView()", 4, 4, hClass);
    m_classTree.InsertItem("~CFakeAppView()", 3, 3, hClass);
    m_classTree.InsertItem("GetDocument()", 3, 3, hClass);
    m_classTree.Expand(hClass, TVE_EXPAND);

    hClass = m_classTree.InsertItem("CFakeAppFrame", 1, 1, hRoot);
    m_classTree.InsertItem("CFakeAppFrame()", 3, 3, hClass);
    m_classTree.InsertItem("~CFakeAppFrame()", 3, 3, hClass);
    m_classTree.InsertItem("m_wndMenuBar", 6, 6, hClass);
    m_classTree.InsertItem("m_wndToolBar", 6, 6, hClass);
    m_classTree.InsertItem("m_wndStatusBar", 6, 6, hClass);

    hClass = m_classTree.InsertItem("Globals", 2, 2, hRoot);
    m_classTree.InsertItem("theFakeApp", 5, 5, hClass);
    m_classTree.Expand(hClass, TVE_EXPAND);
}

void CClassView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // The popup is the same IDR_SORT menu that the toolbar dropdown shows.
    if (!PrepareTreeContextMenu(*this, m_classTree, pWnd, point)) return;
    ShowPanePopupMenu(*this, IDR_SORT, point);
}

void CClassView::AdjustLayout()
{
    LayOutToolBarAndTree(*this, m_toolBar, m_classTree);
}

void CClassView::OnSelectSort(UINT id)
{
    // Picking the current sort again does nothing, not even a repaint.
    if (m_currentSort == id) return;
    m_currentSort = id;
    if (auto* pButton = DYNAMIC_DOWNCAST(CClassViewMenuButton, m_toolBar.GetButton(0))) {
        pButton->SetImage(GetCmdMgr()->GetCmdImage(id, FALSE));
        // Invalidate followed by UpdateWindow repaints the toolbar at once, so the new image shows
        // before the next message.
        m_toolBar.Invalidate();
        m_toolBar.UpdateWindow();
    }
}

void CClassView::OnUpdateSelectSort(CCmdUI* pCmdUI)
{
    // Each update concerns one ID of the range; only the active sort gets the check.
    pCmdUI->SetCheck(pCmdUI->m_nID == m_currentSort);
}

void CClassView::OnAddMemberFunction()
{
    AfxMessageBox("メンバー関数の追加...");
}

// This handler and the two below are empty, but having a handler keeps the commands enabled in
// menus.
void CClassView::OnAddMemberVariable() {}

void CClassView::OnDefinition() {}

void CClassView::OnProperties() {}

void CClassView::OnNewFolder()
{
    AfxMessageBox("新しいフォルダー...");
}

void CClassView::OnPaint()
{
    DrawTreeFrame(*this, m_classTree);
}

void CClassView::OnSetFocus(CWnd* pOldWnd)
{
    CDockablePane::OnSetFocus(pOldWnd);
    // Focus passes straight to the tree, so keyboard navigation works as soon as the pane is
    // activated.
    m_classTree.SetFocus();
}

void CClassView::ReloadImages()
{
    // The 24-bit bitmap is used when high-colour icons are on; pure red is passed as the mask
    // colour.
    LoadTreeImages(m_classTree, m_classImages, PaneHighColorIcons() ? IDB_CLASS_VIEW_24 : IDB_CLASS_VIEW,
                   RGB(255, 0, 0));
}
