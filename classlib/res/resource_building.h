#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "classlib/res/dialog_template.h"
#include "classlib/res/resource_set.h"

// Helpers that write the resource sets' tables: menu items, the standard
// accelerator table, images and dialog templates.

MenuItem MenuCommand(unsigned id, std::string text, bool grayed = false);
MenuItem MenuSeparator();
MenuItem MenuPopup(std::string text, std::vector<MenuItem> items);

// The accelerators of the standard file, edit and pane commands: Ctrl+N/O/S/P,
// the two spellings of undo, cut, copy and paste, and F6 / Shift+F6.
AcceleratorTable StandardAccelerators(unsigned id);

template <std::size_t N>
ImageResource XpmImage(unsigned id, const char* const (&xpm)[N])
{
    return {id, {std::begin(xpm), std::end(xpm)}};
}

// The frame of a template: caption, style, font and size in dialog units.
DialogTemplate DialogFrame(unsigned id, std::string caption, DWORD style, std::string fontFace, int pointSize, int cx,
                           int cy);

// A control of a template; position and size in dialog units.
DialogControl DialogItem(int id, DialogControl::Kind kind, DWORD style, std::string text, int x, int y, int cx,
                         int cy);
