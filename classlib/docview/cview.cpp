/*
 * Implements the base view: its ties to a document and a frame, and the command route that falls
 * back to the document. It also makes the view's window and supplies the default update and
 * drawing steps. Printing work goes to the printing helpers.
 */
#include "classlib/docview/cview.h"

#include "classlib/core/ids.h"
#include "classlib/docview/cdocument.h"
#include "classlib/docview/view_printing.h"
#include "classlib/docview/view_widgets.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CView::~CView()
{
    // Detaches from the document, which then closes and deletes itself if it auto-deletes and this
    // was its last view.
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, bool probeOnly)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, probeOnly)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, probeOnly);
}

HWND CView::CreateViewWindow(HWND hWndParent)
{
    return HwndOf(new ViewWidget(this, WidgetOf(hWndParent)));
}

BOOL CView::Create(CWnd* pParentFrame, CCreateContext* pContext)
{
    m_pFrame = pParentFrame;
    // m_pFrame is set first so that the frame-title update in AddView finds this frame.
    if (pContext && pContext->m_pCurrentDoc) pContext->m_pCurrentDoc->AddView(this);
    CREATESTRUCT cs;
    cs.style = static_cast<LONG>(WS_CHILD | WS_VISIBLE);
    cs.dwExStyle = WS_EX_CLIENTEDGE;
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs)) {
        // On refusal the view deletes itself, and its destructor detaches it from the document;
        // the caller must not use it after FALSE.
        delete this;
        return FALSE;
    }
    return CreateOnWindow(CreateViewWindow(pParentFrame->GetSafeHwnd()), cs);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CWnd::OnCreate(lpCreateStruct);
}

void CView::PostNcDestroy()
{
    // The view owns itself: destroying its window deletes the C++ object.
    delete this;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    return AfxPreparePrinter(this, pInfo);
}

void CView::OnFilePrint(UINT nID)
{
    AfxPrintView(this, nID == ID_FILE_PRINT_DIRECT);
}

void CView::OnFilePrintPreview()
{
    AfxPrintPreviewView(this);
}
