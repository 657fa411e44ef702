/*
 * Wraps creating, selecting, restoring and deleting a GDI font or pen, so the end of a scope
 * undoes it.
 */
#include "plotting/selected_object.h"

#include "classlib/gdi/cdc.h"
#include "plotting/zoomed_dc.h"

SelectedFont::SelectedFont(const ZoomedDC& dc, const PlotFont& font) : m_pDC(dc.Dc())
{
    // Only the font height is zoomed; the pen's width goes through unchanged.
    m_font.CreateFont(dc.FontHeight(font.height), 0, font.escapement, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, font.pitchAndFamily, font.faceName);
    m_oldFont = m_pDC->SelectObject(&m_font);
}

SelectedFont::~SelectedFont()
{
    // The old font goes back in first, since a GDI object must not be deleted while selected.
    m_pDC->SelectObject(m_oldFont);
    m_font.DeleteObject();
}

SelectedPen::SelectedPen(CDC* pDC, int style, int width, COLORREF color) : m_pDC(pDC)
{
    m_pen.CreatePen(style, width, color);
    m_oldPen = m_pDC->SelectObject(&m_pen);
}

SelectedPen::~SelectedPen()
{
    m_pDC->SelectObject(m_oldPen);
    m_pen.DeleteObject();
}
