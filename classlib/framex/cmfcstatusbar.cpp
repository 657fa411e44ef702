/*
 * Registers runtime class information for CMFCStatusBar as a kind of CStatusBar.
 */
#include "classlib/framex/cmfcstatusbar.h"

IMPLEMENT_DYNAMIC(CMFCStatusBar, CStatusBar)
