#include "classlib/gdi/cdc.h"

#include <utility>

namespace {

// A window's default font: a 16-pixel cell, bold, proportional sans serif.
FontAttributes SystemFont()
{
    FontAttributes font;
    font.height = 16;
    font.weight = FW_BOLD;
    font.pitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    font.faceName = "System";
    return font;
}

// Makes `object` current, after `use` has taken it on, and returns the one it
// replaces; an object without a drawing object changes nothing.
template <class Object, class Use>
Object* Replace(Object*& current, Object* object, Use use)
{
    if (!object || object->GetSafeHandle() == 0) return nullptr;
    use(*object);
    return std::exchange(current, object);
}

}  // namespace

CDC::CDC()
    : m_defaultPen(PenAttributes{PS_SOLID, 1, 0}),
      m_defaultFont(SystemFont()),
      m_pen(&m_defaultPen),
      m_font(&m_defaultFont)
{
}

CDC::~CDC() = default;

BOOL CDC::IsPrinting() const
{
    return FALSE;
}

void CDC::DoMoveTo(int, int) {}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    DoRectangle(x1, y1, x2, y2);
    return TRUE;
}

void CDC::MoveTo(int x, int y)
{
    DoMoveTo(x, y);
    m_currentX = x;
    m_currentY = y;
}

BOOL CDC::TextOut(int x, int y, std::string_view text)
{
    DoTextOut(x, y, text);
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return Replace(m_pen, pPen, [this](const CPen& pen) { DoSelectPen(pen); });
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return Replace(m_font, pFont, [this](const CFont& font) { DoSelectFont(font); });
}
