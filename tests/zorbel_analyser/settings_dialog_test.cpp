/*
 * Tests the zorbel settings dialog outside the running program. A struct with the view's start
 * values fills the dialog, a driver function works it while it runs modally, and the values are
 * read back only when it ends with OK. The text helpers are also tested directly: they turn
 * amplitudes, resolutions and frequencies into list or edit texts and back. Those tests cover the
 * amplitude thresholds, texts that match no list entry, and the tenth-of-a-hertz mapping of the
 * frequency bars.
 */
#include <functional>
#include <string>

#include "classicframe/zorbel/settings_dialog.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/zorbel_ids.h"
#include "support/dialog_fixture.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// The view's signal parameters with their start values.
struct SignalParameters {
    // The dialog-opening test expects exactly these values in the controls.
    double A0 = 0.0, A1 = 0.5, f1 = 53.0, A2 = 1.0, f2 = 79.0;
    int N = 64;
};

// List order pairs index i with N = 512 >> i. Entries 1 to 4 use full-width digits, so a match
// needs these exact bytes.
const char* const kResolutions[9] = {
    "0.5 Hz (N=512)", "１ Hz (N=256)", "２ Hz (N=128)", "４ Hz (N=64)", "８ Hz (N=32)",
    "16 Hz (N=16)",   "32 Hz (N=8)",   "64 Hz (N=4)",   "128 Hz (N=2)",
};

class SettingsDialogTest : public DialogTest<ZorbelResources> {
protected:
    // Runs the dialog as the view's settings command does; true on OK.
    bool RunSettings(const std::function<void(CDialog1&)>& drive)
    {
        CDialog1 dlg;
        LoadSettingsDialog(dlg, view.A0, view.A1, view.f1, view.A2, view.f2, view.N);
        // Loading happens before the run, but taking happens only on IDOK. A cancelled or refused
        // dialog leaves `view` untouched.
        if (RunModal(dlg, [&] { drive(dlg); }) != IDOK) return false;
        TakeSettingsDialog(dlg, view.A0, view.A1, view.f1, view.A2, view.f2, view.N);
        return true;
    }

    static CListBox* Resolutions(CDialog& dlg) { return static_cast<CListBox*>(dlg.GetDlgItem(IDC_RESOLUTION)); }

    SignalParameters view;
};

TEST_F(SettingsDialogTest, OpensWithTheViewsStartValues)
{
    RunSettings([](CDialog1& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "離散時間信号と周波数分解能の設定");
        EXPECT_EQ(Text(dlg, IDC_A0), "0.0");
        EXPECT_EQ(Text(dlg, IDC_A1), "0.5");
        EXPECT_EQ(Text(dlg, IDC_A2), "1.0");
        EXPECT_EQ(Text(dlg, IDC_F1), "53");
        EXPECT_EQ(Text(dlg, IDC_F2), "79");
        EXPECT_EQ(dlg.m_pF1Bar, dlg.GetDlgItem(IDC_F1_BAR));
        EXPECT_EQ(dlg.m_pF2Bar, dlg.GetDlgItem(IDC_F2_BAR));
        // Bar positions are tenths of a hertz: 53.0 Hz is 530, and the range 0..1280 spans 0 to
        // 128 Hz.
        EXPECT_EQ(dlg.m_pF1Bar->GetScrollPos(), 530);
        EXPECT_EQ(dlg.m_pF2Bar->GetScrollPos(), 790);
        int minPos = -1, maxPos = -1;
        dlg.m_pF2Bar->GetScrollRange(&minPos, &maxPos);
        EXPECT_EQ(minPos, 0);
        EXPECT_EQ(maxPos, 1280);

        // The resolutions in table order, finest first, the view's N selected.
        CListBox* list = Resolutions(dlg);
        ASSERT_EQ(list->GetCount(), 9);
        for (int i = 0; i < 9; i++) {
            std::string text;
            list->GetText(i, text);
            EXPECT_EQ(text, kResolutions[i]) << i;
        }
        // N = 64 selects row 3, "４ Hz (N=64)".
        EXPECT_EQ(list->GetCurSel(), 3);

        auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_A1));
        const char* items[] = {"0.0", "0.0025", "0.01", "0.1", "0.25", "0.5", "1.0"};
        ASSERT_EQ(combo->GetCount(), 7);
        for (int i = 0; i < 7; i++) {
            std::string item;
            combo->GetLBText(i, item);
            EXPECT_EQ(item, items[i]);
        }
        // Amplitude 0.5 selects item 5 of the seven.
        EXPECT_EQ(combo->GetCurSel(), 5);
        // Id 2 carries the cancel text; the tests use id 1 for OK.
        EXPECT_EQ(Text(dlg, 2), "ｷｬﾝｾﾙ");
        Click(dlg, 2);
    });
}

TEST_F(SettingsDialogTest, FrequencyBarsStepByATenthOfAHertz)
{
    RunSettings([](CDialog1& dlg) {
        QScrollBar* bar = BarWidget(dlg, IDC_F1_BAR);
        // A single step adds 1 to the position, which is 0.1 Hz. A page step adds 10, so 53.1
        // becomes 54.1.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(dlg.m_pF1Bar->GetScrollPos(), 531);
        EXPECT_EQ(Text(dlg, IDC_F1), "53.1");
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(Text(dlg, IDC_F1), "54.1");
        DragThumb(dlg, IDC_F1_BAR, 0);
        EXPECT_EQ(Text(dlg, IDC_F1), "0.0");
        DragThumb(dlg, IDC_F1_BAR, 1280);
        EXPECT_EQ(Text(dlg, IDC_F1), "128.0");
        // At the right end a click changes nothing and rewrites nothing.
        dlg.GetDlgItem(IDC_F1)->SetWindowText("typed");
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(Text(dlg, IDC_F1), "typed");

        BarWidget(dlg, IDC_F2_BAR)->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(Text(dlg, IDC_F2), "78.9");
        EXPECT_EQ(Text(dlg, IDC_F1), "typed");  // each bar writes only its own edit
        Click(dlg, 2);
    });
}

TEST_F(SettingsDialogTest, TypedFrequencyComesBackAsAFloatAndReopensTruncated)
{
    ASSERT_TRUE(RunSettings([](CDialog1& dlg) {
        Type(dlg, IDC_F1, "53.3");
        EXPECT_EQ(dlg.m_pF1Bar->GetScrollPos(), 530);  // typing does not move the bar
        Type(dlg, IDC_F2, "3e38");
        Click(dlg, 1);
    }));
    // The typed 53.3 comes back as the float nearest 53.3, widened to double.
    EXPECT_EQ(view.f1, 53.29999923706055);
    // 3e38 still fits in a float, so it is taken rather than refused.
    EXPECT_EQ(view.f2, static_cast<double>(3e38f));
    RunSettings([](CDialog1& dlg) {
        EXPECT_EQ(Text(dlg, IDC_F1), "53.3");
        // The float 53.29999923... shows as "53.3", but times ten it is 532.9999..., which
        // truncates to 532, not 533.
        EXPECT_EQ(dlg.m_pF1Bar->GetScrollPos(), 532);
        EXPECT_EQ(Text(dlg, IDC_F2), "3e+38");
        EXPECT_EQ(dlg.m_pF2Bar->GetScrollPos(), 1280);  // far beyond the range: shown at the right end
        Click(dlg, 2);
    });
}

TEST_F(SettingsDialogTest, ChosenResolutionAndAmplitudesComeBack)
{
    ASSERT_TRUE(RunSettings([](CDialog1& dlg) {
        Pick(dlg, IDC_RESOLUTION, 6);  // "32 Hz (N=8)"
        Pick(dlg, IDC_A0, 1);          // "0.0025"
        Pick(dlg, IDC_A2, 4);          // "0.25"
        Click(dlg, 1);
    }));
    EXPECT_EQ(view.N, 8);
    EXPECT_EQ(view.A0, 0.0025);
    // Untouched controls bring their start values back unchanged.
    EXPECT_EQ(view.A1, 0.5);
    EXPECT_EQ(view.A2, 0.25);
    EXPECT_EQ(view.f1, 53.0);
}

TEST_F(SettingsDialogTest, TextsOutsideTheListsLeaveTheViewUnchanged)
{
    view.A1 = 1.5;  // no text: the combo opens empty
    view.N = 1000;  // no resolution text: nothing selected
    ASSERT_TRUE(RunSettings([](CDialog1& dlg) {
        EXPECT_EQ(dlg.m_A1, "");
        EXPECT_EQ(Text(dlg, IDC_A1), "");
        EXPECT_EQ(Resolutions(dlg)->GetCurSel(), LB_ERR);
        // 0.3 is not one of the amplitude list texts. OK still accepts the dialog, but A2 keeps
        // 1.0.
        Type(dlg, IDC_A2, "0.3");
        Click(dlg, 1);
    }));
    EXPECT_EQ(view.A1, 1.5);
    EXPECT_EQ(view.A2, 1.0);
    EXPECT_EQ(view.N, 1000);
}

TEST_F(SettingsDialogTest, FrequencyThatIsNotANumberIsRefused)
{
    EXPECT_FALSE(RunSettings([](CDialog1& dlg) {
        // "79Hz" is not a number, so OK is refused. One message reaches the hook and focus goes
        // back to the F2 edit.
        Type(dlg, IDC_F2, "79Hz");
        Click(dlg, 1);
        EXPECT_EQ(WidgetOf(dlg)->focusWidget(), WidgetOf(dlg.GetDlgItem(IDC_F2)));
    }));
    EXPECT_EQ(messages, std::vector<std::string>{"数値を入力してください。"});
    EXPECT_EQ(view.f2, 79.0);
}

TEST_F(SettingsDialogTest, CancelChangesNothing)
{
    EXPECT_FALSE(RunSettings([](CDialog1& dlg) {
        Type(dlg, IDC_F1, "12");
        // Every kind of control is changed here, and cancel discards all of it.
        Pick(dlg, IDC_RESOLUTION, 0);
        Pick(dlg, IDC_A0, 6);
        Click(dlg, 2);
    }));
    EXPECT_EQ(view.f1, 53.0);
    EXPECT_EQ(view.N, 64);
    EXPECT_EQ(view.A0, 0.0);
}

TEST(SettingsDialogTexts, AmplitudeThresholds)
{
    struct Case {
        double a;
        const char* text;
    };
    // Values map to list texts by thresholds, not by nearest value. 0.248 still gives "0.1" and
    // 0.999 gives "0.5", while 0.249 and 1.0 move up a step. Negatives give "0.0", and anything
    // above 1.0 gives no text.
    const Case cases[] = {{-1.0, "0.0"},  {0.0, "0.0"},   {0.00248, "0.0"},  {0.00249, "0.0025"},
                          {0.0025, "0.0025"}, {0.009, "0.01"}, {0.01, "0.01"}, {0.09, "0.1"},
                          {0.248, "0.1"}, {0.249, "0.25"}, {0.3, "0.25"},    {0.49, "0.5"},
                          {0.999, "0.5"}, {1.0, "1.0"},    {1.0000001, ""},   {3.0, ""}};
    for (const Case& c : cases) EXPECT_EQ(AmplitudeText(c.a), c.text) << c.a;
}

TEST(SettingsDialogTexts, ListTextsToValues)
{
    struct AmplitudeCase {
        const char* text;
        double a;
    };
    const AmplitudeCase amplitudes[] = {{"0.0", 0.0},   {"0.0025", 0.0025}, {"0.01", 0.01}, {"0.1", 0.1},
                                        {"0.25", 0.25}, {"0.5", 0.5},       {"1.0", 1.0},   {"0.3", 0.42},
                                        {"", 0.42},     {"1", 0.42},        {"0.50", 0.42}};
    for (const AmplitudeCase& c : amplitudes) {
        // a starts at 0.42, so a text that matches no entry shows up as an unchanged value. Only
        // exact list texts convert; "1" and "0.50" do not.
        double a = 0.42;
        AmplitudeFromText(c.text, a);
        EXPECT_EQ(a, c.a) << '"' << c.text << '"';
    }

    const int sizes[9] = {512, 256, 128, 64, 32, 16, 8, 4, 2};
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(ResolutionText(sizes[i]), kResolutions[i]);
        int N = 0;
        PointCountFromText(kResolutions[i], N);
        EXPECT_EQ(N, sizes[i]);
    }
    // Near misses leave N unchanged: an empty text, a half-width 4 where the list has a full-width
    // digit, a missing N part, and a trailing space.
    for (const char* other : {"", "4 Hz (N=64)", "0.5 Hz", "１ Hz (N=256) "}) {
        int N = 64;
        PointCountFromText(other, N);
        EXPECT_EQ(N, 64) << '"' << other << '"';
    }
    // 1 and 1024, just outside the list's sizes, have no resolution text.
    EXPECT_EQ(ResolutionText(1), "");
    EXPECT_EQ(ResolutionText(1024), "");
}

TEST(SettingsDialogTexts, FrequencyBarPositionsAndTexts)
{
    struct Case {
        float f;
        int position;
    };
    // The position is the frequency times ten, truncated, so 53.3f gives 532. Nothing is clamped
    // here: 200 Hz gives 2000, past the bar's 1280.
    const Case cases[] = {{53.0f, 530}, {79.0f, 790}, {53.3f, 532}, {0.0f, 0}, {128.0f, 1280}, {200.0f, 2000}};
    for (const Case& c : cases) EXPECT_EQ(FrequencyBarPosition(c.f), c.position) << c.f;
    // FrequencyText divides a position by ten and shows one decimal, so 5 gives "0.5" and 1280
    // gives "128.0".
    EXPECT_EQ(FrequencyText(531), "53.1");
    EXPECT_EQ(FrequencyText(0), "0.0");
    EXPECT_EQ(FrequencyText(1280), "128.0");
    EXPECT_EQ(FrequencyText(5), "0.5");
}

}  // namespace
