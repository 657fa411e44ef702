/*
 * Registers CZorbelDoc so it can be created from its runtime class.
 */
#include "classicframe/zorbel/zorbel_doc.h"

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CZorbelDoc, CClassicDoc)
