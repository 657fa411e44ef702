/*
 * Shows a modal list of a frame's MDI child windows by their window text, from which one child can
 * be activated or closed. Rows follow the order of MDIChildren, and each button looks its row up
 * again in a fresh MDIChildren list. Activating closes the dialog. Closing keeps it open and
 * refills the list.
 */
#include "classlib/framex/windows_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "classlib/wnd/modal_loop.h"
#include "classlib/frame/cmdichildwnd.h"
#include "classlib/frame/cmdiframewnd.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// The windows, the active one selected.
void FillList(QListWidget* list, const CMDIFrameWnd* frame)
{
    // Cleared so that a refill after a close does not repeat the rows.
    list->clear();
    const CMDIChildWnd* active = frame->MDIGetActive();
    int current = 0;
    for (const CMDIChildWnd* child : frame->MDIChildren()) {
        // With no active child, row 0 is selected. With no children at all, row 0 does not exist
        // and nothing is selected.
        if (child == active) current = list->count();
        list->addItem(QString::fromStdString(child->GetWindowText()));
    }
    list->setCurrentRow(current);
}

}  // namespace

void AfxShowWindowsDialog(CMDIFrameWnd* frame)
{
    // Without a frame or its widget there is no parent for the dialog, so nothing is shown.
    if (!frame || !WidgetOf(frame)) return;
    // The widgets and layouts made below belong to this dialog and are deleted with it when the
    // function returns.
    QDialog dialog(WidgetOf(frame));
    dialog.setObjectName(QStringLiteral("afx_windows_dialog"));
    // The & in the button labels marks the Alt mnemonic letter.
    dialog.setWindowTitle(QStringLiteral("ウィンドウ"));
    auto* list = new QListWidget(&dialog);
    auto* activate = new QPushButton(QStringLiteral("アクティブにする(&A)"), &dialog);
    auto* close = new QPushButton(QStringLiteral("ウィンドウを閉じる(&C)"), &dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    auto* side = new QVBoxLayout;
    side->addWidget(activate);
    side->addWidget(close);
    side->addStretch();
    side->addWidget(buttons);
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addLayout(side);
    FillList(list, frame);

    // Capturing by reference holds because the dialog, list and frame all outlive the modal loop
    // at the end of this function.
    QObject::connect(activate, &QPushButton::clicked, &dialog, [&] {
        const std::vector<CMDIChildWnd*> children = frame->MDIChildren();
        const int row = list->currentRow();
        // With no valid row, such as -1 on an empty list, the dialog just closes.
        if (row >= 0 && row < static_cast<int>(children.size())) frame->MDIActivate(children[static_cast<std::size_t>(row)]);
        dialog.accept();
    });
    // A double click (or Enter) on a window activates it, as the button does.
    QObject::connect(list, &QListWidget::itemActivated, activate, &QPushButton::click);
    QObject::connect(close, &QPushButton::clicked, &dialog, [&] {
        const std::vector<CMDIChildWnd*> children = frame->MDIChildren();
        const int row = list->currentRow();
        if (row >= 0 && row < static_cast<int>(children.size())) {
            children[static_cast<std::size_t>(row)]->SendMessage(WM_CLOSE);
        }
        // The list is rebuilt after WM_CLOSE is sent, so a child that refused to close stays
        // listed and one that closed disappears.
        FillList(list, frame);
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // Runs the dialog modally; it ends when the Activate lambda or the OK button calls accept.
    AfxRunModalLoop(dialog);
}
