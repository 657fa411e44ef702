#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classlib/panes/property_grid_property.h"
#include "classlib/wnd/cwnd.h"

// A property grid: a tree of groups and properties in two columns (name,
// value) with a description area under it that shows the selected
// property's description. In alphabetical mode it lists the properties
// without their groups, sorted by name. The grid owns what is added to it.
class CMFCPropertyGridCtrl : public CWnd {
    DECLARE_DYNAMIC(CMFCPropertyGridCtrl)
public:
    CMFCPropertyGridCtrl();
    ~CMFCPropertyGridCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void EnableHeaderCtrl(BOOL bEnable = TRUE, const char* lpszLeftColumn = "Property",
                          const char* lpszRightColumn = "Value");
    void EnableDescriptionArea(BOOL bEnable = TRUE);
    void SetVSDotNetLook(BOOL bSet = TRUE);
    void MarkModifiedProperties(BOOL bMark = TRUE, BOOL bRedraw = TRUE);
    int AddProperty(CMFCPropertyGridProperty* pProp, BOOL bRedraw = TRUE, BOOL bAdjustLayout = TRUE);
    void ExpandAll(BOOL bExpand = TRUE);
    void SetAlphabeticMode(BOOL bSet = TRUE);
    BOOL IsAlphabeticMode() const { return m_bAlphabeticMode; }

    BOOL IsHeaderCtrl() const { return m_bHeaderCtrl; }
    const std::string& GetHeaderText(int nColumn) const { return nColumn == 0 ? m_strLeftColumn : m_strRightColumn; }
    BOOL IsDescriptionArea() const { return m_bDescriptionArea; }
    BOOL IsVSDotNetLook() const { return m_bVSDotNetLook; }
    BOOL IsMarkModifiedProperties() const { return m_bMarkModified; }
    int GetPropertyCount() const { return static_cast<int>(m_props.size()); }
    CMFCPropertyGridProperty* GetProperty(int nIndex) const;
    // The property of that name anywhere in the grid, nullptr when none.
    CMFCPropertyGridProperty* FindItemByName(const std::string& name) const;

    // The rows shown at the moment, top to bottom: name, value text, depth and
    // whether the value is drawn bold (a modified value).
    struct ShownRow {
        std::string name;
        std::string value;
        int depth;
        bool bold = false;
        bool operator==(const ShownRow&) const = default;
    };
    std::vector<ShownRow> GetShownRows() const;
    // Selects the row of pProp and shows its description.
    void SetCurSel(CMFCPropertyGridProperty* pProp);
    std::string GetDescriptionText() const;
    // The width of the name column; the user changes it by dragging the divider.
    int GetLeftColumnWidth() const;
    // A property reports a change of its value, state or sub-items; the rows
    // follow from the message loop.
    void PropertyChanged();

private:
    friend struct PropertyGridInternal;
    struct Widgets;
    void Rebuild();

    std::vector<std::unique_ptr<CMFCPropertyGridProperty>> m_props;
    std::unique_ptr<Widgets> m_widgets;
    std::string m_strLeftColumn = "Property";
    std::string m_strRightColumn = "Value";
    BOOL m_bHeaderCtrl = TRUE;
    BOOL m_bDescriptionArea = FALSE;
    BOOL m_bVSDotNetLook = FALSE;
    BOOL m_bMarkModified = FALSE;
    BOOL m_bAlphabeticMode = FALSE;
    bool m_rebuilding = false;
    bool m_rebuildPending = false;
};
