#include "classicframe/yaltic/yaltic_view.h"

#include "classicframe/yaltic/yaltic_ids.h"

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CYalticView, CClassicView)

BEGIN_MESSAGE_MAP(CYalticView, CClassicView)
    ON_COMMAND(ID_ZOOM_IN, &CYalticView::OnZoomIn)
    ON_COMMAND(ID_ZOOM_OUT, &CYalticView::OnZoomOut)
END_MESSAGE_MAP()

CYalticDoc* CYalticView::GetDocument() const
{
    ASSERT(CView::GetDocument() && CView::GetDocument()->IsKindOf(RUNTIME_CLASS(CYalticDoc)));
    return static_cast<CYalticDoc*>(CView::GetDocument());
}

void CYalticView::OnDraw(CDC*)
{
    CYalticDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);
}
