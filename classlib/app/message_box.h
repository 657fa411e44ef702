#pragma once

#include "classlib/core/types.h"

class QWidget;

// Message boxes: the type's low nibble picks the buttons (MB_OK ...), the
// next nibble the icon (MB_ICONEXCLAMATION ...). The result is the id of the
// button pressed (IDOK, IDCANCEL, IDYES, ...).
int AfxMessageBox(const char* text, UINT type = 0, UINT helpContext = 0);

// The box on a given parent widget; the caption defaults to the program's title.
int AfxShowMessageBox(QWidget* parent, const char* text, const char* caption, UINT type);
