/*
 * Implements the MDI main window over a Qt main window whose central widget is an MDI area. Every
 * lookup of the active child goes through the area's current sub-window, so the active document,
 * the active frame and the command route all follow the area. Activation changes, whether reported
 * by the area or made by MDIActivate, end in OnChildActivated, which swaps the menu and the title.
 * The Window commands map onto the area's arrangement calls and onto the children in creation
 * order.
 */
#include "classlib/frame/cmdiframewnd.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>

#include "classlib/core/ids.h"
#include "classlib/frame/cdoctemplate.h"
#include "classlib/docview/cdocument.h"
#include "classlib/docview/cview.h"
#include "classlib/frame/cmdichildwnd.h"
#include "classlib/frame/frame_widgets.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
    ON_COMMAND(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnMDIWindowCascade)
    ON_COMMAND(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnMDIWindowTile)
    ON_COMMAND(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnMDIWindowArrange)
    ON_COMMAND_RANGE(AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + 0xFF, &CMDIFrameWnd::OnWindowActivate)
END_MESSAGE_MAP()

namespace {

// Yields nullptr when the frame has no main window or its central widget is not an MDI area
// (before OnCreateClient, for instance), so every caller checks it.
QMdiArea* AreaOf(const CMDIFrameWnd* frame)
{
    auto* window = dynamic_cast<QMainWindow*>(WidgetOf(frame));
    return window ? dynamic_cast<QMdiArea*>(window->centralWidget()) : nullptr;
}

// Only sub-windows made by CMDIChildWnd::CreateFrameWindow are MdiChildWindow; any other
// sub-window, or null, yields nullptr.
CMDIChildWnd* ChildOf(QMdiSubWindow* sub)
{
    auto* child = dynamic_cast<MdiChildWindow*>(sub);
    return child ? static_cast<CMDIChildWnd*>(child->Wnd()) : nullptr;
}

}  // namespace

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    auto* window = dynamic_cast<QMainWindow*>(WidgetOf(this));
    if (!window) return FALSE;
    auto* area = new QMdiArea(window);
    area->setViewMode(QMdiArea::SubWindowView);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    window->setCentralWidget(area);
    // Each activation the area reports swaps the menu and the title through OnChildActivated.
    QObject::connect(area, &QMdiArea::subWindowActivated, window, [this](QMdiSubWindow*) { OnChildActivated(); });
    // The platform's keys of an MDI area: Ctrl+F4 closes the active document
    // window, Ctrl+F6 goes to the next one and Ctrl+Shift+F6 to the previous.
    const auto addKey = [window](QKeySequence key, auto action) {
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, window, action);
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_F4), [area] {
        if (QMdiSubWindow* sub = area->activeSubWindow()) sub->close();
    });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_F6), [area] { area->activateNextSubWindow(); });
    addKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), [area] { area->activatePreviousSubWindow(); });
    return TRUE;
}

HWND CMDIFrameWnd::GetMDIClient() const
{
    return HwndOf(AreaOf(this));
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    QMdiArea* area = AreaOf(this);
    // Unlike activeSubWindow, currentSubWindow keeps the last active child while the main window
    // itself is inactive, so commands and the menu keep following it.
    return area ? ChildOf(area->currentSubWindow()) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* pChild)
{
    QMdiArea* area = AreaOf(this);
    auto* sub = pChild ? dynamic_cast<QMdiSubWindow*>(WidgetOf(pChild)) : nullptr;
    if (area && sub) area->setActiveSubWindow(sub);
    // Runs even when pChild is null or has no sub-window, so the menu and title are refreshed in
    // every case.
    OnChildActivated();
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::MDIChildren() const
{
    std::vector<CMDIChildWnd*> children;
    if (QMdiArea* area = AreaOf(this)) {
        // Creation order keeps the numbering of the Window menu's entries stable, matching the
        // index OnWindowActivate computes.
        for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
            if (CMDIChildWnd* child = ChildOf(sub)) children.push_back(child);
        }
    }
    return children;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : nullptr;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, bool probeOnly)
{
    CMDIChildWnd* child = MDIGetActive();
    // The active child's route gets the first chance. The main frame's own route runs only when
    // the child does not handle the command.
    if (child && child->OnCmdMsg(nID, nCode, pExtra, probeOnly)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, probeOnly);
}

void CMDIFrameWnd::OnChildActivated()
{
    CMDIChildWnd* child = MDIGetActive();
    // The active child's resource id selects the menu, and the frame's own menu is shown while no
    // child is active.
    SetMenuResource(child ? child->GetResourceId() : GetResourceId());
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CMDIChildWnd* child = MDIGetActive();
    auto* sub = child ? dynamic_cast<QMdiSubWindow*>(WidgetOf(child)) : nullptr;
    // Only a maximised child's title goes into the frame's title; otherwise the base class forms
    // it.
    if (sub && sub->isMaximized()) {
        SetWindowText(m_strTitle);  // the MDI area adds " - [child title]"
        return;
    }
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active ? active->GetActiveDocument() : nullptr;
    CDocTemplate* docTemplate = doc ? doc->GetDocTemplate() : nullptr;
    if (!docTemplate) return;
    // Opens a second frame onto the same document, built with the active child as the model.
    CFrameWnd* frame = docTemplate->CreateNewFrame(doc, active);
    if (frame) docTemplate->InitialUpdateFrame(frame, doc);
}

void CMDIFrameWnd::OnMDIWindowCascade()
{
    if (QMdiArea* area = AreaOf(this)) area->cascadeSubWindows();
}

void CMDIFrameWnd::OnMDIWindowTile()
{
    if (QMdiArea* area = AreaOf(this)) area->tileSubWindows();
}

void CMDIFrameWnd::OnMDIWindowArrange()
{
    // Minimized children line up along the bottom of the area.
    QMdiArea* area = AreaOf(this);
    if (!area) return;
    int x = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        // Other windows stay where they are. Minimized ones go left to right from x=0 along the
        // viewport's bottom edge: two 160-wide icons land at x=0 and x=160.
        if (!sub->isMinimized()) continue;
        sub->move(x, area->viewport()->height() - sub->height());
        x += sub->width();
    }
}

void CMDIFrameWnd::OnWindowActivate(UINT nID)
{
    const std::vector<CMDIChildWnd*> children = MDIChildren();
    // The ids count from AFX_IDM_FIRST_MDICHILD, so first+2 selects the third child in creation
    // order. An id past the last child does nothing.
    const std::size_t index = nID - AFX_IDM_FIRST_MDICHILD;
    if (index < children.size()) MDIActivate(children[index]);
}

void CMDIFrameWnd::OnDestroy()
{
    // The child windows go after this object: they must not report back to it.
    if (QMdiArea* area = AreaOf(this)) QObject::disconnect(area, nullptr, WidgetOf(this), nullptr);
    CFrameWnd::OnDestroy();
}
