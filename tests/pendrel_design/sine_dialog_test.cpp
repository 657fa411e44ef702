/*
 * Drives the sine-wave dialog through a modal run and checks what comes back to the view's six
 * values. RunSine loads the values, runs the dialog with a callback that types, moves bars and
 * clicks, and copies the values back only when the run ends with IDOK. Frequencies show both as
 * edit text and as scroll-bar positions counted in hundreds of hertz. Amplitudes go through combo
 * boxes with eleven fixed texts. The free functions that turn amplitudes and bar positions into
 * text, and text back into amplitudes, are tested directly at the end.
 */
#include <QListWidget>

#include "classicframe/pendrel/sine_dialog.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/pendrel_ids.h"
#include "support/dialog_fixture.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// The view's sine parameters with their start values.
struct SineParameters {
    double a1 = 0.6, f1 = 500.0, a2 = 0.5, f2 = 2500.0, a3 = 0.7, f3 = 4500.0;
};

class SineDialogTest : public DialogTest<PendrelResources> {
protected:
    // Returns false without touching view on any end other than IDOK, so a cancel or refused input
    // leaves the start values in place.
    bool RunSine(const std::function<void(CDialog2&)>& drive)
    {
        CDialog2 dlg;
        LoadSineDialog(dlg, view.a1, view.f1, view.a2, view.f2, view.a3, view.f3);
        if (RunModal(dlg, [&] { drive(dlg); }) != IDOK) return false;
        TakeSineDialog(dlg, view.a1, view.f1, view.a2, view.f2, view.a3, view.f3);
        return true;
    }

    // Holds what RunSine loads into the dialog and, on OK, takes back.
    SineParameters view;
};

TEST_F(SineDialogTest, OpensWithTheViewsDefaults)
{
    RunSine([](CDialog2& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "正弦波の設定");
        EXPECT_EQ(Text(dlg, IDC_A1), "0.6");
        EXPECT_EQ(Text(dlg, IDC_A2), "0.5");
        EXPECT_EQ(Text(dlg, IDC_A3), "0.7");
        EXPECT_EQ(Text(dlg, IDC_F1), "500");
        EXPECT_EQ(Text(dlg, IDC_F2), "2500");
        EXPECT_EQ(Text(dlg, IDC_F3), "4500");
        // A bar position is the frequency divided by 100: 500 Hz gives 5, 4500 Hz gives 45.
        EXPECT_EQ(dlg.m_pF1Bar->GetScrollPos(), 5);
        EXPECT_EQ(dlg.m_pF2Bar->GetScrollPos(), 25);
        EXPECT_EQ(dlg.m_pF3Bar->GetScrollPos(), 45);
        auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_A2));
        ASSERT_EQ(combo->GetCount(), 11);
        const char* items[] = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
        for (int i = 0; i < 11; ++i) {
            std::string item;
            combo->GetLBText(i, item);
            EXPECT_EQ(item, items[i]);
        }
        // The start amplitude 0.5 selects item 5 of the list.
        EXPECT_EQ(combo->GetCurSel(), 5);
        // Button 2 is IDCANCEL, which ends the run without taking values back.
        Click(dlg, 2);
    });
}

TEST_F(SineDialogTest, FrequencyBarsStepByOneHundredHertz)
{
    RunSine([](CDialog2& dlg) {
        // One single step is 100 Hz (500 to 600) and one page step is 1000 Hz (2500 to 1500); a
        // page step at position 150 adds nothing, so 15000 Hz is the top.
        BarWidget(dlg, IDC_F1_BAR)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(Text(dlg, IDC_F1), "600");
        BarWidget(dlg, IDC_F2_BAR)->triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(Text(dlg, IDC_F2), "1500");
        DragThumb(dlg, IDC_F3_BAR, 150);
        EXPECT_EQ(Text(dlg, IDC_F3), "15000");
        BarWidget(dlg, IDC_F3_BAR)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(Text(dlg, IDC_F3), "15000");
        DragThumb(dlg, IDC_F1_BAR, 0);
        EXPECT_EQ(Text(dlg, IDC_F1), "0");
        EXPECT_EQ(Text(dlg, IDC_F2), "1500");  // each bar writes only its own edit
        Click(dlg, 2);
    });
}

TEST_F(SineDialogTest, TypedFrequencyComesBackAndReopensAtTheTruncatedBarPosition)
{
    ASSERT_TRUE(RunSine([](CDialog2& dlg) {
        Type(dlg, IDC_F1, "1234.5");
        EXPECT_EQ(dlg.m_pF1Bar->GetScrollPos(), 5);  // typing does not move the bar
        Click(dlg, 1);
    }));
    EXPECT_EQ(view.f1, 1234.5);
    RunSine([](CDialog2& dlg) {
        EXPECT_EQ(Text(dlg, IDC_F1), "1234.5");
        // On reopening, 1234.5 / 100 truncates to bar 12; a single step then rewrites the edit
        // from the bar, 13 × 100 = 1300, and drops the typed fraction.
        EXPECT_EQ(dlg.m_pF1Bar->GetScrollPos(), 12);
        BarWidget(dlg, IDC_F1_BAR)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(Text(dlg, IDC_F1), "1300");
        Click(dlg, 2);
    });
}

TEST_F(SineDialogTest, FrequencyBeyondTheRangeShowsTheBarAtItsEnd)
{
    view.f2 = 40000.0;
    view.f3 = -10.0;
    RunSine([](CDialog2& dlg) {
        // Frequencies out of range pin the bar to 150 or 0, while the edit keeps the true value.
        EXPECT_EQ(dlg.m_pF2Bar->GetScrollPos(), 150);
        EXPECT_EQ(dlg.m_pF3Bar->GetScrollPos(), 0);
        EXPECT_EQ(Text(dlg, IDC_F2), "40000");
        Click(dlg, 2);
    });
}

TEST_F(SineDialogTest, AmplitudeTextsOutsideTheListLeaveTheViewUnchanged)
{
    // 0.995 has no list text, so the box opens empty; on OK, empty text and "0.55" (not a list
    // item) both leave their amplitudes unchanged.
    view.a1 = 0.995;
    ASSERT_TRUE(RunSine([](CDialog2& dlg) {
        EXPECT_EQ(dlg.m_a1, "");
        EXPECT_EQ(Text(dlg, IDC_A1), "");
        EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(IDC_A1))->GetCurSel(), CB_ERR);
        Type(dlg, IDC_A2, "0.55");
        Click(dlg, 1);
    }));
    EXPECT_EQ(view.a1, 0.995);
    EXPECT_EQ(view.a2, 0.5);
    EXPECT_EQ(view.a3, 0.7);
}

TEST_F(SineDialogTest, ChosenListItemsComeBack)
{
    ASSERT_TRUE(RunSine([](CDialog2& dlg) {
        // Picks item 10, "1.0", by a mouse click in the drop-down list rather than by typing.
        QListWidget* list = WidgetOf(dlg.GetDlgItem(IDC_A3))->findChild<QListWidget*>();
        QListWidgetItem* item = list->item(10);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        Type(dlg, IDC_A1, "0.0");
        Click(dlg, 1);
    }));
    EXPECT_EQ(view.a3, 1.0);
    EXPECT_EQ(view.a1, 0.0);
}

TEST_F(SineDialogTest, FrequencyThatIsNotANumberIsRefused)
{
    EXPECT_FALSE(RunSine([](CDialog2& dlg) {
        // "2k" is not a number: OK shows the message, focus goes back to the edit, the run does
        // not end with IDOK, and f2 stays 2500.
        Type(dlg, IDC_F2, "2k");
        Click(dlg, 1);
        EXPECT_EQ(WidgetOf(dlg)->focusWidget(), WidgetOf(dlg.GetDlgItem(IDC_F2)));
    }));
    EXPECT_EQ(messages, std::vector<std::string>{"数値を入力してください。"});
    EXPECT_EQ(view.f2, 2500.0);
}

TEST_F(SineDialogTest, CancelChangesNothing)
{
    EXPECT_FALSE(RunSine([](CDialog2& dlg) {
        Type(dlg, IDC_F1, "900");
        Type(dlg, IDC_A1, "0.1");
        Click(dlg, 2);
    }));
    EXPECT_EQ(view.f1, 500.0);
    EXPECT_EQ(view.a1, 0.6);
}

TEST(SineDialogTexts, AmplitudeThresholds)
{
    struct Case {
        double a;
        const char* text;
    };
    // Negative values show "0.0"; 0.0899 shows "0.0" while 0.09 shows "0.1"; 0.99, 0.995 and 1.5
    // show no text, which leaves the combo with no selection.
    const Case cases[] = {{-1.0, "0.0"}, {0.0, "0.0"},  {0.0899, "0.0"}, {0.09, "0.1"}, {0.5, "0.5"},
                          {0.59, "0.6"}, {0.6, "0.6"},  {0.7, "0.7"},    {0.98, "0.9"}, {0.99, ""},
                          {0.995, ""},   {1.0, "1.0"},  {1.5, ""}};
    for (const Case& c : cases) EXPECT_EQ(AmplitudeText(c.a), c.text) << c.a;
}

TEST(SineDialogTexts, ListTextsToAmplitudes)
{
    struct Case {
        const char* text;
        double a;
    };
    // Only the eleven exact list texts set the amplitude; any other text, even "1" or " 0.5",
    // leaves the prior 0.42.
    const Case cases[] = {{"0.0", 0.0}, {"0.3", 0.3}, {"0.9", 0.9}, {"1.0", 1.0},
                          {"0.55", 0.42}, {"", 0.42}, {"1", 0.42}, {" 0.5", 0.42}};
    for (const Case& c : cases) {
        double a = 0.42;
        AmplitudeFromText(c.text, a);
        EXPECT_EQ(a, c.a) << '"' << c.text << '"';
    }
    // A bar position becomes frequency text at 100 Hz per step, so 150 gives "15000".
    EXPECT_EQ(FrequencyText(150), "15000");
    EXPECT_EQ(FrequencyText(0), "0");
}

}  // namespace
