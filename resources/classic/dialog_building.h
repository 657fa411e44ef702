#pragma once

#include <string>
#include <utility>

#include "classlib/res/resource_building.h"

// What the classic programs' dialog templates are made of.
namespace dialog_building {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kEditStyle = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;

// A modal dialog in the programs' font; size in dialog units.
inline DialogTemplate Frame(unsigned id, std::string caption, int cx, int cy)
{
    return DialogFrame(id, std::move(caption), kDialogStyle, "ＭＳ Ｐゴシック", 9, cx, cy);
}

}  // namespace dialog_building
