#pragma once

#include "classlib/core/types.h"
#include "classlib/res/dialog_template.h"

// Window-style bits of the panes' child windows beyond the basic ones.
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
