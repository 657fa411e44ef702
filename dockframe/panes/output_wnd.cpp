/*
 * Builds the output pane: three output lists as flat tabs, each filled with three sample lines.
 * OnCreate creates the tab control first, because the lists are its children, then gives the lists
 * the shared regular font and adds them as tabs with labels from the resource set. COutputList
 * handles each list's context menu; copy and clear only show a message box, and hide closes the
 * owning pane.
 */
#include "dockframe/panes/output_wnd.h"

#include <algorithm>

#include "classlib/core/ids.h"
#include "classlib/dialogs/controls.h"
#include "classlib/framex/cmdiframewndex.h"
#include "classlib/panes/global_data.h"
#include "classlib/res/dialog_template.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/client_dc.h"
#include "dockframe/panes/pane_popup_menu.h"
#include "resources/dock/dock_ids.h"

BEGIN_MESSAGE_MAP(COutputWnd, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

COutputWnd::COutputWnd() = default;

COutputWnd::~COutputWnd() = default;

int COutputWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;

    CRect rectDummy;
    // The tab control is child 1 and fills the pane on every OnSize.
    if (!m_tabs.Create(CMFCTabCtrl::STYLE_FLAT, rectDummy, this, 1)) {
        TRACE("タブ付き出力ウィンドウを作成できませんでした\n");
        return -1;
    }

    const DWORD dwStyle = LBS_NOINTEGRALHEIGHT | WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL;
    // The lists are children of the tab control, not of the pane, with ids 2 to 4. If any one
    // fails, creation is aborted.
    if (!m_buildList.Create(dwStyle, rectDummy, &m_tabs, 2) || !m_debugList.Create(dwStyle, rectDummy, &m_tabs, 3) ||
        !m_findList.Create(dwStyle, rectDummy, &m_tabs, 4)) {
        TRACE("出力ウィンドウを作成できませんでした\n");
        return -1;
    }

    ApplyListFonts();

    struct TabPage {
        COutputList* list;
        UINT labelId;
        UINT image;
    };
    // Each row pairs a list with its label string id and its tab image index, 0 to 2, in tab
    // order.
    const TabPage pages[] = {{&m_buildList, IDS_BUILD_TAB, 0}, {&m_debugList, IDS_DEBUG_TAB, 1},
                             {&m_findList, IDS_FIND_TAB, 2}};
    std::string strTabName;
    for (const TabPage& page : pages) {
        const std::string* label = AfxGetResourceSet().FindString(page.labelId);
        ASSERT(label != nullptr);
        // A missing label asserts in debug builds; otherwise the tab gets an empty name.
        strTabName = label ? *label : std::string();
        m_tabs.AddTab(page.list, strTabName.c_str(), page.image, TRUE);
    }

    AddBuildSampleLines();
    AddDebugSampleLines();
    AddFindSampleLines();
    return 0;
}

void COutputWnd::OnSize(UINT nType, int cx, int cy)
{
    CDockablePane::OnSize(nType, cx, cy);
    // SWP_NOMOVE keeps the origin, so the tabs just take the full new client size cx by cy.
    m_tabs.SetWindowPos(nullptr, -1, -1, cx, cy, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void COutputWnd::FitHorizontalExtent(CListBox& list)
{
    CClientDC dc(this);
    // This measures with the same regular font that ApplyListFonts gives the lists, so the widths
    // match what is drawn.
    CFont* pOldFont = dc.SelectObject(&GetGlobalData().fontRegular);

    int cxExtentMax = 0;
    for (int i = 0; i < list.GetCount(); i++) {
        std::string strItem;
        list.GetText(i, strItem);
        // The extent is the widest line in pixels. For an empty list it stays 0.
        cxExtentMax = std::max(cxExtentMax, static_cast<int>(dc.GetTextExtent(strItem).cx));
    }

    list.SetHorizontalExtent(cxExtentMax);
    // The old font is put back before the client DC is released.
    dc.SelectObject(pOldFont);
}

void COutputWnd::AddBuildSampleLines()
{
    m_buildList.AddString("ビルド出力データがここに表示されます。");
    m_buildList.AddString("出力データはリスト ビューの各行に表示されます");
    m_buildList.AddString("表示方法を変更することもできます...");
}

void COutputWnd::AddDebugSampleLines()
{
    m_debugList.AddString("デバッグ出力データがここに表示されます。");
    m_debugList.AddString("出力データはリスト ビューの各行に表示されます");
    m_debugList.AddString("表示方法を変更することもできます...");
}

void COutputWnd::AddFindSampleLines()
{
    m_findList.AddString("検索出力データがここに表示されます。");
    m_findList.AddString("出力データはリスト ビューの各行に表示されます");
    m_findList.AddString("表示方法を変更することもできます...");
}

void COutputWnd::ApplyListFonts()
{
    m_buildList.SetFont(&GetGlobalData().fontRegular, TRUE);
    m_debugList.SetFont(&GetGlobalData().fontRegular, TRUE);
    m_findList.SetFont(&GetGlobalData().fontRegular, TRUE);
}

BEGIN_MESSAGE_MAP(COutputList, CListBox)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_EDIT_COPY, &COutputList::OnCopyOutput)
    ON_COMMAND(ID_EDIT_CLEAR, &COutputList::OnClearOutput)
    ON_COMMAND(ID_VIEW_OUTPUTWND, &COutputList::OnHideOutputPane)
END_MESSAGE_MAP()

COutputList::COutputList() = default;

COutputList::~COutputList() = default;

void COutputList::OnContextMenu(CWnd*, CPoint point)
{
    // If no pop-up could be made, the list does not take focus.
    if (!ShowPanePopupMenu(*this, IDR_OUTPUT_POPUP, point)) return;
    SetFocus();
}

void COutputList::OnCopyOutput()
{
    MessageBox("出力データをコピーします");
}

void COutputList::OnClearOutput()
{
    MessageBox("出力データをクリアします");
}

void COutputList::OnHideOutputPane()
{
    // Nothing happens unless the owner is a dockable pane and the top frame is an MDI docking
    // frame.
    auto* pParentBar = dynamic_cast<CDockablePane*>(GetOwner());
    auto* pMainFrame = dynamic_cast<CMDIFrameWndEx*>(GetTopLevelFrame());
    if (pMainFrame != nullptr && pParentBar != nullptr) {
        // Focus moves to the main frame first, so it does not stay in a list that is being hidden.
        pMainFrame->SetFocus();
        pParentBar->ShowPane(FALSE, FALSE, FALSE);
    }
}
