/*
 * Hands out drawing-object handles from one process-wide counter and keeps each thread's current
 * listener, which DeleteObject tells of every deletion it performs.
 */
#include "classlib/gdi/gdi_object.h"

#include <atomic>

#include "classlib/gdi/gdi_listener.h"

namespace {

// The counter is pre-incremented, so the first handle is 1 and 0 keeps meaning "no object".
std::atomic<HGDIOBJ> lastHandle{0};
thread_local GdiObjectListener* currentListener = nullptr;

}  // namespace

GdiListenerScope::GdiListenerScope(GdiObjectListener& listener) : m_previous(currentListener)
{
    currentListener = &listener;
}

GdiListenerScope::~GdiListenerScope()
{
    currentListener = m_previous;
}

GdiObjectListener* CurrentGdiListener()
{
    return currentListener;
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == 0 || m_stock) return FALSE;
    const HGDIOBJ deleted = m_hObject;
    // The handle is cleared before the listener is told, so during that call the object already
    // reads as empty.
    m_hObject = 0;
    if (GdiObjectListener* listener = CurrentGdiListener()) listener->ObjectDeleted(deleted);
    return TRUE;
}

bool CGdiObject::AttachNewHandle()
{
    if (m_hObject != 0) return false;
    m_hObject = ++lastHandle;
    return true;
}

void CGdiObject::MakeStock()
{
    // Only the handle is attached here; no listener is called, which keeps stock objects out of
    // recordings until they are selected.
    AttachNewHandle();
    m_stock = true;
}
