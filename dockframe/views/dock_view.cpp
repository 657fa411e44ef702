#include "dockframe/views/dock_view.h"

#include "classlib/docview/cdocument.h"

void CDockView::OnDraw(CDC* pDC)
{
    CDocument* pDoc = ProgramDocument();
    if (!pDoc) return;
    ASSERT_VALID(pDoc);
    DrawResponse(pDC);
}

BOOL CDockView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CDockView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CDockView::OnEndPrinting(CDC*, CPrintInfo*) {}
