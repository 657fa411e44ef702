/*
 * Runs a modal dialog built from a resource template. DoModal creates the window and sizes it from
 * the template's dialog units and font. It then builds one class-library control object per
 * template control, runs OnInitDialog and the modal loop, and tears everything down. Button
 * clicks, radio clicks and scroll actions come back as WM_COMMAND or WM_HSCROLL messages sent to
 * the dialog; its message map routes IDOK and IDCANCEL to OnOK and OnCancel. UpdateData wraps
 * DoDataExchange, and EndDialog stores the result that DoModal returns.
 */
#include "classlib/dialogs/cdialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "classlib/wnd/modal_loop.h"
#include "classlib/dialogs/data_exchange_failure.h"
#include "classlib/dialogs/ddx.h"
#include "classlib/dialogs/dialog_font.h"
#include "classlib/dialogs/dialog_widgets.h"
#include "classlib/res/dialog_template.h"
#include "classlib/res/resource_image.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &ThisClass::OnOK)
    ON_COMMAND(IDCANCEL, &ThisClass::OnCancel)
END_MESSAGE_MAP()

namespace {

using Kind = DialogControl::Kind;

}  // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    const DialogTemplate* dialogTemplate = AfxGetResourceSet().FindDialog(m_nIDTemplate);
    // A missing template returns -1 before any window is created.
    if (!dialogTemplate) return -1;

    // Without a parent the main window owns the dialog.
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    // The owner is the parent's top-level window, as on the platform: a child
    // window could be destroyed while the dialog runs.
    QWidget* ownerWidget = owner && WidgetOf(owner) ? WidgetOf(owner)->window() : nullptr;
    m_window = new DialogWindow(this, ownerWidget);
    // The dialog object is bound to its window before controls are built, so the SendMessage calls
    // made by their click handlers reach this object's message map.
    Attach(HwndOf(m_window));
    m_window->setWindowTitle(QString::fromStdString(dialogTemplate->caption));
    m_window->setWindowFlags(DialogWindowFlags(dialogTemplate->style));
    m_window->setFont(DialogFont(dialogTemplate->fontFace, dialogTemplate->pointSize));
    const DialogBaseUnits base = DialogFontBaseUnits(m_window->font());
    // The template gives its size in dialog units, scaled by the chosen font's base units, so the
    // fixed pixel size follows the font.
    const DialogPixelRect size = DialogUnitsToPixels(base, 0, 0, dialogTemplate->cx, dialogTemplate->cy);
    m_window->setFixedSize(size.cx, size.cy);
    BuildControls(m_window, *dialogTemplate);

    // -1 marks "not ended yet". If OnInitDialog calls EndDialog, the result is already set and the
    // modal loop below is skipped.
    m_nModalResult = -1;
    if (OnInitDialog()) {
        // The first control in template order that is enabled and takes Tab focus gets the focus.
        // A FALSE return from OnInitDialog leaves focus as OnInitDialog set it.
        for (const ControlEntry& entry : m_controlEntries) {
            QWidget* widget = WidgetOf(entry.wnd);
            if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
                widget->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    if (m_nModalResult == -1) AfxRunModalLoop(*m_window);
    if (m_nModalResult == -1) m_nModalResult = IDCANCEL;  // ended from outside: the program is ending

    // Control entries hold raw pointers owned by m_controls, so the entries are cleared first.
    // m_window is cleared so that a later EndDialog only records its result.
    m_controlEntries.clear();
    m_controls.clear();
    m_window = nullptr;
    DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    // The result is stored before the window is told, so DoModal sees it even when EndDialog is
    // called from OnInitDialog.
    m_nModalResult = nResult;
    if (m_window) m_window->End(nResult);
}

CWnd* CDialog::GetDlgItem(int nID) const
{
    // This is a linear search in template order. When two controls share an id, the first one
    // wins.
    for (const ControlEntry& entry : m_controlEntries) {
        if (entry.id == nID) return entry.wnd;
    }
    return nullptr;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    // A DataExchangeFailure from any exchange step stops the remaining exchanges and becomes
    // FALSE. Other exceptions propagate.
    try {
        DoDataExchange(&exchange);
    } catch (const DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog()
{
    // FALSE moves member data into the controls. OnOK calls with TRUE to read and validate them
    // back.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // When validation fails, the dialog stays open and no result is stored.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnRadioClicked(CButton* button)
{
    // An auto radio button checks itself and clears the others of its group.
    const auto self = std::find_if(m_controlEntries.begin(), m_controlEntries.end(),
                                   [button](const ControlEntry& e) { return e.wnd == button; });
    auto first = self;
    while (first != m_controlEntries.begin() && !first->groupStart) --first;
    for (auto it = first; it != m_controlEntries.end() && (it == first || !it->groupStart); ++it) {
        // Only buttons whose widget is a radio button are changed, so push buttons or group boxes
        // inside the range keep their state.
        if (auto* other = dynamic_cast<CButton*>(it->wnd);
            other && dynamic_cast<QRadioButton*>(WidgetOf(other)))
            other->SetCheck(other == button ? BST_CHECKED : BST_UNCHECKED);
    }
    // The command id goes in the low word and BN_CLICKED in the high word; the button object
    // travels in lParam.
    SendMessage(WM_COMMAND, static_cast<WPARAM>(self->id & 0xFFFF) | (static_cast<WPARAM>(BN_CLICKED) << 16),
                reinterpret_cast<LPARAM>(button));
}

void CDialog::BuildControls(DialogWindow* window, const DialogTemplate& dialogTemplate)
{
    const DialogBaseUnits base = DialogFontBaseUnits(window->font());
    for (const DialogControl& c : dialogTemplate.controls) {
        const DialogPixelRect r = DialogUnitsToPixels(base, c.x, c.y, c.cx, c.cy);
        const QString text = QString::fromStdString(c.text);
        int width = r.cx;
        std::unique_ptr<CWnd> wnd;
        QWidget* widget = nullptr;
        QWidget* textWidget = nullptr;
        switch (c.kind) {
        case Kind::PushButton:
        case Kind::DefPushButton: {
            auto* button = new QPushButton(text, window);
            // setDefault marks only the template's default push button. Auto-default is turned off
            // so that focus does not move the default to other buttons.
            button->setAutoDefault(false);
            button->setDefault(c.kind == Kind::DefPushButton);
            auto* cbutton = new CButton;
            const int id = c.id;
            QObject::connect(button, &QPushButton::clicked, window, [this, id, cbutton] {
                // Push buttons send their id with a zero high word, which the dialog's map takes
                // as a command, for example IDOK reaching OnOK.
                SendMessage(WM_COMMAND, static_cast<WPARAM>(id & 0xFFFF), reinterpret_cast<LPARAM>(cbutton));
            });
            wnd.reset(cbutton);
            widget = textWidget = button;
            break;
        }
        case Kind::AutoRadioButton: {
            auto* radio = new QRadioButton(text, window);
            // Qt's own exclusivity would link every radio button sharing this parent. Turning it
            // off leaves grouping to OnRadioClicked and the template's WS_GROUP marks.
            radio->setAutoExclusive(false);
            auto* cbutton = new CButton;
            QObject::connect(radio, &QRadioButton::clicked, window, [this, cbutton] { OnRadioClicked(cbutton); });
            wnd.reset(cbutton);
            widget = textWidget = radio;
            break;
        }
        case Kind::GroupBox: {
            auto* group = new QGroupBox(text, window);
            // A group box created after controls it overlaps would sit above them and take their
            // mouse clicks.
            group->setAttribute(Qt::WA_TransparentForMouseEvents);
            wnd.reset(new CButton);
            widget = textWidget = group;
            break;
        }
        case Kind::StaticText: {
            auto* label = new QLabel(text, window);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Only a text the template makes room for on several lines wraps;
            // a one-line text that the substitute font makes wider than its
            // rectangle grows to the right rather than lose its last words.
            const bool oneLine = r.cy < 2 * label->fontMetrics().lineSpacing();
            label->setWordWrap(!oneLine);
            // For example, a rectangle 60 pixels wide whose text needs 75 gets a 75-pixel label.
            if (oneLine) width = std::max(width, label->sizeHint().width());
            wnd.reset(new CStatic);
            widget = textWidget = label;
            break;
        }
        case Kind::StaticIcon: {
            auto* label = new QLabel(window);
            const QPixmap pixmap = AfxLoadResourceImage(ResourceImageKind::Icon, c.iconId);
            // A missing icon leaves an empty label at the control's position.
            if (!pixmap.isNull()) {
                label->setPixmap(pixmap);
                label->resize(pixmap.size());
            }
            wnd.reset(new CStatic);
            widget = label;
            break;
        }
        case Kind::Edit: {
            auto* edit = new QLineEdit(text, window);
            edit->setFrame((c.style & WS_BORDER) != 0);
            SetEditReadOnly(edit, (c.style & ES_READONLY) != 0);
            wnd.reset(new CEdit);
            widget = textWidget = edit;
            break;
        }
        case Kind::ComboBox: {
            auto* combo = new SimpleComboWidget((c.style & CBS_SORT) != 0, window);
            for (const std::string& item : c.items) combo->AddItem(QString::fromStdString(item));
            wnd.reset(new CComboBox);
            widget = combo;
            // The text widget is the combo's edit field, not the outer widget, so text set on the
            // control goes to what the user edits.
            textWidget = combo->Edit();
            break;
        }
        case Kind::ListBox: {
            // The sort flag goes to CListBox. The template's items are added at the end of the
            // loop, once the object is attached and has its id.
            wnd.reset(new CListBox((c.style & LBS_SORT) != 0));
            widget = new QListWidget(window);
            break;
        }
        case Kind::HScrollBar: {
            auto* cbar = new CScrollBar;
            // Each scroll action sends WM_HSCROLL, with the code and position packed by
            // MakeScrollWParam and the scroll-bar object in lParam.
            widget = new DialogScrollBar(window, [this, cbar](unsigned code, int pos) {
                SendMessage(WM_HSCROLL, MakeScrollWParam(code, pos), reinterpret_cast<LPARAM>(cbar));
            });
            wnd.reset(cbar);
            break;
        }
        }
        // An icon is only moved, so it keeps its pixmap's size rather than the template rectangle.
        if (c.kind == Kind::StaticIcon)
            widget->move(r.x, r.y);
        else
            widget->setGeometry(r.x, r.y, width, r.cy);
        if (textWidget) MirrorWindowTitle(widget, textWidget);
        widget->setEnabled((c.style & WS_DISABLED) == 0);
        // Statics, icons and group boxes never take focus. Other controls without WS_TABSTOP take
        // focus only by click, which also keeps them out of DoModal's initial-focus search. Radio
        // buttons keep their default focus policy whatever WS_TABSTOP says.
        if (c.kind == Kind::StaticText || c.kind == Kind::StaticIcon || c.kind == Kind::GroupBox)
            widget->setFocusPolicy(Qt::NoFocus);
        else if ((c.style & WS_TABSTOP) == 0 && c.kind != Kind::AutoRadioButton)
            widget->setFocusPolicy(Qt::ClickFocus);
        wnd->Attach(HwndOf(widget));
        wnd->SetDlgCtrlID(c.id);
        if (c.kind == Kind::ListBox) {
            for (const std::string& item : c.items) static_cast<CListBox*>(wnd.get())->AddString(item);
        }
        // Entries keep template order and the WS_GROUP mark that OnRadioClicked walks. m_controls
        // owns the objects they point to.
        m_controlEntries.push_back({c.id, (c.style & WS_GROUP) != 0, wnd.get()});
        m_controls.push_back(std::move(wnd));
    }
}
