/*
 * Builds the file-view pane: a locked tool bar above a tree of fixed sample file names, with the
 * explorer context menu. OnCreate makes the tree, then the tool bar, then the images, fills the
 * tree and lays it out. Layout, frame painting and context-menu preparation go through the shared
 * tree-pane helpers. The tool bar is owned by this pane and does not route through the frame, so
 * its buttons reach the handlers below. Every item command except properties has an empty body.
 */
#include "dockframe/panes/file_view.h"

#include "classlib/wnd/message_box.h"
#include "classlib/core/ids.h"
#include "classlib/framex/cwinappex.h"
#include "dockframe/panes/high_color_icons.h"
#include "dockframe/panes/tree_pane.h"
#include "resources/dock/dock_ids.h"

// Tool bar and context-menu commands land here because OnCreate makes this pane the tool bar's
// owner.
BEGIN_MESSAGE_MAP(CFileView, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_PROPERTIES, &CFileView::OnShowProperties)
    ON_COMMAND(ID_OPEN, &CFileView::OnOpenItem)
    ON_COMMAND(ID_OPEN_WITH, &CFileView::OnOpenItemWith)
    ON_COMMAND(ID_DUMMY_COMPILE, &CFileView::OnCompileItem)
    ON_COMMAND(ID_EDIT_CUT, &CFileView::OnCutItem)
    ON_COMMAND(ID_EDIT_COPY, &CFileView::OnCopyItem)
    ON_COMMAND(ID_EDIT_CLEAR, &CFileView::OnDeleteItem)
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFileView::CFileView() = default;

CFileView::~CFileView() = default;

int CFileView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // If the base pane fails, -1 aborts the window's creation before any child exists.
    if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;

    CRect rectDummy;
    // Unlike the class tree, without WS_CLIPSIBLINGS and WS_CLIPCHILDREN.
    const DWORD dwViewStyle = WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS;
    // Child id 4. The rectangle is empty because AdjustLayout places the tree once the tool bar
    // exists.
    if (!m_fileTree.Create(dwViewStyle, rectDummy, this, 4)) {
        TRACE("%s", "ファイル ビューを作成できませんでした\n");
        return -1;
    }

    // Tooltips and fly-by are left out at creation and added back after loading, and dynamic
    // sizing stays off.
    m_toolBar.Create(this, AFX_DEFAULT_TOOLBAR_STYLE & ~(CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC), IDR_EXPLORER);
    // The final TRUE loads the tool bar locked, so the user cannot customise it.
    m_toolBar.LoadToolBar(IDR_EXPLORER, 0, 0, TRUE /* locked */);

    ReloadImages();

    m_toolBar.SetPaneStyle(m_toolBar.GetPaneStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    m_toolBar.SetPaneStyle(m_toolBar.GetPaneStyle() & 0xFFBFF0FB);
    // With the pane as owner and frame routing off, button clicks and the OnUpdateCmdUI state
    // queries go to this pane's message map.
    m_toolBar.SetOwner(this);
    m_toolBar.SetRouteCommandsViaFrame(FALSE);

    FillSampleFiles();
    // This must run after the tool bar is created, because the layout measures the tool bar's
    // height.
    AdjustLayout();
    return 0;
}

void CFileView::OnSize(UINT nType, int cx, int cy)
{
    CDockablePane::OnSize(nType, cx, cy);
    AdjustLayout();
}

void CFileView::FillSampleFiles()
{
    // Image index 0 is used for the root and group nodes, 1 for source files, and 2 for headers
    // and resources. These are positions in the strip that ReloadImages loads.
    HTREEITEM hRoot = m_fileTree.InsertItem("FakeApp ファイル", 0, 0);
    m_fileTree.SetItemState(hRoot, TVIS_BOLD, TVIS_BOLD);

    HTREEITEM hSrc = m_fileTree.InsertItem("FakeApp ソース ファイル", 0, 0, hRoot);
    m_fileTree.InsertItem("FakeApp.cpp", 1, 1, hSrc);
    m_fileTree.InsertItem("FakeApp.rc", 1, 1, hSrc);
    m_fileTree.InsertItem("FakeAppDoc.cpp", 1, 1, hSrc);
    m_fileTree.InsertItem("FakeAppView.cpp", 1, 1, hSrc);
    m_fileTree.InsertItem("MainFrm.cpp", 1, 1, hSrc);
    m_fileTree.InsertItem("StdAfx.cpp", 1, 1, hSrc);

    HTREEITEM hInc = m_fileTree.InsertItem("FakeApp ヘッダー ファイル", 0, 0, hRoot);
    m_fileTree.InsertItem("FakeApp.h", 2, 2, hInc);
    m_fileTree.InsertItem("FakeAppDoc.h", 2, 2, hInc);
    m_fileTree.InsertItem("FakeAppView.h", 2, 2, hInc);
    m_fileTree.InsertItem("Resource.h", 2, 2, hInc);
    m_fileTree.InsertItem("MainFrm.h", 2, 2, hInc);
    m_fileTree.InsertItem("StdAfx.h", 2, 2, hInc);

    HTREEITEM hRes = m_fileTree.InsertItem("FakeApp リソース ファイル", 0, 0, hRoot);
    m_fileTree.InsertItem("FakeApp.ico", 2, 2, hRes);
    m_fileTree.InsertItem("FakeApp.rc2", 2, 2, hRes);
    m_fileTree.InsertItem("FakeAppDoc.ico", 2, 2, hRes);
    m_fileTree.InsertItem("FakeToolbar.bmp", 2, 2, hRes);

    // The resource group is left collapsed.
    m_fileTree.Expand(hRoot, TVE_EXPAND);
    m_fileTree.Expand(hSrc, TVE_EXPAND);
    m_fileTree.Expand(hInc, TVE_EXPAND);
}

void CFileView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // FALSE means the click was outside the tree and the base pane already handled it.
    if (!PrepareTreeContextMenu(*this, m_fileTree, pWnd, point)) return;
    // No menu is shown if the application is not a CWinAppEx or has no context-menu manager.
    auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
    if (app && app->GetContextMenuManager()) {
        app->GetContextMenuManager()->ShowPopupMenu(IDR_POPUP_EXPLORER, point.x, point.y, this, TRUE);
    }
}

void CFileView::AdjustLayout()
{
    LayOutToolBarAndTree(*this, m_toolBar, m_fileTree);
}

void CFileView::OnShowProperties()
{
    AfxMessageBox("プロパティ...");
}

void CFileView::OnOpenItem() {}

void CFileView::OnOpenItemWith() {}

void CFileView::OnCompileItem() {}

void CFileView::OnCutItem() {}

void CFileView::OnCopyItem() {}

void CFileView::OnDeleteItem() {}

void CFileView::OnPaint()
{
    DrawTreeFrame(*this, m_fileTree);
}

void CFileView::OnSetFocus(CWnd* pOldWnd)
{
    CDockablePane::OnSetFocus(pOldWnd);
    // The pane passes keyboard focus straight on to its tree.
    m_fileTree.SetFocus();
}

void CFileView::ReloadImages()
{
    // The tool bar keeps the images of its resource (170 under the high-colour flag).
    LoadTreeImages(m_fileTree, m_fileImages, PaneHighColorIcons() ? IDB_FILE_VIEW_24 : IDB_FILE_VIEW,
                   RGB(255, 0, 255));
}
