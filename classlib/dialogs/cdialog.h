#pragma once

#include <memory>
#include <vector>

#include "classlib/dialogs/controls.h"
#include "classlib/dialogs/dialog_messages.h"
#include "classlib/wnd/cwnd.h"

class CDataExchange;
class DialogWindow;
struct DialogTemplate;

// A modal dialog built from a dialog template of the running program's
// resource set: caption, font and the controls at their places, sizes in
// dialog units turned into pixels through the dialog font's base units.
class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    // pParentWnd nullptr: the dialog's owner is the default owner (the main window).
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Builds the window, runs it until EndDialog and returns its result:
    // IDOK, IDCANCEL, or -1 when the template is missing.
    virtual int DoModal();
    void EndDialog(int nResult);

    // Controls from the dialog's controls, by id (nullptr when there is none
    // or the dialog is not open). The object is of the control's kind:
    // CButton, CStatic, CEdit, CComboBox, CListBox or CScrollBar.
    CWnd* GetDlgItem(int nID) const;

    // Exchanges the members with the controls: into the controls (FALSE) or
    // back into the members with validation (TRUE). FALSE when a text was refused.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Loads the members into the controls; returns TRUE to give the first
    // control the focus.
    virtual BOOL OnInitDialog();
    // Takes the members back and ends with IDOK, only if the exchange succeeds.
    virtual void OnOK();
    // Ends with IDCANCEL; the members stay as they were.
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    friend class CDataExchange;
    struct ControlEntry {
        int id;
        bool groupStart;
        CWnd* wnd;
    };

    void BuildControls(DialogWindow* window, const DialogTemplate& dialogTemplate);
    void OnRadioClicked(CButton* button);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    DialogWindow* m_window = nullptr;
    int m_nModalResult = -1;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    std::vector<ControlEntry> m_controlEntries;  // template order
};

// The same dialog under the class library's extended name.
class CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)
public:
    explicit CDialogEx(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}
};
