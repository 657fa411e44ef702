#pragma once

#include "classlib/core/types.h"

// Message boxes: the type's low nibble picks the buttons (MB_OK ...), the
// next nibble the icon (MB_ICONEXCLAMATION ...). The result is the id of the
// button pressed (IDOK, IDCANCEL, IDYES, ...).
int AfxMessageBox(const char* text, UINT type = 0, UINT helpContext = 0);
