#pragma once

#include <cstdint>

#include "classlib/core/msgmap.h"

class CScrollBar;

// Dialog messages and their message-map entries.
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT BN_CLICKED = 0;  // a button's notification; the same code as a command

// WM_HSCROLL carries the scroll code in the low word of wParam, the signed
// 16-bit thumb position in the high word and the scroll bar in lParam.
inline WPARAM MakeScrollWParam(UINT code, int pos)
{
    return (static_cast<WPARAM>(static_cast<std::uint16_t>(pos)) << 16) | (code & 0xFFFF);
}

template <auto F>
LRESULT AfxThunkHScroll(CCmdTarget* t, const AfxMsgArgs& a)
{
    const UINT code = static_cast<UINT>(a.wParam & 0xFFFF);
    const UINT pos = static_cast<UINT>(static_cast<int>(static_cast<std::int16_t>((a.wParam >> 16) & 0xFFFF)));
    (static_cast<AfxClassOf<F>*>(t)->*F)(code, pos, reinterpret_cast<CScrollBar*>(a.lParam));
    return 0;
}

#define ON_WM_HSCROLL() {WM_HSCROLL, 0, 0, 0, &AfxThunkHScroll<&ThisClass::OnHScroll>},
#define ON_BN_CLICKED(id, memberFxn) {WM_COMMAND, BN_CLICKED, (id), (id), &AfxThunkVoid<memberFxn>},
