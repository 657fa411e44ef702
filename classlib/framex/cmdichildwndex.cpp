/*
 * Registers runtime class information for CMDIChildWndEx as a kind of CMDIChildWnd.
 */
#include "classlib/framex/cmdichildwndex.h"

IMPLEMENT_DYNAMIC(CMDIChildWndEx, CMDIChildWnd)
