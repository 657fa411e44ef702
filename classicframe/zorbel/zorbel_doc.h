#pragma once

#include "classicframe/shell/classic_doc.h"

// zorbel's document: no data of its own.
class CZorbelDoc : public CClassicDoc {
    DECLARE_DYNCREATE(CZorbelDoc)
protected:
    CZorbelDoc() = default;
};
