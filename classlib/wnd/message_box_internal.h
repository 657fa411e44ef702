#pragma once

#include "classlib/wnd/message_box.h"

class QWidget;

// The box on a given parent widget; the caption defaults to the program's title.
int AfxShowMessageBox(QWidget* parent, const char* text, const char* caption, UINT type);
