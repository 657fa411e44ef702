/*
 * Implements the tool-bar button and its drop-down menu variant: copying one button's state into
 * another, saving it to and loading it from an archive, and drawing it. The menu button builds on
 * each base step. CopyFrom and Serialize first call the base and then handle the menu items.
 * OnDraw lets the base draw into the rect minus the arrow strip, then draws the arrow. Menu items
 * are archived recursively as a count followed by each item and its sub-items, and WriteItems and
 * ReadItems must keep the same field order.
 */
#include "classlib/framex/cmfctoolbarbutton.h"

#include "classlib/docview/carchive.h"
#include "classlib/framex/toolbar_images.h"
#include "classlib/gdi/cdc.h"
#include "classlib/gdi/cpen.h"
#include "classlib/panes/colorref.h"

IMPLEMENT_SERIAL(CMFCToolBarButton, CObject, 1)
IMPLEMENT_SERIAL(CMFCToolBarMenuButton, CMFCToolBarButton, 1)

namespace {

constexpr int kArrowWidth = 10;  // the drop-down arrow's part of a menu button

void WriteItems(CArchive& ar, const std::vector<MenuItem>& items)
{
    // The count comes first so that ReadItems knows how many items to read at this level.
    ar << static_cast<UINT>(items.size());
    for (const MenuItem& item : items) {
        // Field order is kind, id, text, grayed, checked, with the two flags widened to UINT;
        // ReadItems reads them in exactly this order.
        ar << static_cast<UINT>(item.kind) << item.id << item.text << static_cast<UINT>(item.grayed)
           << static_cast<UINT>(item.checked);
        // Every item writes its sub-list right after its fields, so a command item writes a count
        // of 0.
        WriteItems(ar, item.items);
    }
}

// Reads at most depth levels of pop-ups, so a corrupt archive cannot recurse without end.
bool ReadItems(CArchive& ar, std::vector<MenuItem>& items, int depth)
{
    UINT count = 0;
    ar >> count;
    items.clear();
    for (UINT i = 0; i < count; ++i) {
        MenuItem item;
        UINT kind = 0, grayed = 0, checked = 0;
        // All five fields are read before the check, so a rejected item has still consumed its
        // fields.
        ar >> kind >> item.id >> item.text >> grayed >> checked;
        // With depth 8 from Serialize, items may sit on 8 nesting levels; an item met where depth
        // has reached 0 fails the whole read, while a zero count there still succeeds.
        if (kind > static_cast<UINT>(MenuItem::Kind::Popup) || depth == 0) return false;
        item.kind = static_cast<MenuItem::Kind>(kind);
        item.grayed = grayed != 0;
        item.checked = checked != 0;
        // A failing sub-list aborts at once and this item is not added; items read before it stay
        // in the vector, and Serialize clears them.
        if (!ReadItems(ar, item.items, depth - 1)) return false;
        items.push_back(std::move(item));
    }
    return true;
}

}  // namespace

CMFCToolBarButton::CMFCToolBarButton() = default;

// A null text becomes an empty string; m_nStyle, m_bText and m_bImage keep their defaults.
CMFCToolBarButton::CMFCToolBarButton(UINT uiID, int iImage, const char* lpszText, BOOL bUserButton, BOOL bLocked)
    : m_nID(uiID), m_strText(lpszText ? lpszText : ""), m_bUserButton(bUserButton), m_bLocked(bLocked),
      m_iImage(iImage)
{
}

CMFCToolBarButton::~CMFCToolBarButton() = default;

void CMFCToolBarButton::CopyFrom(const CMFCToolBarButton& src)
{
    m_nID = src.m_nID;
    m_nStyle = src.m_nStyle;
    m_strText = src.m_strText;
    m_bText = src.m_bText;
    m_bImage = src.m_bImage;
    m_bUserButton = src.m_bUserButton;
    m_bLocked = src.m_bLocked;
    m_iImage = src.m_iImage;
}

void CMFCToolBarButton::Serialize(CArchive& ar)
{
    // m_nStyle and m_bLocked are not archived, so a loaded button keeps its own values for them;
    // both branches must list the fields in the same order.
    if (ar.IsStoring()) {
        ar << m_nID << m_iImage << m_strText << m_bText << m_bImage << m_bUserButton;
    } else {
        ar >> m_nID >> m_iImage >> m_strText >> m_bText >> m_bImage >> m_bUserButton;
    }
}

void CMFCToolBarButton::OnDraw(CDC* pDC, const CRect& rect, CMFCToolBarImages* pImages, BOOL, BOOL, BOOL bHighlight,
                               BOOL, BOOL bGrayDisabledButtons)
{
    // A disabled button is drawn greyed only when the caller also asks for greying.
    const BOOL disabled = bGrayDisabledButtons && (m_nStyle & TBBS_DISABLED);
    int textLeft = rect.left + 2;
    if (m_bImage && pImages && m_iImage >= 0) {
        const SIZE size = pImages->GetImageSize();
        // With text, the image sits 2 px from the left edge; without text it is centred, e.g. rect
        // width 24 and image width 16 give x = left + 4. Vertically it is always centred.
        const int x = m_bText ? rect.left + 2 : rect.left + (rect.Width() - size.cx) / 2;
        pImages->Draw(pDC, x, rect.top + (rect.Height() - size.cy) / 2, m_iImage, bHighlight, disabled);
        // The text then starts 2 px past the image; when no image is drawn it starts at left + 2.
        textLeft = x + size.cx + 2;
    }
    // The text is placed 2 px below the top edge, not centred vertically.
    if (m_bText && !m_strText.empty()) pDC->TextOut(textLeft, rect.top + 2, m_strText);
}

CMFCToolBarMenuButton::CMFCToolBarMenuButton() = default;

CMFCToolBarMenuButton::CMFCToolBarMenuButton(UINT uiID, HMENU hMenu, int iImage, const char* lpszText,
                                             BOOL bUserButton)
    : CMFCToolBarButton(uiID, iImage, lpszText, bUserButton)
{
    CreateFromMenu(hMenu);
}

CMFCToolBarMenuButton::~CMFCToolBarMenuButton() = default;

void CMFCToolBarMenuButton::CreateFromMenu(HMENU hMenu)
{
    m_items = hMenu ? hMenu->items : std::vector<MenuItem>();
}

void CMFCToolBarMenuButton::CopyFrom(const CMFCToolBarButton& src)
{
    CMFCToolBarButton::CopyFrom(src);
    // When src is a plain button, only the base fields are copied and this button's menu items and
    // message window stay as they were.
    if (const auto* menuButton = dynamic_cast<const CMFCToolBarMenuButton*>(&src)) {
        m_items = menuButton->m_items;
        // Only the pointer is copied, so both buttons refer to the same message window.
        m_pWndMessage = menuButton->m_pWndMessage;
    }
}

void CMFCToolBarMenuButton::Serialize(CArchive& ar)
{
    CMFCToolBarButton::Serialize(ar);
    if (ar.IsStoring()) {
        WriteItems(ar, m_items);
    } else if (!ReadItems(ar, m_items, 8)) {
        m_items.clear();
    }
}

void CMFCToolBarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CMFCToolBarImages* pImages, BOOL bHorz,
                                   BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    CRect imageRect = rect;
    // Narrowing the rect makes the base centre the image and place the text left of the arrow
    // strip.
    imageRect.right -= kArrowWidth;
    CMFCToolBarButton::OnDraw(pDC, imageRect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                              bGrayDisabledButtons);
    // A small downward triangle, 7 pixels wide, centred in the arrow's part.
    CPen grey;
    CPen* old = nullptr;
    // The grey pen is selected only for a greyed disabled button; otherwise the arrow uses the pen
    // already selected in pDC.
    if (bGrayDisabledButtons && (m_nStyle & TBBS_DISABLED)) {
        grey.CreatePen(0, 1, RGB(128, 128, 128));
        old = pDC->SelectObject(&grey);
    }
    // (kArrowWidth - 7) / 2 = 1, so the triangle starts 1 px into the 10 px strip.
    const int x = imageRect.right + (kArrowWidth - 7) / 2;
    // The triangle's top row is 1 px above the vertical middle of the whole rect.
    const int y = rect.top + rect.Height() / 2 - 1;
    // Row 0 runs from x to x + 6 and row 2 from x + 2 to x + 4, so the rows narrow downward into a
    // point.
    for (int row = 0; row < 3; ++row) {
        pDC->MoveTo(x + row, y + row);
        pDC->LineTo(x + 6 - row, y + row);
    }
    // The previous pen is restored only when the grey one was selected.
    if (old) pDC->SelectObject(old);
}
