#include "classicframe/pendrel/pendrel_view.h"

#include "classicframe/pendrel/pendrel_ids.h"

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CPendrelView, CClassicView)

BEGIN_MESSAGE_MAP(CPendrelView, CClassicView)
    ON_COMMAND(ID_ZOOM_IN, &CPendrelView::OnZoomIn)
    ON_COMMAND(ID_ZOOM_OUT, &CPendrelView::OnZoomOut)
END_MESSAGE_MAP()

CPendrelDoc* CPendrelView::GetDocument() const
{
    ASSERT(CView::GetDocument() && CView::GetDocument()->IsKindOf(RUNTIME_CLASS(CPendrelDoc)));
    return static_cast<CPendrelDoc*>(CView::GetDocument());
}

void CPendrelView::OnDraw(CDC*)
{
    CPendrelDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);
}
