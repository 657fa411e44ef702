/*
 * Gives a pen its drawing object and style values, and reports each created pen to the thread's
 * listener with its new handle.
 */
#include "classlib/gdi/cpen.h"

#include "classlib/gdi/gdi_listener.h"

CPen::CPen(const PenAttributes& stock) : m_attributes(stock)
{
    MakeStock();
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (!AttachNewHandle()) return FALSE;
    // This is reached only with a fresh handle, so a failed call leaves the old style, width and
    // colour in place.
    m_attributes = {nPenStyle, nWidth, crColor};
    if (GdiObjectListener* listener = CurrentGdiListener()) listener->PenCreated(GetSafeHandle(), m_attributes);
    return TRUE;
}
