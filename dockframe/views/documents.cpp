/*
 * Registers each of the nine data-less document classes for dynamic creation, so the framework can
 * create them at run time.
 */
#include "dockframe/views/documents.h"

IMPLEMENT_DYNCREATE(DuzoVor, CDocument)
IMPLEMENT_DYNCREATE(CvelmorDoc, CDocument)
IMPLEMENT_DYNCREATE(CquistalDoc, CDocument)
IMPLEMENT_DYNCREATE(RoruraRuz, CDocument)
IMPLEMENT_DYNCREATE(CMydornikDoc, CDocument)
IMPLEMENT_DYNCREATE(CMyfembraDoc, CDocument)
IMPLEMENT_DYNCREATE(CMysalvitDoc, CDocument)
IMPLEMENT_DYNCREATE(CMytorunaDoc, CDocument)
IMPLEMENT_DYNCREATE(CMymarvekDoc, CDocument)
