#pragma once

#include "classlib/core/cobject.h"

// Base of every object that receives commands through message maps.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
};
