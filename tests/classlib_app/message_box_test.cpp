// Message boxes: the type's bits choose buttons and icon, the result is the
// id of the button pressed.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "classlib/wnd/message_box_internal.h"
#include "classlib/docview/cdocument.h"
#include "classlib/wnd/cwnd.h"

namespace {

// One message-box trial: the type bits passed in, the icon and button set the box must show, the
// button the test presses, and the id the call must then return.
struct BoxCase {
    UINT type;
    QMessageBox::Icon icon;
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton press;
    int result;
};

TEST(MessageBox, TypeBitsPickButtonsAndIcon)
{
    using B = QMessageBox;
    // An icon bit picks the icon and the button bits pick the set; a type without an icon bit,
    // such as MB_RETRYCANCEL alone, shows no icon.
    const std::vector<BoxCase> cases = {
        {MB_ICONEXCLAMATION | MB_OK, B::Warning, {B::Ok}, B::Ok, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, B::Question, {B::Ok, B::Cancel}, B::Cancel, IDCANCEL},
        {MB_YESNO | MB_ICONINFORMATION, B::Information, {B::Yes, B::No}, B::No, IDNO},
        {MB_YESNOCANCEL | MB_ICONERROR, B::Critical, {B::Yes, B::No, B::Cancel}, B::Yes, IDYES},
        {MB_RETRYCANCEL, B::NoIcon, {B::Retry, B::Cancel}, B::Retry, IDRETRY},
        {MB_ABORTRETRYIGNORE, B::NoIcon, {B::Abort, B::Retry, B::Ignore}, B::Ignore, IDIGNORE},
    };
    for (const BoxCase& c : cases) {
        QMessageBox::Icon shownIcon = B::NoIcon;
        QMessageBox::StandardButtons shownButtons;
        QString text;
        // Queued, the lambda runs only once the box's own event loop picks it up; it reads the
        // active modal box, records what it shows and presses the chosen button, which ends the
        // call below. When no modal box is active, it does nothing.
        QMetaObject::invokeMethod(qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shownIcon = box->icon();
            shownButtons = box->standardButtons();
            text = box->text();
            box->button(c.press)->click();
        }, Qt::QueuedConnection);
        // The call blocks in the box's modal loop until the queued lambda presses a button.
        const int result = AfxShowMessageBox(nullptr, "タイマー作成エラー", "caption", c.type);
        QMessageBox::StandardButtons expected;
        // The expected buttons are OR-ed into one flag set, so their order in the case does not
        // matter.
        for (QMessageBox::StandardButton b : c.buttons) expected |= b;
        EXPECT_EQ(shownIcon, c.icon) << c.type;
        EXPECT_EQ(shownButtons, expected) << c.type;
        EXPECT_EQ(text.toStdString(), "タイマー作成エラー");
        EXPECT_EQ(result, c.result) << c.type;
    }
}

// The class library's own messages speak the programs' language.
TEST(MessageBox, DocumentFailuresAreToldInJapanese)
{
    const std::string path = "/nonexistent-folder/design.dat";
    std::vector<std::string> texts;
    // Each queued lambda handles at most one box, so closeNextBox must be armed again before every
    // call that shows one.
    auto closeNextBox = [&texts] {
        QMetaObject::invokeMethod(qApp, [&texts] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->button(QMessageBox::Ok)->click();
            }
        }, Qt::QueuedConnection);
    };
    CDocument document;
    closeNextBox();
    // The folder does not exist, so both open and save fail and each shows exactly one box.
    EXPECT_FALSE(document.OnOpenDocument(path.c_str()));
    closeNextBox();
    EXPECT_FALSE(document.OnSaveDocument(path.c_str()));
    EXPECT_EQ(texts, (std::vector<std::string>{"ファイル " + path + " を開けません。",
                                               "ファイル " + path + " に書き込めません。"}));
}

}  // namespace
