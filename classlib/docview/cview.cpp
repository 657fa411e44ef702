#include "classlib/docview/cview.h"

#include "classlib/docview/cdocument.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView()
{
    if (m_pDocument) m_pDocument->RemoveView(this);
}
