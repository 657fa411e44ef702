/*
 * Gives dialog tests a fixture that installs a program's resources for each test and collects
 * every data-exchange message in `messages`, plus static helpers that act on a dialog's controls
 * by id. Each helper looks the control up with GetDlgItem, then works either through the
 * class-library wrapper (text, check state, scroll position and range) or through the Qt widget
 * behind it (typing, clicking, dragging, picking a row). TearDown removes the hook and the
 * resources that SetUp installed, so neither carries over into the next test.
 */
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "classlib/dialogs/cdialog.h"
#include "classlib/dialogs/ddx.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd_internal.h"
#include "classlib_dialogs/run_modal.h"

// A program's resources installed, exchange messages recorded, and what a
// user does with a dialog's controls.
template <const ResourceSet& (*Resources)()>
class DialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        AfxSetResourceSet(&Resources());
        // The hook captures this fixture, so TearDown must clear it before the fixture is
        // destroyed.
        AfxSetDataExchangeMessageHook([this](const std::string& m) { messages.push_back(m); });
    }
    void TearDown() override
    {
        AfxSetDataExchangeMessageHook(nullptr);
        AfxSetResourceSet(nullptr);
    }

    static std::string Text(CDialog& dlg, int id) { return dlg.GetDlgItem(id)->GetWindowText(); }
    static void SetText(CDialog& dlg, int id, const std::string& text) { dlg.GetDlgItem(id)->SetWindowText(text); }
    // The edit line of an edit control, or of a combo box.
    static QLineEdit* EditWidget(CDialog& dlg, int id)
    {
        QWidget* widget = WidgetOf(dlg.GetDlgItem(id));
        auto* edit = dynamic_cast<QLineEdit*>(widget);
        // A combo box is not itself a QLineEdit, so its edit line is searched for among the
        // widget's children.
        return edit ? edit : widget->findChild<QLineEdit*>();
    }
    static void Type(CDialog& dlg, int id, const char* text)
    {
        QLineEdit* edit = EditWidget(dlg, id);
        // Clearing first makes the typed text replace whatever the control showed, rather than
        // being appended to it.
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static void Click(CDialog& dlg, int id) { dynamic_cast<QAbstractButton*>(WidgetOf(dlg.GetDlgItem(id)))->click(); }
    static bool Checked(CDialog& dlg, int id) { return static_cast<CButton*>(dlg.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
    static bool ReadOnly(CDialog& dlg, int id) { return EditWidget(dlg, id)->isReadOnly(); }
    static CScrollBar* Bar(CDialog& dlg, int id) { return static_cast<CScrollBar*>(dlg.GetDlgItem(id)); }
    static QScrollBar* BarWidget(CDialog& dlg, int id) { return dynamic_cast<QScrollBar*>(WidgetOf(dlg.GetDlgItem(id))); }
    static std::pair<int, int> Range(CDialog& dlg, int id)
    {
        int minPos = 0, maxPos = 0;
        Bar(dlg, id)->GetScrollRange(&minPos, &maxPos);
        return {minPos, maxPos};
    }
    static void DragThumb(CDialog& dlg, int id, int position)
    {
        QScrollBar* bar = BarWidget(dlg, id);
        // Holding the slider down while moving it, then releasing it, makes Qt report a thumb drag
        // with sliderMoved and sliderReleased instead of a plain value change.
        bar->setSliderDown(true);
        bar->setSliderPosition(position);
        bar->setSliderDown(false);
    }
    // Clicks the item at `row` of a list box, or of a combo box's list.
    static void Pick(CDialog& dlg, int id, int row)
    {
        QWidget* widget = WidgetOf(dlg.GetDlgItem(id));
        auto* list = dynamic_cast<QListWidget*>(widget);
        if (!list) list = widget->findChild<QListWidget*>();
        // The click lands at the centre of the row's rectangle inside the list's viewport.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    std::vector<std::string> messages;
};
