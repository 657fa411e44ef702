#include "classlib/core/ccmdtarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
