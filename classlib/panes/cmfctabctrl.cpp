#include "classlib/panes/cmfctabctrl.h"

#include <QTabWidget>

#include "classlib/panes/child_parent.h"

IMPLEMENT_DYNAMIC(CMFCTabCtrl, CWnd)

CMFCTabCtrl::CMFCTabCtrl() = default;
CMFCTabCtrl::~CMFCTabCtrl() = default;

BOOL CMFCTabCtrl::Create(Style style, const RECT& rect, CWnd* pParentWnd, UINT nID, Location location, BOOL bCloseBtn)
{
    QWidget* parent = AfxChildParentWidget(pParentWnd);
    if (GetWidget() || !parent) return FALSE;
    auto* tabs = new QTabWidget(parent);
    tabs->setTabPosition(location == LOCATION_BOTTOM ? QTabWidget::South : QTabWidget::North);
    tabs->setDocumentMode(style == STYLE_FLAT);
    tabs->setTabsClosable(bCloseBtn != FALSE);
    tabs->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_style = style;
    m_location = location;
    m_bCloseBtn = bCloseBtn;
    m_nID = nID;
    m_pParentWnd = pParentWnd;
    AttachWidget(tabs);
    return TRUE;
}

void CMFCTabCtrl::AddTab(CWnd* pTabWnd, const char* lpszTabLabel, UINT uiImageId, BOOL bDetachable)
{
    auto* tabs = static_cast<QTabWidget*>(GetWidget());
    if (!tabs || !pTabWnd || !pTabWnd->GetWidget()) return;
    tabs->addTab(pTabWnd->GetWidget(), QString::fromUtf8(lpszTabLabel ? lpszTabLabel : ""));
    // A page reports to the tab control's parent, the window that holds the tabs.
    pTabWnd->SetOwner(m_pParentWnd);
    m_tabs.push_back({pTabWnd, uiImageId, bDetachable});
}

int CMFCTabCtrl::GetTabsNum() const
{
    return static_cast<int>(m_tabs.size());
}

BOOL CMFCTabCtrl::GetTabLabel(int iTab, std::string& strLabel) const
{
    const auto* tabs = static_cast<QTabWidget*>(GetWidget());
    if (!tabs || iTab < 0 || iTab >= tabs->count()) return FALSE;
    strLabel = tabs->tabText(iTab).toStdString();
    return TRUE;
}

CWnd* CMFCTabCtrl::GetTabWnd(int iTab) const
{
    return iTab >= 0 && iTab < GetTabsNum() ? m_tabs[static_cast<std::size_t>(iTab)].wnd : nullptr;
}

UINT CMFCTabCtrl::GetTabImage(int iTab) const
{
    return iTab >= 0 && iTab < GetTabsNum() ? m_tabs[static_cast<std::size_t>(iTab)].image : static_cast<UINT>(-1);
}

BOOL CMFCTabCtrl::IsTabDetachable(int iTab) const
{
    return iTab >= 0 && iTab < GetTabsNum() && m_tabs[static_cast<std::size_t>(iTab)].detachable;
}

int CMFCTabCtrl::GetActiveTab() const
{
    const auto* tabs = static_cast<QTabWidget*>(GetWidget());
    return tabs ? tabs->currentIndex() : -1;
}

BOOL CMFCTabCtrl::SetActiveTab(int iTab)
{
    auto* tabs = static_cast<QTabWidget*>(GetWidget());
    if (!tabs || iTab < 0 || iTab >= tabs->count()) return FALSE;
    tabs->setCurrentIndex(iTab);
    return TRUE;
}
