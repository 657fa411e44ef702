/*
 * Builds the docking framework's MDI main window on a Qt QMainWindow. CreateFrameWindow makes that
 * window along with its menu hooks, auto-hide manager, smart docking guides and dock tab icons.
 * LoadFrame then restores the saved layout through CWinAppEx, and OnClose saves it again. Bars go
 * into tool bar areas and dockable panes into dock areas, chosen by their CBRS_ALIGN bits;
 * tabbed-MDI settings are stored at once but applied later from the event loop. User tool bars are
 * owned in m_userToolBars within the id range set by InitUserToolbars, while the pane-menu and
 * windows-dialog settings are only stored and read back through getters, as FrameMainWindowEx does
 * for its context menu.
 */
#include "classlib/framex/cmdiframewndex.h"

#include <QApplication>
#include <QDockWidget>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "classlib/docview/cdocument.h"
#include "classlib/framex/auto_hide.h"
#include "classlib/frame/frame_widgets.h"
#include "classlib/frame/menu_builder.h"
#include "classlib/framex/cmfcmenubar.h"
#include "classlib/framex/cmfcpopupmenu.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/cwinappex.h"
#include "classlib/framex/dock_tab_icons.h"
#include "classlib/framex/frame_menu_hooks.h"
#include "classlib/framex/mdi_document_menu.h"
#include "classlib/framex/messages_ex.h"
#include "classlib/framex/smart_docking.h"
#include "classlib/framex/visual_manager.h"
#include "classlib/framex/windows_dialog.h"
#include "classlib/panes/cdockablepane.h"
#include "classlib/wnd/context_menu.h"
#include "classlib/panes/pane_widgets.h"
#include "classlib/res/resource_image.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CMDIFrameWndEx, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWndEx, CMDIFrameWnd)
    ON_WM_CLOSE()
    ON_WM_SETTINGCHANGE()
    ON_REGISTERED_MESSAGE(AFX_WM_CREATETOOLBAR, &CMDIFrameWndEx::OnToolbarCreateNew)
END_MESSAGE_MAP()

namespace {

// Dynamic property set on the QMdiArea once the maximise-on-activate slot is connected, so later
// ApplyMDITabs calls do not connect it again.
constexpr char kMdiTabsMaximizeProperty[] = "afx_mdi_tabs_maximize";

// The main window: its context menu over the bars and docking areas lists
// the tool bars and panes and ends with the frame's customise item.
class FrameMainWindowEx : public FrameMainWindow {
public:
    explicit FrameMainWindowEx(CMDIFrameWndEx* frame) : FrameMainWindow(frame), m_frame(frame) {}

    // Returns nullptr, so no menu appears, while the pane menu is disabled (entry id 0). Otherwise
    // it starts from QMainWindow's list of tool bars and dock widgets and appends the customise
    // item only when a customise command is set; the item hands its id to the frame's PostCommand.
    QMenu* createPopupMenu() override
    {
        if (m_frame->GetPaneMenuEntry() == 0) return nullptr;
        QMenu* menu = QMainWindow::createPopupMenu();
        // QMainWindow gives no menu when there are no bars or docks, so a fresh one parented to
        // this window still carries the customise item.
        if (!menu) menu = new QMenu(this);
        if (m_frame->GetCustomizeCommand() != 0) {
            menu->addSeparator();
            const UINT id = m_frame->GetCustomizeCommand();
            QAction* item = menu->addAction(QString::fromStdString(m_frame->GetCustomizeLabel()));
            CMDIFrameWndEx* frame = m_frame;
            // The slot captures copies of the frame pointer and the id, so it does not read
            // m_frame or the settings when triggered.
            QObject::connect(item, &QAction::triggered, this, [frame, id] { frame->PostCommand(id); });
        }
        return menu;
    }

private:
    CMDIFrameWndEx* m_frame;
};

// The MDI client's widget as a QMdiArea, or nullptr when the client has no widget or it is another
// kind; every caller then does nothing.
QMdiArea* AreaOf(const CMDIFrameWndEx* frame)
{
    return qobject_cast<QMdiArea*>(WidgetOf(frame->GetMDIClient()));
}

// Checks left, right and bottom in that order, so a value with several side bits takes the first
// match, and no side bit gives the top area. Example: CBRS_ALIGN_LEFT together with
// CBRS_ALIGN_BOTTOM maps to the left area.
Qt::DockWidgetArea DockAreaOf(DWORD alignment)
{
    if (alignment & CBRS_ALIGN_LEFT) return Qt::LeftDockWidgetArea;
    if (alignment & CBRS_ALIGN_RIGHT) return Qt::RightDockWidgetArea;
    if (alignment & CBRS_ALIGN_BOTTOM) return Qt::BottomDockWidgetArea;
    return Qt::TopDockWidgetArea;
}

}  // namespace

CMDIFrameWndEx::CMDIFrameWndEx() = default;
CMDIFrameWndEx::~CMDIFrameWndEx() = default;

// The parent argument is unused. WA_DeleteOnClose is cleared so closing the Qt window does not
// delete it under the CWnd object. The helpers are all created with the window (the hooks with its
// menu bar) as parent, so Qt deletes them with it; m_autoHide and m_smartDocking are non-owning
// pointers.
HWND CMDIFrameWndEx::CreateFrameWindow(CWnd*)
{
    auto* window = new FrameMainWindowEx(this);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // Nested docks allow several panes side by side in one area, and tabbed docks are what
    // tabifyDockWidget in AttachPaneAsTab needs.
    window->setDockOptions(QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    new FrameMenuHooks(this, window->menuBar());  // a child of the menu bar
    m_autoHide = new AutoHideManager(window);
    m_smartDocking = new SmartDockingGuides(window);
    new DockTabIcons(window);
    return HwndOf(window);
}

// m_dwStyle is set before the base call so GetStyle and the title order already see the default
// style. The saved layout is loaded only after the base LoadFrame succeeds, and only when the
// application object is a CWinAppEx.
BOOL CMDIFrameWndEx::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_dwStyle = dwDefaultStyle;
    if (!CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
    if (auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp())) app->LoadState(this);
    return TRUE;
}

// With bAddToTitle false or no active document, the title is the frame title alone;
// FWS_PREFIXTITLE puts the document first. Example: frame "Editor" and document "a.txt" give
// "a.txt - Editor" with the flag and "Editor - a.txt" without it.
void CMDIFrameWndEx::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* doc = GetActiveDocument();
    if (!bAddToTitle || !doc) {
        SetWindowText(m_strTitle);
    } else if (m_dwStyle & FWS_PREFIXTITLE) {
        SetWindowText(doc->GetTitle() + " - " + m_strTitle);
    } else {
        SetWindowText(m_strTitle + " - " + doc->GetTitle());
    }
}

// Only m_dwStyle changes and nFlags is ignored. The title is rebuilt whenever any bit changed,
// since FWS_PREFIXTITLE decides its order. The result is TRUE only on a change, so removing a bit
// that was not set returns FALSE.
BOOL CMDIFrameWndEx::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    const DWORD before = m_dwStyle;
    m_dwStyle = (m_dwStyle & ~dwRemove) | dwAdd;
    if (m_dwStyle != before) OnUpdateFrameTitle(TRUE);
    return m_dwStyle != before;
}

// The rectangle and region are ignored, and the whole window is scheduled for repaint.
// RDW_ALLCHILDREN also schedules every descendant (findChildren searches recursively), and
// RDW_UPDATENOW paints at once instead of waiting for the event loop.
BOOL CMDIFrameWndEx::RedrawWindow(const RECT*, void*, UINT flags)
{
    QWidget* widget = WidgetOf(this);
    if (!widget) return FALSE;
    if (flags & RDW_ALLCHILDREN) {
        for (QWidget* child : widget->findChildren<QWidget*>()) child->update();
    }
    widget->update();
    if (flags & RDW_UPDATENOW) widget->repaint();
    return TRUE;
}

// Returns FALSE without an MDI area, storing nothing. Otherwise the settings are stored
// immediately, so AreMDITabs reflects them at once, while the view itself changes later in
// ApplyMDITabs.
BOOL CMDIFrameWndEx::EnableMDITabbedGroups(BOOL bEnable, const CMDITabInfo& params)
{
    QMdiArea* area = AreaOf(this);
    if (!area) return FALSE;
    m_bMDITabs = bEnable;
    m_tabInfo = params;
    // The tabbed mode starts from the message loop: a document window made in
    // tabbed mode before the frame is shown never becomes the active one.
    QMetaObject::invokeMethod(area, [this] { ApplyMDITabs(); }, Qt::QueuedConnection);
    return TRUE;
}

// Switches the area between sub-window and tabbed view from the stored settings; the tab options
// are applied only in tabbed mode.
void CMDIFrameWndEx::ApplyMDITabs()
{
    QMdiArea* area = AreaOf(this);
    if (!area) return;
    if (!m_bMDITabs) {
        area->setViewMode(QMdiArea::SubWindowView);
        return;
    }
    area->setViewMode(QMdiArea::TabbedView);
    // The active document fills the tabbed area. The area keeps that itself
    // when the user changes tabs, but not when the active window was closed:
    // the next one came up in a frame of its own inside the area.
    if (!area->property(kMdiTabsMaximizeProperty).toBool()) {
        // The property keeps each later ApplyMDITabs call from adding another slot. The slot also
        // checks the current view mode, so it does nothing once tabs are turned off.
        area->setProperty(kMdiTabsMaximizeProperty, true);
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [area](QMdiSubWindow* sub) {
            if (sub && area->viewMode() == QMdiArea::TabbedView && !sub->isMaximized()) sub->showMaximized();
        });
    }
    area->setTabsClosable(m_tabInfo.m_bActiveTabCloseButton != FALSE);
    area->setTabsMovable(m_tabInfo.m_bEnableTabSwap != FALSE);
    area->setDocumentMode(m_tabInfo.m_bFlatFrame != FALSE);
    // Style value 4 gives rounded tabs, and every other value gives triangular ones.
    area->setTabShape(m_tabInfo.m_style == 4 ? QTabWidget::Rounded : QTabWidget::Triangular);
    // Skipped when a tool button with the document-menu name already exists in the area, so
    // reapplying the settings does not add a second one.
    if (m_tabInfo.m_bDocumentMenu && !area->findChild<QToolButton*>(kMdiDocumentMenuName)) {
        new MdiDocumentMenu(this, area);
    }
    UpdateMDITabbedBarsIcons();
}

// Does nothing outside tabbed mode. The tab bar is the first QTabBar found in the area; a 0x0 icon
// size hides the icons and 16x16 shows them.
void CMDIFrameWndEx::UpdateMDITabbedBarsIcons()
{
    QMdiArea* area = AreaOf(this);
    if (!area || !m_bMDITabs) return;
    // Without tab icons the tabs show the document names only.
    if (auto* tabs = area->findChild<QTabBar*>()) {
        tabs->setIconSize(m_tabInfo.m_bTabIcons ? QSize(16, 16) : QSize(0, 0));
    }
}

void CMDIFrameWndEx::DockPane(CMFCMenuBar* pBar)
{
    DockBar(pBar);
}

void CMDIFrameWndEx::DockPane(CMFCToolBar* pBar)
{
    DockBar(pBar);
}

// The bar's docking sides are intersected with the frame's, and a frame value of 0 counts as all
// sides. Top wins when allowed, then bottom, left and right, and no common side falls back to top.
// Example: a bar that allows left and bottom on a frame that allows any side has no top bit, so it
// goes to the bottom area.
void CMDIFrameWndEx::DockBar(CControlBar* pBar)
{
    auto* window = qobject_cast<QMainWindow*>(WidgetOf(this));
    auto* bar = pBar ? qobject_cast<QToolBar*>(WidgetOf(pBar)) : nullptr;
    if (!window || !bar) return;
    Qt::ToolBarArea area = Qt::TopToolBarArea;
    const DWORD sides = pBar->GetDockingSides() & (GetDockingSides() ? GetDockingSides() : CBRS_ALIGN_ANY);
    if (!(sides & CBRS_ALIGN_TOP)) {
        if (sides & CBRS_ALIGN_BOTTOM) area = Qt::BottomToolBarArea;
        else if (sides & CBRS_ALIGN_LEFT) area = Qt::LeftToolBarArea;
        else if (sides & CBRS_ALIGN_RIGHT) area = Qt::RightToolBarArea;
    }
    // A bar already docked there keeps its row (the menu bar has one of its own).
    if (window->toolBarArea(bar) != area || bar->isFloating()) window->addToolBar(area, bar);
    // Shown in every case, because a bar created without WS_VISIBLE starts hidden.
    bar->show();
}

// Does nothing when the frame has no QMainWindow or the pane has no dock widget. The side comes
// from the pane's current alignment through DockAreaOf, and the pane is registered with the
// auto-hide manager and the docking guides only after it is in place.
void CMDIFrameWndEx::DockPane(CDockablePane* pPane)
{
    auto* window = qobject_cast<QMainWindow*>(WidgetOf(this));
    QDockWidget* dock = DockWidgetOf(pPane);
    if (!window || !dock) return;
    const Qt::DockWidgetArea area = DockAreaOf(pPane->GetCurrentAlignment());
    window->addDockWidget(area, dock);
    // A newly docked pane keeps the size it was created with across its side:
    // the width at the left or right, the height at the top or bottom.
    const QSize created = dock->widget() ? dock->widget()->size() : QSize();
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
        window->resizeDocks({dock}, {created.width()}, Qt::Horizontal);
    } else {
        window->resizeDocks({dock}, {created.height()}, Qt::Vertical);
    }
    if (AutoHideManager* autoHide = GetAutoHideManager()) autoHide->AddPane(pPane);
    if (SmartDockingGuides* guides = GetSmartDockingGuides()) guides->AddDock(dock);
}

// pTabTo is first docked at its own alignment when it is in no dock area, so that there is a
// docked widget to tab onto. Both panes are then registered with the auto-hide manager, but only
// pPane with the docking guides.
void CMDIFrameWndEx::AttachPaneAsTab(CDockablePane* pPane, CDockablePane* pTabTo)
{
    auto* window = qobject_cast<QMainWindow*>(WidgetOf(this));
    QDockWidget* dock = DockWidgetOf(pPane);
    QDockWidget* first = DockWidgetOf(pTabTo);
    if (!window || !dock || !first) return;
    if (window->dockWidgetArea(first) == Qt::NoDockWidgetArea) {
        window->addDockWidget(DockAreaOf(pTabTo->GetCurrentAlignment()), first);
    }
    window->tabifyDockWidget(first, dock);
    // Showing and raising make the attached pane the visible tab of the group.
    dock->show();
    dock->raise();
    if (AutoHideManager* autoHide = GetAutoHideManager()) {
        autoHide->AddPane(pTabTo);
        autoHide->AddPane(pPane);
    }
    if (SmartDockingGuides* guides = GetSmartDockingGuides()) guides->AddDock(dock);
}

// Does nothing when the pane has no dock widget or the icon loads as null. The icon is scaled to
// the style's small-icon size with its aspect ratio kept, so at size 16 a 32x16 image becomes
// 16x8.
void CMDIFrameWndEx::SetPaneSmallIcon(CDockablePane* pPane, UINT nIconId)
{
    QDockWidget* dock = DockWidgetOf(pPane);
    const QPixmap icon = AfxLoadResourceImage(ResourceImageKind::Icon, nIconId);
    if (!dock || icon.isNull()) return;
    const int size = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    dock->setWindowIcon(QIcon(icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Only the side bits are kept. The sides are stored even before the window exists and reach the
// manager only once it is available; the result is always TRUE.
BOOL CMDIFrameWndEx::EnableAutoHidePanes(DWORD dwDockStyle)
{
    m_dwAutoHideSides = dwDockStyle & CBRS_ALIGN_ANY;
    if (AutoHideManager* autoHide = GetAutoHideManager()) autoHide->SetSides(m_dwAutoHideSides);
    return TRUE;
}

// Returns nullptr until the frame has a widget, even though m_autoHide is set in
// CreateFrameWindow.
AutoHideManager* CMDIFrameWndEx::GetAutoHideManager() const
{
    return WidgetOf(this) ? m_autoHide : nullptr;
}

SmartDockingGuides* CMDIFrameWndEx::GetSmartDockingGuides() const
{
    return WidgetOf(this) ? m_smartDocking : nullptr;
}

// The registry entry is ignored. A reversed range fails and keeps the old one; a first id of 0 is
// stored, but the other user-bar methods treat 0 as not set up.
BOOL CMDIFrameWndEx::InitUserToolbars(const char*, UINT uiUserTBFirstId, UINT uiUserTBLastId)
{
    if (uiUserTBLastId < uiUserTBFirstId) return FALSE;
    m_userFirstId = uiUserTBFirstId;
    m_userLastId = uiUserTBLastId;
    return TRUE;
}

// Index i stands for id m_userFirstId + i, and the bar is found by its control id. Example: with
// first id 100, index 2 finds the bar with id 102, or nullptr when none has that id.
CMFCToolBar* CMDIFrameWndEx::GetUserToolBarByIndex(int iIndex) const
{
    if (iIndex < 0 || m_userFirstId == 0) return nullptr;
    const UINT id = m_userFirstId + static_cast<UINT>(iIndex);
    for (const auto& bar : m_userToolBars) {
        if (bar->GetDlgCtrlID() == id) return bar.get();
    }
    return nullptr;
}

// Creates a bar at the lowest free id of the range and returns its pointer as the result, or 0
// when user bars are not set up or every id is taken. A null or empty name gets a default: a fixed
// label followed by the 1-based position, so first id 100 and free id 102 give position 3.
LRESULT CMDIFrameWndEx::OnToolbarCreateNew(WPARAM, LPARAM lParam)
{
    if (m_userFirstId == 0) return 0;
    for (UINT id = m_userFirstId; id <= m_userLastId; ++id) {
        if (GetUserToolBarByIndex(static_cast<int>(id - m_userFirstId))) continue;
        const char* name = reinterpret_cast<const char*>(lParam);
        return reinterpret_cast<LRESULT>(
            CreateUserToolBar(id, name && *name ? name : "ユーザー定義 " + std::to_string(id - m_userFirstId + 1)));
    }
    return 0;
}

CMFCToolBar* CMDIFrameWndEx::CreateUserToolBar(UINT nID, const std::string& strName)
{
    // Rejects an unset range, ids outside it, and ids already in use, so each id has at most one
    // user bar.
    if (m_userFirstId == 0 || nID < m_userFirstId || nID > m_userLastId ||
        GetUserToolBarByIndex(static_cast<int>(nID - m_userFirstId))) {
        return nullptr;
    }
    auto bar = std::make_unique<CMFCToolBar>();
    // When CreateEx fails, the unique_ptr frees the bar before it is ever stored.
    if (!bar->CreateEx(this, TBSTYLE_FLAT, AFX_DEFAULT_TOOLBAR_STYLE, CRect(1, 1, 1, 1), nID)) return nullptr;
    bar->SetWindowText(strName);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    // Docked before being moved into the vector. The returned pointer is the stored bar and stays
    // valid while the vector holds its unique_ptr, because growing the vector moves only the
    // pointers.
    DockPane(bar.get());
    m_userToolBars.push_back(std::move(bar));
    return m_userToolBars.back().get();
}

// Erasing the unique_ptr destroys the tool bar object. A bar not in the list is left alone and
// gives FALSE; the loop returns right after erase, so the iterator is not used again.
BOOL CMDIFrameWndEx::DeleteToolBar(CMFCToolBar* pToolBar)
{
    for (auto bar = m_userToolBars.begin(); bar != m_userToolBars.end(); ++bar) {
        if (bar->get() != pToolBar) continue;
        m_userToolBars.erase(bar);
        return TRUE;
    }
    return FALSE;
}

BOOL CMDIFrameWndEx::IsUserDefinedToolbar(const CMFCToolBar* pToolBar) const
{
    for (const auto& bar : m_userToolBars) {
        if (bar.get() == pToolBar) return TRUE;
    }
    return FALSE;
}

// With bEnable false all three settings are cleared, which makes FrameMainWindowEx return no
// context menu; the last two flags are ignored.
void CMDIFrameWndEx::EnablePaneMenu(BOOL bEnable, UINT uiCustomizeCmd, const std::string& strCustomizeLabel,
                                    UINT uiViewToolbarsMenuEntryID, BOOL, BOOL)
{
    m_paneMenuEntry = bEnable ? uiViewToolbarsMenuEntryID : 0;
    m_customizeCmd = bEnable ? uiCustomizeCmd : 0;
    m_customizeLabel = bEnable ? strCustomizeLabel : std::string();
}

// Only stores the command and text for the menus that read them; the two flags are ignored.
void CMDIFrameWndEx::EnableWindowsDialog(UINT uiMenuId, const std::string& strMenuText, BOOL, BOOL)
{
    m_windowsDialogCmd = uiMenuId;
    m_windowsDialogText = strMenuText;
}

void CMDIFrameWndEx::ShowWindowsDialog()
{
    AfxShowWindowsDialog(this);
}

// Only the application's main window saves the state, and only when the application is a
// CWinAppEx; the base OnClose runs after the save.
void CMDIFrameWndEx::OnClose()
{
    ClosePrintPreview();  // the layout is kept as it is outside the preview
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        if (auto* appEx = dynamic_cast<CWinAppEx*>(app)) appEx->SaveState(this);
    }
    CMDIFrameWnd::OnClose();
}

// Both parameters are ignored, and any setting change reinstalls a manager of the current one's
// runtime class.
void CMDIFrameWndEx::OnSettingChange(UINT, const char*)
{
    // A changed system look reaches the windows through the current visual manager again.
    CMFCVisualManager::SetDefaultManager(CMFCVisualManager::GetInstance()->GetRuntimeClass());
}

// Returns FALSE when the pop-up has no QMenu widget. Item states are refreshed from the message
// window before showing, and the point is converted by ContextMenuPoint against the menu's parent
// widget. QMenu::popup does not block, so this returns while the menu is still open.
BOOL CMDIFrameWndEx::OnShowPopupMenu(CMFCPopupMenu* pMenuPopup)
{
    auto* menu = qobject_cast<QMenu*>(WidgetOf(pMenuPopup));
    if (!menu) return FALSE;
    if (CWnd* target = pMenuPopup->GetMessageWnd()) AfxUpdateMenuItems(menu, target, FALSE);
    const CPoint at = pMenuPopup->GetLocation();
    menu->popup(ContextMenuPoint(at.x, at.y, menu->parentWidget()));
    return TRUE;
}
