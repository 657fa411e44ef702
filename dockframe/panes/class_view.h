#pragma once

#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/cmfctoolbarbutton.h"
#include "classlib/panes/cdockablepane.h"
#include "classlib/panes/cimagelist.h"
#include "dockframe/panes/view_tree.h"

// The class view's tool bar: its buttons reach the pane, and it is not
// listed among the frame's tool bars.
class CClassToolBar : public CMFCToolBar {
public:
    CClassToolBar() = default;
    ~CClassToolBar() override = default;
    // The buttons take their state from the owner pane's handlers.
    void OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL bDisableIfNoHndler) override
    {
        UpdateButtons(GetOwner(), bDisableIfNoHndler);
    }
    virtual BOOL AllowShowOnList() const { return FALSE; }
};

// The sort button: drops down the sort menu and shows the image of the
// current sort command, taken from the shared command images.
class CClassViewMenuButton : public CMFCToolBarMenuButton {
    DECLARE_SERIAL(CClassViewMenuButton)
public:
    explicit CClassViewMenuButton(HMENU hMenu = nullptr);
    ~CClassViewMenuButton() override;
    void OnDraw(CDC* pDC, const CRect& rect, CMFCToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
};

// The class-view pane: a sort and new-folder tool bar above a fixed sample
// class tree. The sort choice (145 to 148) shows only in the sort button's
// image and the check marks.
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
