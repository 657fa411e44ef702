#pragma once

#include <string>
#include <vector>

#include "classlib/core/ccmdtarget.h"
#include "classlib/docview/cdocument.h"
#include "classlib/docview/cview.h"

class CFrameWnd;

// Binds a resource id (document menu, icon, template string) to the
// document, frame and view classes, and makes documents with their windows.
class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    ~CDocTemplate() override;

    // Field `index` of the template string ("\nPendre\nPendre\n...").
    BOOL GetDocString(std::string& rString, DocStringIndex index) const;
    UINT GetResourceId() const { return m_nIDResource; }
    std::vector<CDocument*> Documents() const { return CDocument::DocumentsOf(this); }

    // A new document (null path) or the given file, in a new frame.
    virtual CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE);
    CDocument* CreateNewDocument();
    // A frame with its view on pDoc (the New Window command uses it too).
    CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    void RemoveDocument(CDocument* pDoc);
    void CloseAllDocuments();

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);

private:
    void SetDefaultTitle(CDocument* pDoc);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    int m_nUntitledCount = 0;
};

// The multiple-document template: any number of documents, each in MDI children.
class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                      const CRuntimeClass* pViewClass)
        : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
    {
    }
};
