/*
 * Implements dialog data exchange. Each DDX_ function fetches its control through PrepareCtrl or
 * PrepareEditCtrl, which also record the control that Fail returns to. It then writes the member
 * into the control or reads it back. Numbers go through ExchangeNumber with a parse and a format
 * function for each type. Fail reports the message, moves the focus and throws
 * DataExchangeFailure, so no later exchange in the list runs.
 */
#include "classlib/dialogs/ddx.h"

#include <QWidget>

#include "classlib/wnd/message_box_internal.h"
#include "classlib/dialogs/cdialog.h"
#include "classlib/dialogs/data_exchange_failure.h"
#include "classlib/dialogs/number_text.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

DataExchangeMessageHook& MessageHook()
{
    // A function-local static, created on first use. An empty function tests false in Fail, and
    // the message box is shown instead.
    static DataExchangeMessageHook hook;
    return hook;
}

template <typename Number>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, bool (*parse)(const std::string&, Number&),
                    std::string (*format)(Number), const char* message)
{
    CWnd* edit = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        if (!parse(edit->GetWindowText(), value)) pDX->Fail(message);
    } else {
        edit->SetWindowText(format(value));
    }
}

constexpr const char* kEnterInteger = "整数を入力してください。";
constexpr const char* kEnterNumber = "数値を入力してください。";

}  // namespace

void AfxSetDataExchangeMessageHook(DataExchangeMessageHook hook)
{
    MessageHook() = std::move(hook);
}

CDataExchange::CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* control = m_pDlgWnd->GetDlgItem(nIDC);
    m_failControl = control;
    // Reset here so that a non-edit control never gets its text selected on failure;
    // PrepareEditCtrl sets it again after this call.
    m_failControlIsEdit = false;
    return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* control = PrepareCtrl(nIDC);
    m_failControlIsEdit = true;
    return control;
}

void CDataExchange::Fail(const std::string& message)
{
    if (MessageHook())
        MessageHook()(message);
    else
        AfxShowMessageBox(WidgetOf(m_pDlgWnd), message.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
    // Focus moves only when the control has a widget. An edit also gets its whole text selected.
    if (m_failControl && WidgetOf(m_failControl)) {
        WidgetOf(m_failControl)->setFocus(Qt::OtherFocusReason);
        if (m_failControlIsEdit) {
            if (auto* edit = dynamic_cast<CEdit*>(m_failControl)) edit->SetSel(0, -1);
        }
    }
    throw DataExchangeFailure();
}

std::vector<CButton*> CDataExchange::RadioGroup(int nIDC) const
{
    std::vector<CButton*> group;
    const auto& controls = m_pDlgWnd->m_controlEntries;
    auto it = controls.begin();
    while (it != controls.end() && it->id != nIDC) ++it;
    for (; it != controls.end(); ++it) {
        // The first entry may carry the group-start mark itself, so a mark ends the group only
        // after a button has been collected. Entries that are not buttons are passed over.
        if (!group.empty() && it->groupStart) break;
        if (auto* button = dynamic_cast<CButton*>(it->wnd)) group.push_back(button);
    }
    return group;
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeNumber<int>(pDX, nIDC, value, ParseIntText, FormatIntText, kEnterInteger);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    ExchangeNumber<float>(pDX, nIDC, value, ParseFloatText, FormatFloatText, kEnterNumber);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeNumber<double>(pDX, nIDC, value, ParseDoubleText, FormatDoubleText, kEnterNumber);
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value)
{
    CWnd* edit = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = edit->GetWindowText();
    else
        edit->SetWindowText(value);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    pDX->PrepareCtrl(nIDC);
    const std::vector<CButton*> group = pDX->RadioGroup(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i) {
            // The last checked button wins; with none checked the value stays -1.
            if (group[i]->GetCheck() == BST_CHECKED) value = static_cast<int>(i);
        }
    } else {
        for (size_t i = 0; i < group.size(); ++i)
            group[i]->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, std::string& value)
{
    auto* combo = static_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate) {
        value = combo->GetWindowText();
    } else if (value.empty() || combo->SelectString(-1, value) == CB_ERR) {
        combo->SetCurSel(-1);
        combo->SetWindowText(value);
    }
}

void DDX_LBString(CDataExchange* pDX, int nIDC, std::string& value)
{
    auto* list = static_cast<CListBox*>(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate) {
        const int index = list->GetCurSel();
        value.clear();
        if (index != LB_ERR) list->GetText(index, value);
    } else if (value.empty() || list->SelectString(-1, value) == LB_ERR) {
        list->SetCurSel(-1);
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    // Loading never fails. With minVal 1, maxVal 10 and a value of 12, Fail reports the range and
    // stops the exchange.
    if (!pDX->m_bSaveAndValidate || (minVal <= value && value <= maxVal)) return;
    pDX->Fail(std::to_string(minVal) + " から " + std::to_string(maxVal) + " までの整数を入力してください。");
}
