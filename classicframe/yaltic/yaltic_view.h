#pragma once

#include "classicframe/yaltic/yaltic_doc.h"
#include "classicframe/shell/classic_view.h"

// yaltic's zoomable scroll view.
class CYalticView : public CClassicView {
    DECLARE_DYNCREATE(CYalticView)
public:
    CYalticDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;

    DECLARE_MESSAGE_MAP()

protected:
    CYalticView() = default;
};
