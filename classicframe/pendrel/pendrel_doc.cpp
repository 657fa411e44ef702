/*
 * Registers the document class for run-time creation; it adds nothing.
 */
#include "classicframe/pendrel/pendrel_doc.h"

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CPendrelDoc, CClassicDoc)
