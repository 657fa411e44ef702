#pragma once

#include "classlib/core/cmdui.h"
#include "classlib/core/types.h"

// Message maps: each class lists its entries (window message or command id
// to member handler) and names its base class's map. A handler is reached
// through a small typed thunk, so no member-pointer casts are needed.

class CCmdTarget;
class CCmdUI;

// Notification codes of a command: the command itself, or its update request.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

struct AfxMsgArgs {
    UINT nID = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CCmdUI* pCmdUI = nullptr;
};
using AfxMsgThunk = LRESULT (*)(CCmdTarget* target, const AfxMsgArgs& args);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message; WM_COMMAND for commands and their updates
    int nCode;      // CN_COMMAND or CN_UPDATE_COMMAND_UI for WM_COMMAND entries
    UINT nID;       // first command id
    UINT nLastID;   // last command id of a range
    AfxMsgThunk pfn;  // nullptr ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

template <typename M>
struct AfxMemberOf;
template <typename C, typename R, typename... A>
struct AfxMemberOf<R (C::*)(A...)> {
    using type = C;
};
template <auto F>
using AfxClassOf = typename AfxMemberOf<decltype(F)>::type;

// Command thunks return non-zero when the command counts as handled; only an
// extended handler (ON_COMMAND_EX) or an update handler that continues the
// routing passes it on along the route.
template <auto F>
LRESULT AfxThunkVoid(CCmdTarget* t, const AfxMsgArgs&)
{
    (static_cast<AfxClassOf<F>*>(t)->*F)();
    return 1;
}

template <auto F>
LRESULT AfxThunkCommandId(CCmdTarget* t, const AfxMsgArgs& a)
{
    (static_cast<AfxClassOf<F>*>(t)->*F)(a.nID);
    return 1;
}

template <auto F>
LRESULT AfxThunkCommandEx(CCmdTarget* t, const AfxMsgArgs& a)
{
    return (static_cast<AfxClassOf<F>*>(t)->*F)(a.nID) ? 1 : 0;
}

template <auto F>
LRESULT AfxThunkUpdate(CCmdTarget* t, const AfxMsgArgs& a)
{
    a.pCmdUI->m_bContinueRouting = FALSE;
    (static_cast<AfxClassOf<F>*>(t)->*F)(a.pCmdUI);
    return a.pCmdUI->m_bContinueRouting ? 0 : 1;
}

template <auto F>
LRESULT AfxThunkCreate(CCmdTarget* t, const AfxMsgArgs& a)
{
    return (static_cast<AfxClassOf<F>*>(t)->*F)(reinterpret_cast<CREATESTRUCT*>(a.lParam));
}

template <auto F>
LRESULT AfxThunkTimer(CCmdTarget* t, const AfxMsgArgs& a)
{
    (static_cast<AfxClassOf<F>*>(t)->*F)(static_cast<UINT_PTR>(a.wParam));
    return 0;
}

template <auto F>
LRESULT AfxThunkSize(CCmdTarget* t, const AfxMsgArgs& a)
{
    (static_cast<AfxClassOf<F>*>(t)->*F)(static_cast<UINT>(a.wParam), static_cast<int>(a.lParam & 0xFFFF),
                                           static_cast<int>((a.lParam >> 16) & 0xFFFF));
    return 0;
}

#define DECLARE_MESSAGE_MAP()                         \
public:                                               \
    static const AFX_MSGMAP* GetThisMessageMap();     \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                            \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }     \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                       \
    {                                                                                     \
        using ThisClass [[maybe_unused]] = theClass;                                      \
        using TheBaseClass = baseClass;                                                   \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                    \
        {0, 0, 0, 0, nullptr}};                                              \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                         \
    }

#define ON_COMMAND(id, memberFxn) {WM_COMMAND, CN_COMMAND, (id), (id), &AfxThunkVoid<memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (id), (idLast), &AfxThunkCommandId<memberFxn>},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (id), (idLast), &AfxThunkCommandEx<memberFxn>},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (id), (id), &AfxThunkUpdate<memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (id), (idLast), &AfxThunkUpdate<memberFxn>},
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, &AfxThunkCreate<&ThisClass::OnCreate>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, &AfxThunkVoid<&ThisClass::OnDestroy>},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, &AfxThunkTimer<&ThisClass::OnTimer>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, &AfxThunkVoid<&ThisClass::OnClose>},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, &AfxThunkSize<&ThisClass::OnSize>},
