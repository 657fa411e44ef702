#pragma once

#include "classicframe/shell/classic_doc.h"

// yaltic's document: no data of its own.
class CYalticDoc : public CClassicDoc {
    DECLARE_DYNCREATE(CYalticDoc)
protected:
    CYalticDoc() = default;
};
