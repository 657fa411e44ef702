#include "classlib/docview/cdocument.h"

#include <algorithm>

#include "classlib/docview/cview.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument()
{
    for (CView* view : m_views) view->m_pDocument = nullptr;
}

void CDocument::AddView(CView* view)
{
    if (view->m_pDocument) view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    std::erase(m_views, view);
    if (view->m_pDocument == this) view->m_pDocument = nullptr;
}
