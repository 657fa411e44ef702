#include "classlib/gdi/cfont.h"

#include "classlib/gdi/gdi_listener.h"

CFont::CFont(const FontAttributes& stock) : m_attributes(stock)
{
    MakeStock();
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                       BYTE nPitchAndFamily, const char* lpszFacename)
{
    if (!AttachNewHandle()) return FALSE;
    m_attributes = {nHeight,   nWidth,        nEscapement,    nOrientation, nWeight,
                    bItalic,   bUnderline,    cStrikeOut,     nCharSet,     nOutPrecision,
                    nClipPrecision, nQuality, nPitchAndFamily, lpszFacename ? lpszFacename : ""};
    if (GdiObjectListener* listener = CurrentGdiListener()) listener->FontCreated(GetSafeHandle(), m_attributes);
    return TRUE;
}
