/*
 * Turns a frame into a document window inside its MDI frame's area. Creation adds a sub-window to
 * the parent's MDI area and keeps the parent frame, and activation and title updates then go
 * through that parent.
 */
#include "classlib/frame/cmdichildwnd.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "classlib/frame/cmdiframewnd.h"
#include "classlib/frame/frame_widgets.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= static_cast<LONG>(WS_CHILD);
    return CFrameWnd::PreCreateWindow(cs);
}

HWND CMDIChildWnd::CreateFrameWindow(CWnd* pParentWnd)
{
    m_pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd);
    auto* sub = new MdiChildWindow(this);
    // The sub-window does not delete itself when closed, because its close event hands the
    // decision to the frame.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    if (auto* area = m_pMDIFrame ? dynamic_cast<QMdiArea*>(WidgetOf(m_pMDIFrame->GetMDIClient())) : nullptr) {
        area->addSubWindow(sub);
        // Maximising or restoring a child changes how the main frame's title is formed, so each
        // state change refreshes it.
        QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub, [this] {
            if (m_pMDIFrame) m_pMDIFrame->OnUpdateFrameTitle(TRUE);
        });
    }
    return HwndOf(sub);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CFrameWnd::ActivateFrame(nCmdShow);
    if (m_pMDIFrame) m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL)
{
    // The child's own title is the document's (set with the frame counts).
}

CRect CMDIChildWnd::GetClientRectInMDIClient() const
{
    auto* sub = dynamic_cast<QMdiSubWindow*>(WidgetOf(this));
    if (!sub || !sub->widget()) return CRect();
    // The inner widget's geometry is relative to the sub-window, so shifting it by the
    // sub-window's position gives area coordinates: inner (4,24) in a sub-window at (100,50)
    // becomes (104,74).
    const QRect inner = sub->widget()->geometry().translated(sub->pos());
    return CRect(inner.left(), inner.top(), inner.left() + inner.width(), inner.top() + inner.height());
}
