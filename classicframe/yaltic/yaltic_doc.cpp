/*
 * Registers yaltic's data-free document class for dynamic creation.
 */
#include "classicframe/yaltic/yaltic_doc.h"

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CYalticDoc, CClassicDoc)
