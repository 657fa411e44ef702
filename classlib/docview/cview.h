#pragma once

#include "classlib/wnd/cwnd.h"

class CDC;
class CDocument;

// A view draws its document through a device context. The C++ object exists
// before and without its window, so a view can draw on any context.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    virtual void OnDraw(CDC* pDC) = 0;
    CDocument* GetDocument() const { return m_pDocument; }

protected:
    CView() = default;

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
