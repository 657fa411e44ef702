#pragma once

#include "classlib/framex/cmfctoolbar.h"
#include "classlib/panes/cdockablepane.h"
#include "classlib/panes/cimagelist.h"
#include "dockframe/panes/view_tree.h"

// The class view's tool bar: its buttons reach the pane, and it is not
// listed among the frame's tool bars.
class CClassToolBar : public CMFCToolBar {
public:
    CClassToolBar() = default;
    ~CClassToolBar() override = default;
    virtual BOOL AllowShowOnList() const { return FALSE; }
};

// The class-view pane: a sort and new-folder tool bar above a fixed sample
// class tree. The sort choice (145 to 148) shows only in the check marks.
class CClassView : public CDockablePane {
public:
    CClassView();
    ~CClassView() override;

    void AdjustLayout() override;
    UINT GetCurrentSort() const { return m_currentSort; }
    CViewTree& GetTree() { return m_classTree; }
    CClassToolBar& GetToolBar() { return m_toolBar; }
    const CImageList& GetImages() const { return m_classImages; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnAddMemberFunction();
    void OnAddMemberVariable();
    void OnDefinition();
    void OnProperties();
    void OnNewFolder();
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);
    void OnSelectSort(UINT id);
    void OnUpdateSelectSort(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void FillSampleClasses();
    void ReloadImages();

    CClassToolBar m_toolBar;
    CViewTree m_classTree;
    CImageList m_classImages;
    UINT m_currentSort;
};
