#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classlib/wnd/cwnd.h"

// A tab control whose pages are windows: each tab shows one window, the
// active tab's. Pages created with the tab control as their parent move into it when added.
// A detachable tab dragged out of the tab row leaves the control and becomes a
// floating window of its own; that window dropped by its caption on the tab
// area comes back as a tab. The tab functions count only the tabs in the control.
class CMFCTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CMFCTabCtrl)
public:
    enum Style { STYLE_3D = 0, STYLE_FLAT = 1 };
    enum Location { LOCATION_BOTTOM = 0, LOCATION_TOP = 1 };

    CMFCTabCtrl();
    ~CMFCTabCtrl() override;

    BOOL Create(Style style, const RECT& rect, CWnd* pParentWnd, UINT nID, Location location = LOCATION_BOTTOM,
                BOOL bCloseBtn = FALSE);
    void AddTab(CWnd* pTabWnd, const char* lpszTabLabel, UINT uiImageId = static_cast<UINT>(-1),
                BOOL bDetachable = TRUE);

    int GetTabsNum() const;
    BOOL GetTabLabel(int iTab, std::string& strLabel) const;
    CWnd* GetTabWnd(int iTab) const;
    UINT GetTabImage(int iTab) const;
    BOOL IsTabDetachable(int iTab) const;
    int GetActiveTab() const;
    BOOL SetActiveTab(int iTab);

    Style GetStyle() const { return m_style; }
    Location GetLocation() const { return m_location; }
    BOOL HasCloseButton() const { return m_bCloseBtn; }

private:
    struct Tab {
        CWnd* wnd;
        std::string label;
        UINT image;
        BOOL detachable;
    };
    // The tabs out of the control and the moves out and back.
    struct Impl;

    std::vector<Tab> m_tabs;
    std::unique_ptr<Impl> m_impl;
    CWnd* m_pParentWnd = nullptr;
    Style m_style = STYLE_3D;
    Location m_location = LOCATION_BOTTOM;
    BOOL m_bCloseBtn = FALSE;
};
