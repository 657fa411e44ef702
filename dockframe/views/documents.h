#pragma once

#include "classlib/docview/cdocument.h"

// The documents of the nine docking-frame programs. They hold no data; each
// view draws only with a document of its own program's class.

class DuzoVor : public CDocument {  // rud
    DECLARE_DYNCREATE(DuzoVor)
};

class CvelmorDoc : public CDocument {
    DECLARE_DYNCREATE(CvelmorDoc)
};

class CquistalDoc : public CDocument {
    DECLARE_DYNCREATE(CquistalDoc)
};

class RoruraRuz : public CDocument {  // phase
    DECLARE_DYNCREATE(RoruraRuz)
};

class CMydornikDoc : public CDocument {
    DECLARE_DYNCREATE(CMydornikDoc)
};

class CMyfembraDoc : public CDocument {
    DECLARE_DYNCREATE(CMyfembraDoc)
};

class CMysalvitDoc : public CDocument {
    DECLARE_DYNCREATE(CMysalvitDoc)
};

class CMytorunaDoc : public CDocument {
    DECLARE_DYNCREATE(CMytorunaDoc)
};

class CMymarvekDoc : public CDocument {
    DECLARE_DYNCREATE(CMymarvekDoc)
};
