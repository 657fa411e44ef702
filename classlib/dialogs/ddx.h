#pragma once

#include <functional>
#include <string>
#include <vector>

#include "classlib/core/types.h"

class CButton;
class CDialog;
class CWnd;

// Dialog data exchange: DoDataExchange lists one DDX_ call per member; the
// same list loads the controls (m_bSaveAndValidate FALSE) and takes them back
// (TRUE). A text that cannot be taken back is reported in a message box, the
// focus goes to its control, and the exchange stops with UpdateData FALSE.
class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;

    // The control with this id; the exchange of an edit remembers it as the
    // control to return to on failure.
    CWnd* PrepareCtrl(int nIDC);
    CWnd* PrepareEditCtrl(int nIDC);
    // Reports the message and stops the exchange.
    [[noreturn]] void Fail(const std::string& message);

    // The auto radio buttons of the group that starts at nIDC, in template order.
    std::vector<CButton*> RadioGroup(int nIDC) const;

private:
    CWnd* m_failControl = nullptr;
    bool m_failControlIsEdit = false;
};

void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
// Index of the checked button of the radio group starting at nIDC, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Loading selects the list item that begins with the text, or else writes it
// into the edit field; taking back reads the edit field.
void DDX_CBString(CDataExchange* pDX, int nIDC, std::string& value);
// Loading selects the item that begins with the text (none if there is none);
// taking back reads the selected item's text, empty without a selection.
void DDX_LBString(CDataExchange* pDX, int nIDC, std::string& value);
// On taking back only: refuses a value outside minVal..maxVal.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);

// Message boxes of the exchange go to this hook when one is installed (tests
// record them); without one they are shown over the dialog.
using DataExchangeMessageHook = std::function<void(const std::string& message)>;
void AfxSetDataExchangeMessageHook(DataExchangeMessageHook hook);
