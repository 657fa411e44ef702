/*
 * Gives out window message numbers by name and registers the tool-bar message once.
 */
#include "classlib/framex/messages_ex.h"

#include <map>
#include <string>

UINT RegisterWindowMessage(const char* lpszName)
{
    static std::map<std::string, UINT> registered;
    // An existing name keeps its number, because emplace leaves the entry as it is and discards
    // next.
    const UINT next = 0xC000u + static_cast<UINT>(registered.size());
    return registered.emplace(lpszName ? lpszName : "", next).first->second;
}

UINT AfxCreateToolbarMessage()
{
    static const UINT message = RegisterWindowMessage("AFX_WM_CREATETOOLBAR");
    return message;
}
