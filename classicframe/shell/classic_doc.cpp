/*
 * Gives the document, which holds no data, the base's new-document behaviour and a serializer that
 * reads and writes nothing.
 */
#include "classicframe/shell/classic_doc.h"

#include "classlib/docview/carchive.h"

IMPLEMENT_DYNAMIC(CClassicDoc, CDocument)

BOOL CClassicDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    return TRUE;
}

void CClassicDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // nothing to store
    } else {
        // nothing to load
    }
}

void CClassicDoc::AssertValid() const
{
    CDocument::AssertValid();
}

void CClassicDoc::Dump(CDumpContext& dc) const
{
    CDocument::Dump(dc);
}
