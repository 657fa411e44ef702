#pragma once

#include "classlib/core/msgmap.h"
#include "classlib/core/types.h"
#include "classlib/wnd/window_messages.h"

// Window messages of the docking frame and its views beyond those of the
// panes, and their map entries.
constexpr UINT WM_RBUTTONUP = 0x0205;

// Mouse-message key flags (wParam).
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;

// The number of a message registered by name; the same name always gives
// the same number (from 0xC000 on) while the program runs.
UINT RegisterWindowMessage(const char* lpszName);

// Asks a frame to make a new user-defined tool bar; lParam is the new bar's
// name (const char*). Registered at run time.
UINT AfxCreateToolbarMessage();
#define AFX_WM_CREATETOOLBAR AfxCreateToolbarMessage()

template <auto F>
LRESULT AfxThunkMouse(CCmdTarget* t, const AfxMsgArgs& a)
{
    (static_cast<AfxClassOf<F>*>(t)->*F)(static_cast<UINT>(a.wParam), PointOfParam(a.lParam));
    return 0;
}

template <auto F>
LRESULT AfxThunkRegistered(CCmdTarget* t, const AfxMsgArgs& a)
{
    return (static_cast<AfxClassOf<F>*>(t)->*F)(a.wParam, a.lParam);
}

#define ON_WM_RBUTTONUP() {WM_RBUTTONUP, 0, 0, 0, &AfxThunkMouse<&ThisClass::OnRButtonUp>},
// The message number is asked for when the map is first built.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    {(nMessageVariable), 0, 0, 0, &AfxThunkRegistered<memberFxn>},
