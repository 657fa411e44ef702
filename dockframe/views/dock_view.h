#pragma once

#include <utility>

#include "classlib/core/debug.h"
#include "classlib/core/types.h"
#include "classlib/docview/cview.h"

class CDC;
class CDocument;
class CWnd;
struct CPrintInfo;

// What the nine docking-frame views share: drawing only with a document of the
// program's class, printing, print preview and the context menu 119.
// A view keeps nothing between repaints: every OnDraw recomputes everything.
class CDockView : public CView {
public:
    // Draws the view's response; draws nothing when there is no document of
    // the program's class.
    void OnDraw(CDC* pDC) final;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // The docking framework's print preview of this view.
    void OnFilePrintPreview();
    // A right click shows the context menu at the click's screen position.
    void OnRButtonUp(UINT nFlags, CPoint point);
    // Menu 119 through the application's context-menu manager, its top left
    // at the screen point; its commands go to this view.
    void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

protected:
    CDockView() = default;
    // A window that also reports the right mouse button.
    HWND CreateViewWindow(HWND hWndParent) override;

    // The attached document when it is of the program's document class, else nullptr.
    virtual CDocument* ProgramDocument() const = 0;
    // What OnDraw draws once the document is there.
    virtual void DrawResponse(CDC* pDC) = 0;
};

// A view of the program whose document class is Document, drawn as ViewKind
// (a frequency-response or a time-response view) draws.
template <class Document, class ViewKind>
class CProgramView : public ViewKind {
public:
    // The attached document as the program's class. A document of another
    // class fails a debug assertion; a release build gives nullptr for it (and
    // the view draws nothing) rather than use it as the wrong class.
    Document* GetDocument() const
    {
        CDocument* pDoc = CView::GetDocument();
        Document* programDocument = dynamic_cast<Document*>(pDoc);
        ASSERT(!pDoc || programDocument);
        return programDocument;
    }

protected:
    // ViewKind's arguments (a frame is kept by reference).
    template <class... Args>
    explicit CProgramView(Args&&... args) : ViewKind(std::forward<Args>(args)...)
    {
    }

    CDocument* ProgramDocument() const final { return GetDocument(); }
};
