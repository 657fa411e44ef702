#pragma once

#include "classlib/wnd/cwnd.h"

class CAppPrinter;
class CDC;
class CDocument;
class CObject;
class CDocTemplate;

// What a new frame needs to make its view: the classes and the document.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};

// What a print job tells the view's printing members.
struct CPrintInfo {
    BOOL m_bDirect = FALSE;   // print without the print dialog
    BOOL m_bPreview = FALSE;  // print preview rather than the printer
    CAppPrinter* m_pPrinter = nullptr;  // the printer the job goes to
};

// A view draws its document through a device context. The C++ object exists
// before and without its window, so a view can draw on any context.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    virtual void OnDraw(CDC* pDC) = 0;
    CDocument* GetDocument() const { return m_pDocument; }
    // The frame window holding the view, nullptr for a view without a window.
    CWnd* GetParentFrame() const { return m_pFrame; }

    // The view's route: its own map, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, bool probeOnly = false) override;

    // Makes the view's window in its frame's window, which then places it;
    // the context names the document.
    BOOL Create(CWnd* pParentFrame, CCreateContext* pContext);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // Printing: preparation (the print dialog), then per page OnPrepareDC and
    // OnPrint, which draws with OnDraw on the printer's context.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

    // Print commands that the views' maps name: print (57607, with the print
    // dialog) and print direct (57608) share the handler, which tells them apart by id.
    void OnFilePrint(UINT nID);
    void OnFilePrintPreview();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()

protected:
    CView() = default;
    void PostNcDestroy() override;
    // Makes the view's window in its frame's window (the kind of window is the view class's).
    virtual HWND CreateViewWindow(HWND hWndParent);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
    CWnd* m_pFrame = nullptr;
};
