/*
 * Appends one record per drawing call and per pen or font creation, selection or deletion. The
 * GdiListenerScope member registers this context as the thread's listener for its lifetime.
 * m_numbers maps the handle of each live object the recording has seen to its number. A number is
 * given at creation or at the first selection and dropped at deletion.
 */
#include "classlib/gdi/metafile_dc.h"

// m_listening is declared last, so the context starts hearing creations and deletions only once
// its records and maps exist, and it stops before they are destroyed.
CMetaFileDC::CMetaFileDC() : m_listening(*this) {}

CMetaFileDC::~CMetaFileDC() = default;

void CMetaFileDC::DoRectangle(int left, int top, int right, int bottom)
{
    m_records.emplace_back(MetaRectangle{left, top, right, bottom});
}

void CMetaFileDC::DoMoveTo(int x, int y)
{
    m_records.emplace_back(MetaMoveTo{x, y});
}

// The start point is not kept, because the preceding MoveTo or LineTo record already fixes the
// current position.
void CMetaFileDC::DoLineTo(int, int, int toX, int toY)
{
    m_records.emplace_back(MetaLineTo{toX, toY});
}

void CMetaFileDC::DoTextOut(int x, int y, std::string_view text)
{
    m_records.emplace_back(MetaTextOut{x, y, std::string(text)});
}

// An object first seen at its selection is recorded as created there.
void CMetaFileDC::DoSelectPen(const CPen& pen)
{
    const HGDIOBJ handle = pen.GetSafeHandle();
    if (&pen != &DefaultPen() && NumberOf(handle) == 0) PenCreated(handle, pen.Attributes());
    // A pen created before the recording, or a stock pen, gets a creation record with a new number
    // just before its selection; the context's own default pen is always -1.
    m_records.emplace_back(MetaSelectObject{&pen == &DefaultPen() ? kMetaDefaultPen : NumberOf(handle)});
}

void CMetaFileDC::DoSelectFont(const CFont& font)
{
    const HGDIOBJ handle = font.GetSafeHandle();
    if (&font != &DefaultFont() && NumberOf(handle) == 0) FontCreated(handle, font.Attributes());
    m_records.emplace_back(MetaSelectObject{&font == &DefaultFont() ? kMetaDefaultFont : NumberOf(handle)});
}

void CMetaFileDC::PenCreated(HGDIOBJ handle, const PenAttributes& pen)
{
    m_records.emplace_back(MetaCreatePen{NewNumber(handle), pen});
}

void CMetaFileDC::FontCreated(HGDIOBJ handle, const FontAttributes& font)
{
    m_records.emplace_back(MetaCreateFont{NewNumber(handle), font});
}

void CMetaFileDC::ObjectDeleted(HGDIOBJ handle)
{
    const auto it = m_numbers.find(handle);
    // An object the recording never saw leaves no record.
    if (it == m_numbers.end()) return;
    m_records.emplace_back(MetaDeleteObject{it->second});
    // After the erase, a later lookup of this handle gives 0; a recreated object has a fresh
    // handle and therefore gets a new number.
    m_numbers.erase(it);
}

int CMetaFileDC::NumberOf(HGDIOBJ handle) const
{
    const auto it = m_numbers.find(handle);
    return it == m_numbers.end() ? 0 : it->second;
}

int CMetaFileDC::NewNumber(HGDIOBJ handle)
{
    // Numbers start at 1 and count up per recording context; they are never reused, even after a
    // deletion.
    m_numbers[handle] = ++m_lastNumber;
    return m_lastNumber;
}
