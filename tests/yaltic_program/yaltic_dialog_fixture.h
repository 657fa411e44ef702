/*
 * Gives dialog tests a fixture that installs the yaltic resource set and a data-exchange message
 * hook before each test and clears both after it. Static helpers reach a control by id through
 * GetDlgItem and act on its Qt widget: they read and set text, type keystrokes, click buttons, and
 * read check marks, read-only state and scroll ranges. Messages raised during data exchange
 * collect in `messages` in the order they arrive, so a test can compare them after the dialog
 * ends.
 */
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/dialogs/cdialog.h"
#include "classlib/dialogs/ddx.h"
#include "resources/classic/classic_resources.h"
#include "run_modal.h"

// yaltic's resources installed, exchange messages recorded, and what a user
// does with a dialog's controls.
class YalticDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        AfxSetResourceSet(&YalticResources());
        AfxSetDataExchangeMessageHook([this](const std::string& m) { messages.push_back(m); });
    }
    void TearDown() override
    {
        // The hook's lambda captures this fixture, so it has to be cleared before the fixture is
        // destroyed.
        AfxSetDataExchangeMessageHook(nullptr);
        AfxSetResourceSet(nullptr);
    }

    static std::string Text(CDialog& dlg, int id) { return dlg.GetDlgItem(id)->GetWindowText(); }
    static void SetText(CDialog& dlg, int id, const std::string& text) { dlg.GetDlgItem(id)->SetWindowText(text); }
    static QLineEdit* EditWidget(CDialog& dlg, int id) { return dynamic_cast<QLineEdit*>(dlg.GetDlgItem(id)->GetWidget()); }
    static void Type(CDialog& dlg, int id, const char* text)
    {
        QLineEdit* edit = EditWidget(dlg, id);
        // Clearing first makes the keystrokes replace the old content rather than insert at the
        // cursor.
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static void Click(CDialog& dlg, int id) { dynamic_cast<QAbstractButton*>(dlg.GetDlgItem(id)->GetWidget())->click(); }
    static bool Checked(CDialog& dlg, int id) { return static_cast<CButton*>(dlg.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
    static bool ReadOnly(CDialog& dlg, int id) { return EditWidget(dlg, id)->isReadOnly(); }
    static CScrollBar* Bar(CDialog& dlg, int id) { return static_cast<CScrollBar*>(dlg.GetDlgItem(id)); }
    static QScrollBar* BarWidget(CDialog& dlg, int id) { return dynamic_cast<QScrollBar*>(dlg.GetDlgItem(id)->GetWidget()); }
    static std::pair<int, int> Range(CDialog& dlg, int id)
    {
        int minPos = 0, maxPos = 0;
        Bar(dlg, id)->GetScrollRange(&minPos, &maxPos);
        return {minPos, maxPos};
    }

    std::vector<std::string> messages;
};
