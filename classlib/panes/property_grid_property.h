#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classlib/panes/cole_variant.h"
#include "classlib/panes/global_data.h"

class CMFCPropertyGridCtrl;

using DWORD_PTR = std::uintptr_t;

// One row of a property grid: a group (ordinary, or a value list that shows
// its sub-items' values in its own row) or a property with a value, an
// optional description and the settings of its kind. A group owns its sub-items.
class CMFCPropertyGridProperty {
public:
    // A group.
    explicit CMFCPropertyGridProperty(const char* strGroupName, DWORD_PTR dwData = 0, BOOL bIsValueList = FALSE);
    // A property with a value.
    CMFCPropertyGridProperty(const char* strName, const COleVariant& varValue, const char* lpszDescr = nullptr,
                             DWORD_PTR dwData = 0);
    virtual ~CMFCPropertyGridProperty();
    CMFCPropertyGridProperty(const CMFCPropertyGridProperty&) = delete;
    CMFCPropertyGridProperty& operator=(const CMFCPropertyGridProperty&) = delete;

    // Takes ownership of pProp; FALSE (and pProp freed) when this is no group.
    BOOL AddSubItem(CMFCPropertyGridProperty* pProp);
    // Adds a choice; with bInsertUnique a choice already there is not added again.
    BOOL AddOption(const char* lpszOption, BOOL bInsertUnique = TRUE);
    // FALSE: the value can only be one of the options.
    void AllowEdit(BOOL bAllow = TRUE) { m_bAllowEdit = bAllow; }
    void EnableSpinControl(BOOL bEnable = TRUE, int nMin = 0, int nMax = 0);
    BOOL Enable(BOOL bEnable = TRUE);
    void Expand(BOOL bExpand = TRUE);

    const std::string& GetName() const { return m_strName; }
    const std::string& GetDescription() const { return m_strDescr; }
    const COleVariant& GetValue() const { return m_varValue; }
    // Sets the value as the user does: it counts as modified when it differs from the first one.
    virtual void SetValue(const COleVariant& varValue);
    BOOL IsModified() const { return m_bIsModified; }
    BOOL IsGroup() const { return m_bGroup; }
    BOOL IsValueList() const { return m_bIsValueList; }
    BOOL IsAllowEdit() const { return m_bAllowEdit; }
    BOOL IsEnabled() const { return m_bEnabled; }
    BOOL IsExpanded() const { return m_bExpanded; }
    BOOL HasSpinControl() const { return m_bSpin; }
    int GetSpinMin() const { return m_nMinValue; }
    int GetSpinMax() const { return m_nMaxValue; }
    int GetSubItemsCount() const { return static_cast<int>(m_subItems.size()); }
    CMFCPropertyGridProperty* GetSubItem(int nIndex) const;
    int GetOptionCount() const { return static_cast<int>(m_options.size()); }
    std::string GetOption(int nIndex) const;
    CMFCPropertyGridProperty* GetParent() const { return m_pParent; }

    // The text of the value column; a value-list group joins its sub-items' values.
    virtual std::string FormatProperty() const;
    // TRUE when the value is chosen through a button beside it (dialog or pop-up).
    virtual BOOL HasButton() const { return FALSE; }
    // The value's button was pressed; point: the value cell's bottom left in the grid's client coordinates.
    virtual void OnClickButton(CPoint point);

    // Expands this item and every group below it (the grid's expand-all).
    void ExpandDeep(BOOL bExpand);
    void SetOwnerGrid(CMFCPropertyGridCtrl* pGrid);

protected:
    void Changed();
    // For values kept outside the variant: marks the property modified or not and reports the change.
    void SetModifiedState(BOOL bModified);
    CMFCPropertyGridCtrl* GetOwnerGrid() const { return m_pGrid; }

private:
    std::string m_strName;
    std::string m_strDescr;
    COleVariant m_varValue;
    COleVariant m_varValueOrig;
    std::vector<std::unique_ptr<CMFCPropertyGridProperty>> m_subItems;
    std::vector<std::string> m_options;
    CMFCPropertyGridProperty* m_pParent = nullptr;
    CMFCPropertyGridCtrl* m_pGrid = nullptr;
    BOOL m_bGroup = FALSE;
    BOOL m_bIsValueList = FALSE;
    BOOL m_bAllowEdit = TRUE;
    BOOL m_bEnabled = TRUE;
    BOOL m_bExpanded = TRUE;
    BOOL m_bSpin = FALSE;
    BOOL m_bIsModified = FALSE;
    int m_nMinValue = 0;
    int m_nMaxValue = 0;
};

// Font-dialog flags.
constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_EFFECTS = 0x00000100;

// A font: a logical font, the font dialog's flags and a colour (-1: none).
class CMFCPropertyGridFontProperty : public CMFCPropertyGridProperty {
public:
    CMFCPropertyGridFontProperty(const char* strName, LOGFONT& lf, DWORD dwFontDialogFlags = CF_EFFECTS | CF_SCREENFONTS,
                                 const char* lpszDescr = nullptr, DWORD_PTR dwData = 0,
                                 COLORREF color = static_cast<COLORREF>(-1));
    const LOGFONT& GetLogFont() const { return m_lf; }
    DWORD GetFontDialogFlags() const { return m_dwFontDialogFlags; }
    COLORREF GetColor() const { return m_color; }
    // The face and the height in points: "ＭＳ Ｐゴシック, 9".
    std::string FormatProperty() const override;
    BOOL HasButton() const override { return TRUE; }
    // The font dialog; the chosen font replaces the logical font.
    void OnClickButton(CPoint point) override;

private:
    LOGFONT m_lf;
    LOGFONT m_lfOrig;
    DWORD m_dwFontDialogFlags;
    COLORREF m_color;
};

class CPalette;

// An RGB colour with optional "other" and "automatic" buttons.
class CMFCPropertyGridColorProperty : public CMFCPropertyGridProperty {
public:
    CMFCPropertyGridColorProperty(const char* strName, const COLORREF& color, CPalette* pPalette = nullptr,
                                  const char* lpszDescr = nullptr, DWORD_PTR dwData = 0);
    // bAltColorDlg: the class library's own colour dialog instead of the system's.
    void EnableOtherButton(const char* lpszLabel, BOOL bAltColorDlg = TRUE, BOOL bEnable = TRUE);
    void EnableAutomaticButton(const char* lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color);
    COLORREF GetAutomaticColor() const { return m_colorAutomatic; }
    const std::string& GetOtherLabel() const { return m_strOtherLabel; }
    const std::string& GetAutomaticLabel() const { return m_strAutoLabel; }
    BOOL IsOtherButtonEnabled() const { return m_bOther; }
    BOOL IsAltColorDialog() const { return m_bAltColorDlg; }
    BOOL IsAutomaticButtonEnabled() const { return m_bAuto; }
    // "R, G, B"; the automatic button's label while the colour is automatic (-1).
    std::string FormatProperty() const override;
    BOOL HasButton() const override { return TRUE; }
    // The colour pop-up: the automatic button, the palette and the other-colour button.
    void OnClickButton(CPoint point) override;

private:
    COLORREF m_color;
    COLORREF m_colorAutomatic = 0;
    std::string m_strOtherLabel;
    std::string m_strAutoLabel;
    BOOL m_bOther = FALSE;
    BOOL m_bAltColorDlg = FALSE;
    BOOL m_bAuto = FALSE;
};

// A file name chosen with a file dialog, or a folder name.
class CMFCPropertyGridFileProperty : public CMFCPropertyGridProperty {
public:
    CMFCPropertyGridFileProperty(const char* strName, BOOL bOpenFileDialog, const char* strFileName,
                                 const char* lpszDefExt = nullptr, DWORD dwFlags = 0, const char* lpszFilter = nullptr,
                                 const char* lpszDescr = nullptr, DWORD_PTR dwData = 0);
    CMFCPropertyGridFileProperty(const char* strName, const char* strFolderName, DWORD_PTR dwData = 0,
                                 const char* lpszDescr = nullptr);
    BOOL IsFolder() const { return m_bIsFolder; }
    BOOL IsOpenFileDialog() const { return m_bOpenFileDialog; }
    const std::string& GetDefExt() const { return m_strDefExt; }
    const std::string& GetFilter() const { return m_strFilter; }
    DWORD GetFileDialogFlags() const { return m_dwFileDialogFlags; }
    BOOL HasButton() const override { return TRUE; }
    // The open-file (or save-file) dialog with the filter, or the folder dialog.
    void OnClickButton(CPoint point) override;

private:
    BOOL m_bIsFolder;
    BOOL m_bOpenFileDialog = FALSE;
    std::string m_strDefExt;
    std::string m_strFilter;
    DWORD m_dwFileDialogFlags = 0;
};
