#include "classlib/wnd/message_box_internal.h"

#include <QApplication>
#include <QMessageBox>

#include "classlib/wnd/cwnd.h"
#include "classlib/wnd/modal_loop.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<ButtonChoice> ButtonsOf(UINT type)
{
    using B = QMessageBox;
    switch (type & 0x0F) {
    case MB_OKCANCEL: return {{B::Ok, IDOK}, {B::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{B::Abort, IDABORT}, {B::Retry, IDRETRY}, {B::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{B::Yes, IDYES}, {B::No, IDNO}, {B::Cancel, IDCANCEL}};
    case MB_YESNO: return {{B::Yes, IDYES}, {B::No, IDNO}};
    case MB_RETRYCANCEL: return {{B::Retry, IDRETRY}, {B::Cancel, IDCANCEL}};
    default: return {{B::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int AfxShowMessageBox(QWidget* parent, const char* text, const char* caption, UINT type)
{
    const char* appName = AfxGetAppName();
    const QString title = QString::fromUtf8(caption ? caption : appName ? appName : "");
    // Owned by the top-level window, which outlives every modal loop; a child
    // window could go while the box is open and take the box with it.
    QMessageBox box(IconOf(type), title, QString::fromUtf8(text), QMessageBox::NoButton,
                    parent ? parent->window() : nullptr);
    const std::vector<ButtonChoice> choices = ButtonsOf(type);
    QMessageBox::StandardButtons buttons;
    for (const ButtonChoice& c : choices) buttons |= c.button;
    box.setStandardButtons(buttons);
    // A caption with the close button only, as the platform's message boxes have.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    const int pressed = AfxRunModalLoop(box);
    for (const ButtonChoice& c : choices) {
        if (c.button == pressed) return c.result;
    }
    // Closed without a button: the cancelling choice, as the platform does.
    return choices.size() > 1 ? IDCANCEL : IDOK;
}

int AfxMessageBox(const char* text, UINT type, UINT)
{
    const CWnd* mainWnd = AfxGetMainWnd();
    QWidget* parent = mainWnd ? WidgetOf(mainWnd) : nullptr;
    return AfxShowMessageBox(parent, text, nullptr, type);
}
