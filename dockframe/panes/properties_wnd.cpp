/*
 * Builds the properties pane, stacked top to bottom: an object combo box, a locked four-button
 * tool bar and a property grid. OnCreate makes the combo box, then the grid, which it fills, then
 * the tool bar, and finally lays out. AdjustLayout measures the combo box and tool bar heights and
 * gives the rest to the grid. The grid font is rebuilt from the system metrics during the fill and
 * again on each setting change. Tool bar commands reach the handlers here because the pane owns
 * the tool bar.
 */
#include "dockframe/panes/properties_wnd.h"

#include "classlib/panes/global_data.h"
#include "resources/dock/dock_ids.h"

BEGIN_MESSAGE_MAP(CPropertiesWnd, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(ID_EXPAND_ALL, &CPropertiesWnd::OnExpandAllItems)
    ON_UPDATE_COMMAND_UI(ID_EXPAND_ALL, &CPropertiesWnd::OnUpdateExpandAllItems)
    ON_COMMAND(ID_SORTPROPERTIES, &CPropertiesWnd::OnToggleAlphabetic)
    ON_UPDATE_COMMAND_UI(ID_SORTPROPERTIES, &CPropertiesWnd::OnUpdateToggleAlphabetic)
    ON_COMMAND(ID_PROPERTIES1, &CPropertiesWnd::OnSpareCommand1)
    ON_UPDATE_COMMAND_UI(ID_PROPERTIES1, &CPropertiesWnd::OnUpdateSpareCommand1)
    ON_COMMAND(ID_PROPERTIES2, &CPropertiesWnd::OnSpareCommand2)
    ON_UPDATE_COMMAND_UI(ID_PROPERTIES2, &CPropertiesWnd::OnUpdateSpareCommand2)
    ON_WM_SETFOCUS()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

CPropertiesWnd::CPropertiesWnd() = default;

CPropertiesWnd::~CPropertiesWnd() = default;

void CPropertiesWnd::AdjustLayout()
{
    // OnSize can arrive before the window exists; nothing is laid out until then.
    if (GetSafeHwnd() == nullptr) return;

    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectCombo;
    m_objectCombo.GetWindowRect(&rectCombo);
    const int cyCmb = rectCombo.Height();
    // Both heights are taken before anything moves. For example, with a 300x500 client, a 21-pixel
    // combo field and a 26-pixel tool bar, the tool bar sits at y 21 and the grid at y 47, with a
    // height of 500 - 47 = 453.
    const int cyTlb = m_toolBar.CalcFixedLayout(FALSE, TRUE).cy;

    // For a drop-down list the 200 includes the list; the field keeps its own height.
    m_objectCombo.SetWindowPos(nullptr, rectClient.left, rectClient.top, rectClient.Width(), 200,
                               SWP_NOACTIVATE | SWP_NOZORDER);
    m_toolBar.SetWindowPos(nullptr, rectClient.left, rectClient.top + cyCmb, rectClient.Width(), cyTlb,
                           SWP_NOACTIVATE | SWP_NOZORDER);
    m_grid.SetWindowPos(nullptr, rectClient.left, rectClient.top + cyCmb + cyTlb, rectClient.Width(),
                        rectClient.Height() - (cyCmb + cyTlb), SWP_NOACTIVATE | SWP_NOZORDER);
}

int CPropertiesWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;

    CRect rectDummy;
    const DWORD dwViewStyle = WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_BORDER | CBS_SORT | WS_CLIPSIBLINGS |
                              WS_CLIPCHILDREN;
    // CBS_SORT sorts the two strings, so SetCurSel(0) selects whichever comes first in sort order,
    // not necessarily the first one added.
    if (!m_objectCombo.Create(dwViewStyle, rectDummy, this, 1)) {
        TRACE("プロパティ コンボ ボックスを作成できませんでした\n");
        return -1;
    }
    m_objectCombo.AddString("アプリケーション");
    m_objectCombo.AddString("プロパティ ウィンドウ");
    m_objectCombo.SetCurSel(0);

    if (!m_grid.Create(WS_VISIBLE | WS_CHILD, rectDummy, this, 2)) {
        TRACE("プロパティ グリッドを作成できませんでした\n");
        return -1;
    }

    // The fill also applies the grid font. This happens before the tool bar exists, which the fill
    // does not need.
    FillSampleProperties();

    m_toolBar.Create(this, AFX_DEFAULT_TOOLBAR_STYLE & ~(CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC), IDR_PROPERTIES);
    m_toolBar.LoadToolBar(IDR_PROPERTIES, 0, 0, TRUE /* locked */);
    // The buttons take the images of their resource (184 under the high-colour flag).
    m_toolBar.SetPaneStyle(m_toolBar.GetPaneStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    // The pane becomes the tool bar's owner, and frame routing is turned off, so the handlers in
    // this map give the buttons their state.
    m_toolBar.SetPaneStyle(m_toolBar.GetPaneStyle() & 0xFFBFF0FB);
    m_toolBar.SetOwner(this);
    m_toolBar.SetRouteCommandsViaFrame(FALSE);

    AdjustLayout();
    return 0;
}

void CPropertiesWnd::OnSize(UINT nType, int cx, int cy)
{
    CDockablePane::OnSize(nType, cx, cy);
    AdjustLayout();
}

void CPropertiesWnd::OnExpandAllItems()
{
    m_grid.ExpandAll();
}

void CPropertiesWnd::OnUpdateExpandAllItems(CCmdUI*) {}

void CPropertiesWnd::OnToggleAlphabetic()
{
    // This flips between alphabetical and grouped display. OnUpdateToggleAlphabetic mirrors the
    // mode as the button's check mark.
    m_grid.SetAlphabeticMode(!m_grid.IsAlphabeticMode());
}

void CPropertiesWnd::OnUpdateToggleAlphabetic(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_grid.IsAlphabeticMode());
}

void CPropertiesWnd::OnSpareCommand1() {}

void CPropertiesWnd::OnUpdateSpareCommand1(CCmdUI*) {}

void CPropertiesWnd::OnSpareCommand2() {}

void CPropertiesWnd::OnUpdateSpareCommand2(CCmdUI*) {}

void CPropertiesWnd::OnSetFocus(CWnd* pOldWnd)
{
    CDockablePane::OnSetFocus(pOldWnd);
    m_grid.SetFocus();
}

void CPropertiesWnd::OnSettingChange(UINT uFlags, const char* lpszSection)
{
    // The base pane handles the change first, then the grid font is rebuilt to the new metrics.
    CDockablePane::OnSettingChange(uFlags, lpszSection);
    ApplyGridFont();
}

void CPropertiesWnd::ApplyGridFont()
{
    // The old font is deleted before the new one is created, so the member can be reused on every
    // call.
    m_gridFont.DeleteObject();

    LOGFONT lf;
    GetGlobalData().fontRegular.GetLogFont(&lf);

    NONCLIENTMETRICS info;
    info.cbSize = sizeof(info);
    GetGlobalData().GetNonClientMetrics(info);

    // The face comes from the regular font, while height, weight and italic come from the system
    // menu font.
    lf.height = info.lfMenuFont.height;
    lf.weight = info.lfMenuFont.weight;
    lf.italic = info.lfMenuFont.italic;

    m_gridFont.CreateFontIndirect(&lf);

    m_grid.SetFont(&m_gridFont);
    // The combo box and the grid share the one font object, which stays alive as a member.
    m_objectCombo.SetFont(&m_gridFont);
}
