/*
 * Makes documents and their frames from runtime classes and reads the fields of the template
 * string. OpenDocumentFile drives the sequence: CreateNewDocument, CreateNewFrame (whose LoadFrame
 * makes the view through the create context), opening the file or starting a new document, naming
 * it, then InitialUpdateFrame. The destructor closes every document still listed for this
 * template.
 */
#include "classlib/frame/cdoctemplate.h"

#include "classlib/frame/cframewnd.h"
#include "classlib/res/resource_set.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate()
{
    CloseAllDocuments();
}

BOOL CDocTemplate::GetDocString(std::string& rString, DocStringIndex index) const
{
    // Emptied first, so a FALSE result leaves rString empty.
    rString.clear();
    const std::string* text = AfxGetResourceSet().FindString(m_nIDResource);
    if (!text) return FALSE;
    std::size_t start = 0;
    // Skips one newline per field before index. Example: for "\nPendre\nPendre" and docName (1),
    // start moves past the first newline to 1 and the field runs to the next newline, giving
    // "Pendre".
    for (int field = 0; field < index; ++field) {
        start = text->find('\n', start);
        if (start == std::string::npos) return FALSE;
        ++start;
    }
    // Without a closing newline find returns npos, and substr then takes the rest of the string.
    rString = text->substr(start, text->find('\n', start) - start);
    return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    auto* doc = dynamic_cast<CDocument*>(m_pDocClass->CreateObject());
    if (!doc) {
        TRACE("Warning: Dynamic create of document type %s failed.\n", m_pDocClass->m_lpszClassName);
        return nullptr;
    }
    doc->m_pDocTemplate = this;
    // Documents made here delete themselves when closed.
    doc->m_bAutoDelete = TRUE;
    return doc;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // Only a document still bound to this template is detached.
    if (pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = nullptr;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    auto* frame = dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (!frame) {
        TRACE("Warning: Dynamic create of frame %s failed.\n", m_pFrameClass->m_lpszClassName);
        return nullptr;
    }
    // A frame whose window creation fails has deleted itself already.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, AfxGetMainWnd(), &context)) {
        TRACE("Warning: could not create a frame.\n");
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* pDoc)
{
    std::string name;
    // A missing or empty docName field falls back to a default name; the counter belongs to the
    // template and only grows, so untitled documents get 1, 2, 3 and so on.
    if (!GetDocString(name, docName) || name.empty()) name = "無題";
    pDoc->SetTitle(name + std::to_string(++m_nUntitledCount));
}

CDocument* CDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (!doc) return nullptr;
    // Until a view holds it, the document must not vanish with a failed frame.
    doc->m_bAutoDelete = FALSE;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    // Once the frame and its view exist, auto-delete is back on, so closing the document later
    // deletes it.
    doc->m_bAutoDelete = TRUE;
    if (!frame) {
        delete doc;
        return nullptr;
    }
    // A null path starts a new document through OnNewDocument; otherwise the file is read.
    const bool ok = lpszPathName ? doc->OnOpenDocument(lpszPathName) != FALSE : doc->OnNewDocument() != FALSE;
    if (!ok) {
        frame->DestroyWindow();  // takes the document with its last view
        return nullptr;
    }
    // An opened file takes its path as name; a new document gets the numbered default title.
    if (lpszPathName) {
        doc->SetPathName(lpszPathName);
    } else {
        SetDefaultTitle(doc);
    }
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}

void CDocTemplate::CloseAllDocuments()
{
    // Documents() is fetched again each round because closing a document changes the list; the
    // last one goes first.
    for (std::vector<CDocument*> docs = Documents(); !docs.empty(); docs = Documents()) {
        CDocument* doc = docs.back();
        // Read before OnCloseDocument, since an auto-deleting document may be gone afterwards.
        const BOOL autoDelete = doc->m_bAutoDelete;
        doc->OnCloseDocument();
        // A document that does not delete itself is detached from this template instead.
        if (!autoDelete) RemoveDocument(doc);
    }
}
