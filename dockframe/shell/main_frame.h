#pragma once

#include "classlib/framex/cmdiframewndex.h"
#include "classlib/framex/cmfcmenubar.h"
#include "classlib/framex/cmfcstatusbar.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/toolbar_images.h"
#include "dockframe/panes/class_view.h"
#include "dockframe/panes/file_view.h"
#include "dockframe/panes/output_wnd.h"
#include "dockframe/panes/properties_wnd.h"

class CCmdUI;

// The main window: a dockable menu bar, the customisable tool bar "標準" with
// up to ten user-defined tool bars, the status bar with the keyboard
// indicators, MDI tab groups, the four sample panes, and the visual style
// (commands 205 to 219) kept in the application and the setting "ApplicationLook".
class CMainFrame : public CMDIFrameWndEx {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Whether a frame object still exists (a frame whose window fails during
    // creation deletes itself).
    static bool Exists(const CMainFrame* frame);

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = 0x00CF8000, CWnd* pParentWnd = nullptr,
                   CCreateContext* pContext = nullptr) override;

    CMFCMenuBar& MenuBar() { return m_menuBar; }
    CMFCToolBar& ToolBar() { return m_toolBar; }
    CMFCStatusBar& StatusBar() { return m_statusBar; }
    CFileView& FileView() { return m_fileView; }
    CClassView& ClassView() { return m_classView; }
    COutputWnd& OutputPane() { return m_outputPane; }
    CPropertiesWnd& PropertiesPane() { return m_propertiesPane; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnManageWindows();
    void OnCustomizeToolbars();
    LRESULT OnUserToolbarCreated(WPARAM wp, LPARAM lp);
    void OnSelectVisualStyle(UINT id);
    void OnUpdateVisualStyleItem(CCmdUI* pCmdUI);
    void OnSettingChange(UINT uFlags, const char* lpszSection);

    DECLARE_MESSAGE_MAP()

protected:
    BOOL CreatePanes();
    void SetPaneIcons(BOOL bHiColorIcons);

    CMFCMenuBar m_menuBar;
    CMFCToolBar m_toolBar;
    CMFCStatusBar m_statusBar;
    CMFCToolBarImages m_userImages;
    CFileView m_fileView;
    CClassView m_classView;
    COutputWnd m_outputPane;
    CPropertiesWnd m_propertiesPane;
};
