#pragma once

#include <cstdint>

#include "classlib/core/msgmap.h"
#include "classlib/core/types.h"

// Window messages of windows and their controls (focus, settings, context
// menus, paint), with the message map entries and thunks that bind them.

class CWnd;

constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_SETTINGCHANGE = 0x001A;
constexpr UINT WM_CONTEXTMENU = 0x007B;

// WM_CONTEXTMENU carries the window clicked in wParam and the screen point in
// lParam (x in the low, y in the high signed 16 bits; (-1, -1) from the
// keyboard). WM_SIZE packs the client width and height the same way.
inline LPARAM MakePointParam(int x, int y)
{
    return static_cast<LPARAM>(static_cast<DWORD>(static_cast<WORD>(x)) |
                               (static_cast<DWORD>(static_cast<WORD>(y)) << 16));
}

inline CPoint PointOfParam(LPARAM lParam)
{
    return CPoint(static_cast<std::int16_t>(lParam & 0xFFFF), static_cast<std::int16_t>((lParam >> 16) & 0xFFFF));
}

template <auto F>
LRESULT AfxThunkContextMenu(CCmdTarget* t, const AfxMsgArgs& a)
{
    (static_cast<AfxClassOf<F>*>(t)->*F)(reinterpret_cast<CWnd*>(a.wParam), PointOfParam(a.lParam));
    return 0;
}

template <auto F>
LRESULT AfxThunkSetFocus(CCmdTarget* t, const AfxMsgArgs& a)
{
    (static_cast<AfxClassOf<F>*>(t)->*F)(reinterpret_cast<CWnd*>(a.wParam));
    return 0;
}

template <auto F>
LRESULT AfxThunkSettingChange(CCmdTarget* t, const AfxMsgArgs& a)
{
    (static_cast<AfxClassOf<F>*>(t)->*F)(static_cast<UINT>(a.wParam), reinterpret_cast<const char*>(a.lParam));
    return 0;
}

#define ON_WM_CONTEXTMENU() {WM_CONTEXTMENU, 0, 0, 0, &AfxThunkContextMenu<&ThisClass::OnContextMenu>},
#define ON_WM_SETFOCUS() {WM_SETFOCUS, 0, 0, 0, &AfxThunkSetFocus<&ThisClass::OnSetFocus>},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &AfxThunkVoid<&ThisClass::OnPaint>},
#define ON_WM_SETTINGCHANGE() {WM_SETTINGCHANGE, 0, 0, 0, &AfxThunkSettingChange<&ThisClass::OnSettingChange>},
