/*
 * Builds a pane as a dock widget that holds a client widget, and maps the pane's show, float and
 * auto-hide queries onto that dock. Create must run first: every other method looks the dock up
 * through DockWidgetOf and does nothing, or answers FALSE, while there is none. Auto-hide changes
 * are not made here; they are emitted as requests on the dock, and whatever is connected to those
 * signals carries them out. The message handlers at the end are empty defaults.
 */
#include "classlib/panes/cdockablepane.h"

#include "classlib/panes/pane_caption.h"
#include "classlib/panes/pane_widgets.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CDockablePane, CWnd)

BEGIN_MESSAGE_MAP(CDockablePane, CWnd)
END_MESSAGE_MAP()

CDockablePane::CDockablePane() = default;

CDockablePane::~CDockablePane() = default;

BOOL CDockablePane::Create(const char* lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                           DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle, CCreateContext*)
{
    // A pane that already has a window is not created twice.
    if (WidgetOf(this)) return FALSE;
    m_pParentWnd = pParentWnd;
    SetDlgCtrlID(static_cast<int>(nID));
    m_dwStyle = dwStyle;
    m_dwTabbedStyle = dwTabbedStyle;
    m_dwControlBarStyle = dwControlBarStyle;
    m_bHasGripper = bHasGripper;

    // Without a parent window the dock gets no parent widget.
    QWidget* parentWidget = pParentWnd ? WidgetOf(pParentWnd) : nullptr;
    auto* dock = new PaneDockWidget(this, QString::fromUtf8(lpszCaption ? lpszCaption : ""), parentWidget);
    // Names the dock after the control ID, e.g. pane_42 for ID 42.
    dock->setObjectName(QStringLiteral("pane_%1").arg(nID));
    // Only the features the styles ask for are turned on: a pane with neither the float nor the
    // close style and no gripper can be neither floated, closed nor moved.
    QDockWidget::DockWidgetFeatures features;
    if (dwControlBarStyle & AFX_CBRS_FLOAT) features |= QDockWidget::DockWidgetFloatable;
    if (dwControlBarStyle & AFX_CBRS_CLOSE) features |= QDockWidget::DockWidgetClosable;
    if (bHasGripper) features |= QDockWidget::DockWidgetMovable;
    dock->setFeatures(features);
    // The caption's buttons follow the features just set, so this call comes after setFeatures.
    dock->Caption()->UpdateButtons();
    auto* client = new PaneClientWidget(this, dock);
    // The client takes the rectangle's size; the rectangle's position is not used for the widget.
    client->resize(rect.right - rect.left, rect.bottom - rect.top);
    dock->setWidget(client);
    // Set before CreateOnWindow, so WM_CREATE handlers can already create child controls on the
    // client area through GetClientHwnd.
    m_hWndClient = HwndOf(client);
    if (!(dwStyle & WS_VISIBLE)) dock->hide();

    CREATESTRUCT cs;
    cs.hwndParent = pParentWnd;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpszCaption;
    // On failure the client handle is cleared, so GetClientHwnd reports no window again.
    if (!CreateOnWindow(HwndOf(dock), cs)) {
        m_hWndClient = nullptr;
        return FALSE;
    }
    return TRUE;
}

void CDockablePane::EnableDocking(DWORD dwAlignment)
{
    // Only the CBRS_ALIGN_* bits are kept. Each one maps to one dock area, and with none set the
    // dock may dock nowhere.
    m_dwEnabledAlignment = dwAlignment & CBRS_ALIGN_ANY;
    Qt::DockWidgetAreas areas;
    if (dwAlignment & CBRS_ALIGN_LEFT) areas |= Qt::LeftDockWidgetArea;
    if (dwAlignment & CBRS_ALIGN_TOP) areas |= Qt::TopDockWidgetArea;
    if (dwAlignment & CBRS_ALIGN_RIGHT) areas |= Qt::RightDockWidgetArea;
    if (dwAlignment & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomDockWidgetArea;
    if (QDockWidget* dock = DockWidgetOf(this)) dock->setAllowedAreas(areas);
}

void CDockablePane::ShowPane(BOOL bShow, BOOL, BOOL)
{
    auto* dock = DockWidgetOf(this);
    if (!dock) return;
    // An auto-hidden pane is not shown through its dock's visibility, so the request is emitted
    // for its tab instead.
    if (dock->IsAutoHidden()) {
        emit dock->autoHideShowRequested(bShow != FALSE);
    } else {
        dock->setVisible(bShow != FALSE);
    }
}

BOOL CDockablePane::IsPaneVisible() const
{
    const auto* dock = DockWidgetOf(this);
    if (!dock) return FALSE;
    // An auto-hidden pane's dock is hidden; its tab is what the user sees.
    return dock->IsAutoHidden() ? dock->toggleViewAction()->isChecked() : !dock->isHidden();
}

BOOL CDockablePane::IsFloating() const
{
    const QDockWidget* dock = DockWidgetOf(this);
    return dock && dock->isFloating();
}

void CDockablePane::SetAutoHideMode(BOOL bMode)
{
    auto* dock = DockWidgetOf(this);
    // Nothing happens when the pane is already in the requested mode.
    if (!dock || (bMode != FALSE) == dock->IsAutoHidden()) return;
    // Only turning auto-hide on is checked against CanAutoHide; turning it off always goes
    // through.
    if (bMode && !CanAutoHide()) return;
    emit dock->autoHideRequested(bMode != FALSE);
}

BOOL CDockablePane::IsAutoHideMode() const
{
    const auto* dock = DockWidgetOf(this);
    return dock && dock->IsAutoHidden();
}

BOOL CDockablePane::CanAutoHide() const
{
    const auto* dock = DockWidgetOf(this);
    // Needs the auto-hide style, a dock that is docked and not floating, and the dock's own
    // permission.
    return dock && (m_dwControlBarStyle & AFX_CBRS_AUTOHIDE) && !dock->isFloating() && dock->AutoHideAllowed();
}

int CDockablePane::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CWnd::OnCreate(lpCreateStruct);
}

// The base handlers do nothing; derived panes chain to them from their message maps.
void CDockablePane::OnSize(UINT, int, int) {}

// The standard handling of a request over the pane itself: no menu.
void CDockablePane::OnContextMenu(CWnd*, CPoint) {}

void CDockablePane::OnSetFocus(CWnd*) {}

void CDockablePane::OnPaint() {}

void CDockablePane::OnSettingChange(UINT, const char*) {}
