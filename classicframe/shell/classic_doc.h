#pragma once

#include "classlib/docview/cdocument.h"

// The document of the classic-frame programs: it holds no data, so saving
// writes an empty file and opening reads nothing.
class CClassicDoc : public CDocument {
    DECLARE_DYNAMIC(CClassicDoc)
public:
    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    CClassicDoc() = default;
};
