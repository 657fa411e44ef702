#pragma once

#include "classicframe/shell/classic_doc.h"

// pendrel's document: no data of its own.
class CPendrelDoc : public CClassicDoc {
    DECLARE_DYNCREATE(CPendrelDoc)
protected:
    CPendrelDoc() = default;
};
