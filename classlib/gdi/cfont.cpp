/*
 * Holds a font's creation values next to its drawing-object handle. CreateFont, and
 * CreateFontIndirect through it, attach a fresh handle, store the values and report the font to
 * the thread's listener. A stock font, made by the private constructor or by CreateStockObject,
 * also gets a handle but is never reported and cannot be deleted.
 */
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
    // The handle check comes first, so a font that already has a drawing object keeps both its
    // handle and its old values.
    if (!AttachNewHandle()) return FALSE;
    m_attributes = {nHeight,   nWidth,        nEscapement,    nOrientation, nWeight,
                    bItalic,   bUnderline,    cStrikeOut,     nCharSet,     nOutPrecision,
                    nClipPrecision, nQuality, nPitchAndFamily, lpszFacename ? lpszFacename : ""};
    // The listener is told after the values are stored, and it receives the new handle together
    // with the final values.
    if (GdiObjectListener* listener = CurrentGdiListener()) listener->FontCreated(GetSafeHandle(), m_attributes);
    return TRUE;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* f)
{
    // With a null pointer nothing is touched; otherwise every field goes through CreateFont,
    // including its handle check.
    if (!f) return FALSE;
    return CreateFont(f->height, f->width, f->escapement, f->orientation, f->weight, f->italic, f->underline,
                      f->strikeOut, f->charSet, f->outPrecision, f->clipPrecision, f->quality, f->pitchAndFamily,
                      f->faceName.c_str());
}

BOOL CFont::CreateStockObject(int nIndex)
{
    // The stock font needs an empty object, because MakeStock would not replace an existing
    // handle.
    if (nIndex != DEFAULT_GUI_FONT || GetSafeHandle()) return FALSE;
    FontAttributes font;
    font.height = -12;
    font.weight = FW_NORMAL;
    font.charSet = 128;  // SHIFTJIS_CHARSET
    font.pitchAndFamily = FF_SWISS;
    font.faceName = "MS UI Gothic";
    m_attributes = font;
    MakeStock();
    return TRUE;
}

BOOL CFont::GetLogFont(LOGFONT* pLogFont) const
{
    // An object that was never created, or was deleted, reports FALSE and leaves pLogFont
    // unchanged.
    if (!GetSafeHandle() || !pLogFont) return FALSE;
    *pLogFont = m_attributes;
    return TRUE;
}
