#pragma once

#include "classlib/framex/cmfctoolbar.h"
#include "classlib/panes/cdockablepane.h"
#include "classlib/panes/cimagelist.h"
#include "dockframe/panes/view_tree.h"

// The file view's tool bar: its button reaches the pane, and it is not
// listed among the frame's tool bars.
class CFileViewToolBar : public CMFCToolBar {
public:
    CFileViewToolBar() = default;
    ~CFileViewToolBar() override = default;
    // The buttons take their state from the owner pane's handlers.
    void OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL bDisableIfNoHndler) override
    {
        UpdateButtons(GetOwner(), bDisableIfNoHndler);
    }
    virtual BOOL AllowShowOnList() const { return FALSE; }
};

// The file-view pane: a properties button above a fixed sample file tree,
// with the explorer context menu.
class CFileView : public CDockablePane {
public:
    CFileView();
    ~CFileView() override;

    void AdjustLayout() override;
    CViewTree& GetTree() { return m_fileTree; }
    CFileViewToolBar& GetToolBar() { return m_toolBar; }
    const CImageList& GetImages() const { return m_fileImages; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnShowProperties();
    void OnOpenItem();
    void OnOpenItemWith();
    void OnCompileItem();
    void OnCutItem();
    void OnCopyItem();
    void OnDeleteItem();
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

private:
    void FillSampleFiles();
    void ReloadImages();

    CViewTree m_fileTree;
    CImageList m_fileImages;
    CFileViewToolBar m_toolBar;
};
