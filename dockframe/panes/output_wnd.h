#pragma once

#include "classlib/dialogs/controls.h"
#include "classlib/panes/cdockablepane.h"
#include "classlib/panes/cmfctabctrl.h"

// One list of the output pane: copy and clear only show a message box, hide
// closes the pane.
class COutputList : public CListBox {
public:
    COutputList();
    ~COutputList() override;

    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnCopyOutput();
    void OnClearOutput();
    void OnHideOutputPane();

    DECLARE_MESSAGE_MAP()
};

// The output pane: three lists ("ビルド", "デバッグ", "検索") on flat tabs,
// each with three fixed sample lines.
class COutputWnd : public CDockablePane {
public:
    COutputWnd();
    ~COutputWnd() override;

    // Gives the three lists the shared regular font (also after a system setting change).
    void ApplyListFonts();
    // Sets a list's horizontal extent to its widest line.
    void FitHorizontalExtent(CListBox& list);

    CMFCTabCtrl& GetTabs() { return m_tabs; }
    COutputList& GetBuildList() { return m_buildList; }
    COutputList& GetDebugList() { return m_debugList; }
    COutputList& GetFindList() { return m_findList; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void AddBuildSampleLines();
    void AddDebugSampleLines();
    void AddFindSampleLines();

    CMFCTabCtrl m_tabs;
    COutputList m_buildList;
    COutputList m_debugList;
    COutputList m_findList;
};
