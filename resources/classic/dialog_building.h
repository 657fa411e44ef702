#pragma once

#include <string>
#include <utility>

#include "classlib/res/dialog_template.h"

// What the classic programs' dialog templates are made of.
namespace dialog_building {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kEditStyle = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;

// A control of a template; position and size in dialog units.
inline DialogControl Control(int id, DialogControl::Kind kind, DWORD style, std::string text, int x, int y, int cx,
                             int cy)
{
    DialogControl c;
    c.id = id;
    c.kind = kind;
    c.style = style;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    return c;
}

}  // namespace dialog_building
