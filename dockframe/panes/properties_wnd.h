#pragma once

#include "classlib/framex/cmfctoolbar.h"
#include "classlib/gdi/cfont.h"
#include "classlib/panes/cdockablepane.h"
#include "classlib/panes/pane_combo.h"
#include "classlib/panes/property_grid.h"

// The properties pane's tool bar: its buttons reach the pane, and it is not
// listed among the frame's tool bars.
class CPropertiesToolBar : public CMFCToolBar {
public:
    CPropertiesToolBar() = default;
    ~CPropertiesToolBar() override = default;
    // The buttons take their state from the owner pane's handlers.
    void OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL bDisableIfNoHndler) override
    {
        UpdateButtons(GetOwner(), bDisableIfNoHndler);
    }
    virtual BOOL AllowShowOnList() const { return FALSE; }
};

// The properties pane: an object combo box, a four-button tool bar (expand
// all, alphabetical order, two without effect) and a grid of sample properties.
class CPropertiesWnd : public CDockablePane {
public:
    CPropertiesWnd();
    ~CPropertiesWnd() override;

    void AdjustLayout() override;

    CPaneComboBox& GetObjectCombo() { return m_objectCombo; }
    CPropertiesToolBar& GetToolBar() { return m_toolBar; }
    CMFCPropertyGridCtrl& GetGrid() { return m_grid; }
    const CFont& GetGridFont() const { return m_gridFont; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnExpandAllItems();
    void OnUpdateExpandAllItems(CCmdUI* pCmdUI);
    void OnToggleAlphabetic();
    void OnUpdateToggleAlphabetic(CCmdUI* pCmdUI);
    void OnSpareCommand1();
    void OnUpdateSpareCommand1(CCmdUI* pCmdUI);
    void OnSpareCommand2();
    void OnUpdateSpareCommand2(CCmdUI* pCmdUI);
    void OnSetFocus(CWnd* pOldWnd);
    void OnSettingChange(UINT uFlags, const char* lpszSection);

    DECLARE_MESSAGE_MAP()

private:
    void ApplyGridFont();
    void FillSampleProperties();

    CFont m_gridFont;
    CPaneComboBox m_objectCombo;
    CPropertiesToolBar m_toolBar;
    CMFCPropertyGridCtrl m_grid;
};
