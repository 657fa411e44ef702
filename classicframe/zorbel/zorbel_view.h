#pragma once

#include "classicframe/zorbel/zorbel_doc.h"
#include "classicframe/shell/classic_view.h"

// zorbel's zoomable scroll view.
class CZorbelView : public CClassicView {
    DECLARE_DYNCREATE(CZorbelView)
public:
    CZorbelDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;

    DECLARE_MESSAGE_MAP()

protected:
    CZorbelView() = default;
};
