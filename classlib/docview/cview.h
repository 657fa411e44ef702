#pragma once

#include "classlib/wnd/cwnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CObject;
class QPainter;
class QPrinter;
struct CCreateContext;

// What a print job tells the view's printing members.
struct CPrintInfo {
    BOOL m_bDirect = FALSE;   // print without the print dialog
    BOOL m_bPreview = FALSE;  // print preview rather than the printer
    QPrinter* m_pPrinter = nullptr;  // the printer the job goes to
};

// A view draws its document through a device context. The C++ object exists
// before and without its window, so a view can draw on any context.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    virtual void OnDraw(CDC* pDC) = 0;
    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

    // The view's route: its own map, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, bool probeOnly = false) override;

    // Makes the view's window inside its frame; the context names the document.
    BOOL Create(CFrameWnd* pParentFrame, CCreateContext* pContext);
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
    // Runs the printing members for one page on a painter of the printer.
    void PrintPage(QPainter& painter, CPrintInfo* pInfo);

    // Print commands that the views' maps name: print (57607, with the print
    // dialog) and print direct (57608) share the handler, which tells them apart by id.
    void OnFilePrint(UINT nID);
    void OnFilePrintPreview();

    // The paint path: the widget's paint event prepares the painter and calls OnDraw.
    void PaintOn(QPainter& painter);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()

protected:
    CView() = default;
    void PostNcDestroy() override;
    virtual QWidget* CreateViewWidget(QWidget* parent);
    // Last adjustment of the screen painter before OnDraw (the scroll offset).
    virtual void PreparePainter(QPainter& painter);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};
