#pragma once

#include "classicframe/pendrel/pendrel_doc.h"
#include "classicframe/shell/classic_view.h"

// pendrel's zoomable scroll view.
class CPendrelView : public CClassicView {
    DECLARE_DYNCREATE(CPendrelView)
public:
    CPendrelDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;

    DECLARE_MESSAGE_MAP()

protected:
    CPendrelView() = default;
};
