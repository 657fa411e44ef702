#include "classicframe/zorbel/zorbel_view.h"

#include "classicframe/zorbel/zorbel_ids.h"

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CZorbelView, CClassicView)

BEGIN_MESSAGE_MAP(CZorbelView, CClassicView)
    ON_COMMAND(ID_ZOOM_IN, &CZorbelView::OnZoomIn)
    ON_COMMAND(ID_ZOOM_OUT, &CZorbelView::OnZoomOut)
END_MESSAGE_MAP()

CZorbelDoc* CZorbelView::GetDocument() const
{
    ASSERT(CView::GetDocument() && CView::GetDocument()->IsKindOf(RUNTIME_CLASS(CZorbelDoc)));
    return static_cast<CZorbelDoc*>(CView::GetDocument());
}

void CZorbelView::OnDraw(CDC*)
{
    CZorbelDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);
}
