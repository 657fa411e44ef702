#pragma once

#include <string>
#include <vector>

#include "classlib/core/types.h"

// Window and control style bits that dialog templates use (the frame bits
// WS_CAPTION, WS_SYSMENU, ... are in classlib/core/types.h).
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD DS_MODALFRAME = 0x80;
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_FIXEDSYS = 0x08;

constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
constexpr DWORD CBS_DISABLENOSCROLL = 0x0800;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;

// One control of a dialog template. Position and size are in dialog units.
struct DialogControl {
    enum class Kind {
        PushButton,
        DefPushButton,
        GroupBox,
        StaticText,
        StaticIcon,   // shows icon `iconId`
        Edit,
        AutoRadioButton,
        ComboBox,     // simple combo box: edit field and an always-visible list
        ListBox,
        HScrollBar,
    };
    int id = -1;
    Kind kind = Kind::StaticText;
    DWORD style = 0;  // WS_GROUP, WS_TABSTOP, WS_DISABLED, ES_*, CBS_*, LBS_* bits
    std::string text;
    int x = 0, y = 0, cx = 0, cy = 0;
    unsigned iconId = 0;
    std::vector<std::string> items;  // initial list of a combo or list box, in insertion order
};

// A dialog as data: caption, font, size and controls in dialog units.
struct DialogTemplate {
    unsigned id = 0;
    std::string caption;
    DWORD style = 0;
    std::string fontFace;
    int pointSize = 0;
    int cx = 0, cy = 0;
    std::vector<DialogControl> controls;  // in tab order
};
