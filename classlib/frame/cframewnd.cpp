/*
 * Builds frame windows on Qt widgets: loading a frame from a resource id (title, menu,
 * accelerators, icon, default geometry), creating its view from a create context, and routing
 * commands from the active view through the frame to the application. LoadFrame fills a
 * CREATESTRUCT, lets PreCreateWindow adjust it, attaches the widget from CreateFrameWindow and
 * creates the window, whose OnCreate makes the client view. The frame also keeps its docked
 * control bars, runs their idle update, toggles them through the View menu command range, and
 * closes any print preview before closing itself. Closing the main frame closes every document,
 * and destroying it quits the application.
 */
#include "classlib/frame/cframewnd.h"

#include <algorithm>

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "classlib/core/cmdui.h"
#include "classlib/core/ids.h"
#include "classlib/docview/cdocument.h"
#include "classlib/docview/cview.h"
#include "classlib/docview/frame_messages.h"
#include "classlib/docview/view_printing.h"
#include "classlib/frame/ccontrolbar.h"
#include "classlib/frame/cdoctemplate.h"
#include "classlib/frame/frame_ui.h"
#include "classlib/frame/frame_widgets.h"
#include "classlib/res/resource_image.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/app_services.h"
#include "classlib/wnd/cwnd_internal.h"
#include "classlib/wnd/modal_loop.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    {WM_AFX_UPDATEFRAMETITLE, 0, 0, 0, &AfxThunkVoid<&CFrameWnd::OnDocumentTitleChanged>},
    ON_COMMAND_EX_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

namespace {

// Marks a CREATESTRUCT field left to the default; LoadFrame sets all four position and size fields
// to it.
constexpr int kUseDefault = static_cast<int>(0x80000000u);

// Each top-level window placed by default starts one caption lower and to the
// right of the one before it, wrapping to the first place when it would leave
// the screen.
constexpr int kCascadeStep = 26;
// Shared by every default-placed top-level window; it only grows, and the modulo in
// DefaultTopLevelRect wraps it.
int g_cascadeIndex = 0;

// The default place of a new top-level window: three quarters of the
// available screen area (each side scaled by the square root of 3/4), its
// top-left corner on the next cascade position.
QRect DefaultTopLevelRect(const QWidget* widget)
{
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) return widget->geometry();
    const QRect available = screen->availableGeometry();
    // 866/1000 stands for the square root of 3/4 on each side, so the area is about three
    // quarters. Example: a 1920x1040 available area gives 1662x900.
    const QSize size(available.width() * 866 / 1000, available.height() * 866 / 1000);
    // room is the smaller spare margin and places the number of cascade steps that fit. Example:
    // spare 258 and 140 gives room 140 and 5 places, so offsets run 26, 52, 78, 104, 130, then 26
    // again.
    const int room = std::min(available.width() - size.width(), available.height() - size.height());
    const int places = std::max(1, room / kCascadeStep);
    // With less room than one step the window sits at the area's corner and the index does not
    // advance.
    const int offset = room >= kCascadeStep ? kCascadeStep * (1 + g_cascadeIndex++ % places) : 0;
    return QRect(available.topLeft() + QPoint(offset, offset), size);
}

// An update target that only notes whether the command would be enabled.
class EnableProbe : public CCmdUI {
public:
    explicit EnableProbe(UINT id) : CCmdUI(id) {}
    void Enable(BOOL bOn) override
    {
        enabled = bOn != FALSE;
        m_bEnableChanged = TRUE;
    }
    // Stays true when no handler calls Enable.
    bool enabled = true;
};

}  // namespace

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return CWnd::PreCreateWindow(cs);
}

HWND CFrameWnd::CreateFrameWindow(CWnd*)
{
    auto* window = new FrameMainWindow(this);
    // A close does not delete the widget; OnClose decides whether the frame is destroyed.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
    return HwndOf(window);
}

void CFrameWnd::ApplyCreateGeometry(const CREATESTRUCT& cs)
{
    // The window rectangle is the widget's geometry in its parent (for a
    // top-level window: without the window manager's decorations).
    QWidget* widget = WidgetOf(this);
    // Only a top-level, non-child window with default size and position takes the cascaded place;
    // otherwise the widget's geometry stays, and size and position are each replaced only when
    // both fields of the pair are given.
    if (widget->isWindow() && !(cs.style & WS_CHILD) && cs.cx == kUseDefault && cs.x == kUseDefault) {
        const QRect place = DefaultTopLevelRect(widget);
        widget->resize(place.size());
        widget->move(place.topLeft());  // the outer corner, decorations included
        return;
    }
    QRect geometry = widget->geometry();
    if (cs.cx != kUseDefault && cs.cy != kUseDefault) geometry.setSize(QSize(cs.cx, cs.cy));
    if (cs.x != kUseDefault && cs.y != kUseDefault) geometry.moveTopLeft(QPoint(cs.x, cs.y));
    widget->setGeometry(geometry);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // The resource id also becomes the help id, and below the menu and accelerator id.
    m_nIDHelp = nIDResource;
    const std::string* title = AfxGetResourceSet().FindString(nIDResource);
    // The title is the resource string's first field, up to the first newline; a missing string
    // gives an empty title.
    m_strTitle = title ? title->substr(0, title->find('\n')) : std::string();

    CREATESTRUCT cs;
    // Any parent makes the frame a child window, which keeps it out of the default placement.
    cs.style = static_cast<LONG>(dwDefaultStyle | (pParentWnd ? WS_CHILD : 0));
    cs.x = cs.y = cs.cx = cs.cy = kUseDefault;
    cs.lpszName = m_strTitle.c_str();
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs)) return FALSE;
    // The style as PreCreateWindow left it; OnUpdateFrameTitle reads FWS_PREFIXTITLE from it.
    m_frameStyle = static_cast<DWORD>(cs.style);

    Attach(CreateFrameWindow(pParentWnd));
    QWidget* widget = WidgetOf(this);
    // Menus and accelerators need a QMainWindow; on any other widget m_ui stays null.
    if (auto* window = dynamic_cast<QMainWindow*>(widget)) {
        m_ui = std::make_unique<FrameUi>(this, window);
        SetMenuResource(nIDResource);
        m_ui->LoadAccelerators(nIDResource);
    }
    const QPixmap icon = AfxLoadResourceImage(ResourceImageKind::Icon, nIDResource);
    if (!icon.isNull()) {
        widget->setWindowIcon(QIcon(icon));
        // The main frame's icon is also the one of the program's dialogs and message boxes.
        if (!pParentWnd) QApplication::setWindowIcon(QIcon(icon));
    }
    widget->setWindowTitle(QString::fromStdString(m_strTitle));
    ApplyCreateGeometry(cs);
    // The create context travels in cs.lpCreateParams, which OnCreate hands to OnCreateClient.
    return CreateOnWindow(GetSafeHwnd(), cs);
}

void CFrameWnd::SetMenuResource(UINT nIDResource)
{
    m_nIDMenu = nIDResource;
    if (m_ui) m_ui->ShowMenu(nIDResource);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    // Returning -1 fails the creation when the view cannot be made.
    return OnCreateClient(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams)) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Without a view class in the context the frame succeeds with no view.
    if (pContext && pContext->m_pNewViewClass) return CreateView(pContext) != nullptr;
    return TRUE;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext)
{
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(object);
    if (!view) {
        TRACE("Warning: Dynamic create of view type %s failed.\n", pContext->m_pNewViewClass->m_lpszClassName);
        // The object was made but is not a view, so it is deleted here.
        delete object;
        return nullptr;
    }
    if (!view->Create(this, pContext)) return nullptr;  // a failed window deletes its view
    // The view becomes the sub-window's widget or the main window's central widget, then the
    // active view used by command routing and GetActiveDocument.
    SetViewWindow(view->GetSafeHwnd());
    SetActiveView(view);
    return view;
}

void CFrameWnd::SetViewWindow(HWND hWndView)
{
    QWidget* viewWidget = WidgetOf(hWndView);
    if (auto* sub = dynamic_cast<QMdiSubWindow*>(WidgetOf(this))) {
        sub->setWidget(viewWidget);
    } else if (auto* window = dynamic_cast<QMainWindow*>(WidgetOf(this))) {
        window->setCentralWidget(viewWidget);
    }
}

BOOL CFrameWnd::IsInPrintPreview() const
{
    return AfxPrintPreviewOf(WidgetOf(this)) != nullptr;
}

void CFrameWnd::ClosePrintPreview()
{
    if (QWidget* preview = AfxPrintPreviewOf(WidgetOf(this))) preview->close();
}

void CFrameWnd::OnDestroy()
{
    AppServices* app = AppServices::Get();
    // Destroying the main frame clears the application's pointer to it and ends the event loop.
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        QApplication::quit();
    }
}

void CFrameWnd::PostNcDestroy()
{
    // The frame object goes with its window.
    delete this;
}

void CFrameWnd::OnClose()
{
    // A preview open over the frame is closed first, which gives back its bars and shortcuts.
    ClosePrintPreview();
    AppServices* app = AppServices::Get();
    if (app && app->m_pMainWnd == this) {
        // Not under a running modal loop: its dialog could go with this window.
        if (AfxModalLoopDepth() > 0) {
            AfxRequestQuit();
            return;
        }
        // The main frame closes every document before its window goes.
        app->CloseAllDocuments();
        DestroyWindow();
        return;
    }
    CDocument* doc = GetActiveDocument();
    if (doc) {
        int frames = 0;
        // Counts the document's views that sit in a frame; when this frame holds the last one,
        // closing the document closes the frame.
        for (CView* view : doc->Views()) frames += view->GetParentFrame() != nullptr;
        if (frames <= 1) {
            doc->OnCloseDocument();  // destroys this frame too
            return;
        }
    }
    DestroyWindow();
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, bool probeOnly)
{
    // Route order: the active view, then the frame's own map, then, for a top-level frame only,
    // the application.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, probeOnly)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, probeOnly)) return TRUE;
    AppServices* app = AppServices::Get();
    // Only the top-level frame passes on to the application: a child frame's
    // route continues in the main frame first.
    if (!(WidgetOf(this) && WidgetOf(this)->parentWidget()) && app) return app->OnCmdMsg(nID, nCode, pExtra, probeOnly);
    return FALSE;
}

void CFrameWnd::PostCommand(UINT nID)
{
    QWidget* widget = WidgetOf(this);
    if (!widget) return;
    // Queued, so the command runs after the current handler returns; with the widget as context
    // the call is dropped if the widget is destroyed first.
    QMetaObject::invokeMethod(widget, [this, nID] { SendMessage(WM_COMMAND, nID); }, Qt::QueuedConnection);
}

bool CFrameWnd::IsCommandEnabled(UINT nID)
{
    EnableProbe probe(nID);
    // With TRUE a command nobody handles is disabled, so the probe reports false for it.
    probe.DoUpdate(this, TRUE);
    return probe.enabled;
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    for (CControlBar* bar : m_controlBars) bar->OnUpdateCmdUI(this, TRUE);
    // Bars held by panes inside this frame are updated after the frame's own bars.
    CControlBar::UpdateWindowBars(this, TRUE);
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    // The active view gets OnInitialUpdate before the frame shows; then the title takes in the
    // document's.
    if (m_pViewActive) m_pViewActive->OnInitialUpdate();
    if (bMakeVisible) ActivateFrame();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // Any nonzero show command simply shows the window.
    ShowWindow(nCmdShow == 0 ? 0 : 1);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && doc) {
        // With FWS_PREFIXTITLE the document's title comes first, as "document - frame"; otherwise
        // "frame - document".
        SetWindowText(m_frameStyle & FWS_PREFIXTITLE ? doc->GetTitle() + " - " + m_strTitle
                                                     : m_strTitle + " - " + doc->GetTitle());
    } else {
        SetWindowText(m_strTitle);
    }
}

void CFrameWnd::OnDocumentTitleChanged()
{
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* pBar)
{
    auto* window = dynamic_cast<QMainWindow*>(WidgetOf(this));
    auto* toolBar = dynamic_cast<QToolBar*>(WidgetOf(pBar));
    if (!window || !toolBar) return;
    // The default place: the first side the bar allows, the top first.
    Qt::ToolBarArea area = Qt::TopToolBarArea;
    // A frame without an EnableDocking call accepts every side.
    const DWORD sides = pBar->GetDockingSides() & (m_dwDockStyle ? m_dwDockStyle : CBRS_ALIGN_ANY);
    if (!(sides & CBRS_ALIGN_TOP)) {
        if (sides & CBRS_ALIGN_BOTTOM) area = Qt::BottomToolBarArea;
        else if (sides & CBRS_ALIGN_LEFT) area = Qt::LeftToolBarArea;
        else if (sides & CBRS_ALIGN_RIGHT) area = Qt::RightToolBarArea;
    }
    window->addToolBar(area, toolBar);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (pBar && WidgetOf(pBar)) WidgetOf(pBar)->setVisible(bShow != FALSE);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* bar : m_controlBars) {
        // A bar's id is its View menu command id, which OnBarCheck and OnUpdateControlBarMenu look
        // it up by.
        if (bar->GetDlgCtrlID() == nID) return bar;
    }
    return nullptr;
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    m_controlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    std::erase(m_controlBars, pBar);
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (!bar) return FALSE;
    // Toggles: a visible bar hides and a hidden one shows.
    ShowControlBar(bar, !bar->IsWindowVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        pCmdUI->ContinueRouting();  // a child frame has no bars: the main frame answers
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(bar->IsWindowVisible() ? 1 : 0);
}

// A CWnd member defined here, where frame windows are known.
CFrameWnd* CWnd::GetTopLevelFrame() const
{
    const QWidget* widget = WidgetOf(this);
    if (!widget) return nullptr;
    // A floating pane is a window of its own whose parent is still the frame's window.
    const QWidget* window = widget->window();
    // Climbs from window to window until a FrameMainWindow is found; a parentless window that is
    // not one gives null.
    while (!dynamic_cast<const FrameMainWindow*>(window) && window->parentWidget()) {
        window = window->parentWidget()->window();
    }
    const auto* frame = dynamic_cast<const FrameMainWindow*>(window);
    return frame ? frame->Wnd() : nullptr;
}
