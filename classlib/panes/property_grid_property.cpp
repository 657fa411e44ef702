/*
 * Defines the rows of a property grid: groups that own sub-items, and plain, font, colour and file
 * properties whose value lives in a variant next to the value they started with. A row learns its
 * grid only when the grid is set on it or on the group it is added to, and that setting passes
 * down the whole subtree. After that, each change that calls Changed tells the grid through
 * PropertyChanged; before it, changes go unreported. FormatProperty gives the text of the value
 * column, and a value-list group builds its text from its sub-items.
 */
#include "classlib/panes/property_grid_property.h"

#include <algorithm>
#include <cstdio>

#include "classlib/panes/property_grid.h"

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const char* strGroupName, DWORD_PTR, BOOL bIsValueList)
    : m_strName(strGroupName ? strGroupName : ""), m_bGroup(TRUE), m_bIsValueList(bIsValueList)
{
}

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const char* strName, const COleVariant& varValue,
                                                   const char* lpszDescr, DWORD_PTR)
    : m_strName(strName ? strName : ""),
      m_strDescr(lpszDescr ? lpszDescr : ""),
      m_varValue(varValue),
      m_varValueOrig(varValue)
{
}

CMFCPropertyGridProperty::~CMFCPropertyGridProperty() = default;

BOOL CMFCPropertyGridProperty::AddSubItem(CMFCPropertyGridProperty* pProp)
{
    // Ownership is taken before the checks, so a rejected pProp is deleted here too and the caller
    // must not use it afterwards.
    std::unique_ptr<CMFCPropertyGridProperty> owned(pProp);
    if (!m_bGroup || !pProp) return FALSE;
    pProp->m_pParent = this;
    // A whole subtree built before being added gets the grid in one pass.
    pProp->SetOwnerGrid(m_pGrid);
    m_subItems.push_back(std::move(owned));
    Changed();
    return TRUE;
}

BOOL CMFCPropertyGridProperty::AddOption(const char* lpszOption, BOOL bInsertUnique)
{
    // A null option is stored as an empty string; with bInsertUnique the duplicate test compares
    // exact text.
    const std::string option = lpszOption ? lpszOption : "";
    if (bInsertUnique && std::find(m_options.begin(), m_options.end(), option) != m_options.end()) return FALSE;
    m_options.push_back(option);
    return TRUE;
}

void CMFCPropertyGridProperty::EnableSpinControl(BOOL bEnable, int nMin, int nMax)
{
    m_bSpin = bEnable;
    m_nMinValue = nMin;
    m_nMaxValue = nMax;
}

BOOL CMFCPropertyGridProperty::Enable(BOOL bEnable)
{
    // Returns the previous state, so a caller can restore it later.
    const BOOL was = m_bEnabled;
    m_bEnabled = bEnable;
    Changed();
    return was;
}

void CMFCPropertyGridProperty::Expand(BOOL bExpand)
{
    m_bExpanded = bExpand;
    Changed();
}

void CMFCPropertyGridProperty::ExpandDeep(BOOL bExpand)
{
    // A leaf keeps its own flag, and no change is reported, unlike Expand.
    if (!m_bGroup) return;
    m_bExpanded = bExpand;
    for (const auto& sub : m_subItems) sub->ExpandDeep(bExpand);
}

void CMFCPropertyGridProperty::SetValue(const COleVariant& varValue)
{
    m_varValue = varValue;
    // Modification is measured against the value from construction, not the previous one: setting
    // 5 to 7 marks it modified, and setting it back to 5 clears the mark.
    m_bIsModified = !(m_varValue == m_varValueOrig);
    Changed();
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetSubItem(int nIndex) const
{
    // Any index outside 0..count-1 gives nullptr rather than failing.
    return nIndex >= 0 && nIndex < GetSubItemsCount() ? m_subItems[static_cast<std::size_t>(nIndex)].get() : nullptr;
}

std::string CMFCPropertyGridProperty::GetOption(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetOptionCount() ? m_options[static_cast<std::size_t>(nIndex)] : std::string();
}

std::string CMFCPropertyGridProperty::FormatProperty() const
{
    if (m_bGroup) {
        // An ordinary group shows nothing in its value column.
        if (!m_bIsValueList) return {};
        std::string joined;
        for (const auto& sub : m_subItems) {
            if (!joined.empty()) joined += ", ";
            // Recursive, so nested value lists flatten: sub-items showing "1" and "2" give "1, 2".
            joined += sub->FormatProperty();
        }
        return joined;
    }
    if (m_varValue.IsBool()) return m_varValue.BoolValue() ? "True" : "False";
    if (m_varValue.IsLong()) return std::to_string(m_varValue.LongValue());
    return m_varValue.TextValue();
}

void CMFCPropertyGridProperty::SetOwnerGrid(CMFCPropertyGridCtrl* pGrid)
{
    m_pGrid = pGrid;
    for (const auto& sub : m_subItems) sub->SetOwnerGrid(pGrid);
}

void CMFCPropertyGridProperty::Changed()
{
    // Without a grid (a row not yet added), the change is only stored.
    if (m_pGrid) m_pGrid->PropertyChanged();
}

void CMFCPropertyGridProperty::SetModifiedState(BOOL bModified)
{
    m_bIsModified = bModified;
    Changed();
}

// Plain properties have no button, so a click does nothing.
void CMFCPropertyGridProperty::OnClickButton(CPoint) {}

CMFCPropertyGridFontProperty::CMFCPropertyGridFontProperty(const char* strName, LOGFONT& lf, DWORD dwFontDialogFlags,
                                                           const char* lpszDescr, DWORD_PTR dwData, COLORREF color)
    : CMFCPropertyGridProperty(strName, COleVariant(lf.faceName.c_str()), lpszDescr, dwData),
      m_lf(lf),
      m_lfOrig(lf),
      m_dwFontDialogFlags(dwFontDialogFlags),
      m_color(color)
{
}

std::string CMFCPropertyGridFontProperty::FormatProperty() const
{
    // A negative height is the em height in pixels of a 96-dpi screen.
    const int pixels = m_lf.height < 0 ? -m_lf.height : m_lf.height;
    // Adding 48 rounds to the nearest point: a height of -12 gives 864 plus 48, divided by 96,
    // which is 9, and 13 pixels gives 984 divided by 96, which is 10.
    return m_lf.faceName + ", " + std::to_string((pixels * 72 + 48) / 96);
}

CMFCPropertyGridColorProperty::CMFCPropertyGridColorProperty(const char* strName, const COLORREF& color, CPalette*,
                                                             const char* lpszDescr, DWORD_PTR dwData)
    : CMFCPropertyGridProperty(strName, COleVariant(static_cast<long>(color)), lpszDescr, dwData),
      m_color(color)
{
}

void CMFCPropertyGridColorProperty::EnableOtherButton(const char* lpszLabel, BOOL bAltColorDlg, BOOL bEnable)
{
    m_bOther = bEnable;
    m_bAltColorDlg = bAltColorDlg;
    m_strOtherLabel = lpszLabel ? lpszLabel : "";
}

void CMFCPropertyGridColorProperty::EnableAutomaticButton(const char* lpszLabel, COLORREF colorAutomatic, BOOL bEnable)
{
    m_bAuto = bEnable;
    m_colorAutomatic = colorAutomatic;
    m_strAutoLabel = lpszLabel ? lpszLabel : "";
}

void CMFCPropertyGridColorProperty::SetColor(COLORREF color)
{
    m_color = color;
    // Goes through SetValue, so the colour counts as modified relative to the one it was
    // constructed with.
    SetValue(COleVariant(static_cast<long>(color)));
}

std::string CMFCPropertyGridColorProperty::FormatProperty() const
{
    if (m_color == static_cast<COLORREF>(-1)) return m_strAutoLabel;
    char text[32];
    // COLORREF keeps red in the low byte, so 0x00FF8000 shows as "0, 128, 255".
    std::snprintf(text, sizeof text, "%u, %u, %u", m_color & 0xFF, (m_color >> 8) & 0xFF, (m_color >> 16) & 0xFF);
    return text;
}

CMFCPropertyGridFileProperty::CMFCPropertyGridFileProperty(const char* strName, BOOL bOpenFileDialog,
                                                           const char* strFileName, const char* lpszDefExt,
                                                           DWORD dwFlags, const char* lpszFilter,
                                                           const char* lpszDescr, DWORD_PTR dwData)
    : CMFCPropertyGridProperty(strName, COleVariant(strFileName), lpszDescr, dwData),
      m_bIsFolder(FALSE),
      m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFilter(lpszFilter ? lpszFilter : ""),
      m_dwFileDialogFlags(dwFlags)
{
}

CMFCPropertyGridFileProperty::CMFCPropertyGridFileProperty(const char* strName, const char* strFolderName,
                                                           DWORD_PTR dwData, const char* lpszDescr)
    : CMFCPropertyGridProperty(strName, COleVariant(strFolderName), lpszDescr, dwData), m_bIsFolder(TRUE)
{
}
