// The input dialog driven through its controls, run as the view's input
// command runs it.
#include "classicframe/yaltic/input_dialog.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/yaltic_ids.h"
#include "support/dialog_fixture.h"

namespace {

// The view's input state with its start values.
struct InputState {
    // 0, 1 and 2 stand for impulse, step and sine, matching the radio buttons in
    // OkTakesTheChoiceAndItsOutputGain.
    int inputType = 0;
    double sineFreq = 2000.0;
    int displayMode = 1;  // a frequency graph on show
    // 7.0 is neither of the values that OK writes (10 for impulse, 1 for step or sine), so the
    // tests can tell whether the field was written.
    double outputScale = 7.0;
};

// Runs the input dialog from the classic resources against a plain InputState instead of a real
// view.
class InputDialogTest : public DialogTest<YalticResources> {
protected:
    // Runs the dialog as the view does; true on OK.
    bool RunInput(const std::function<void(CDialog1&)>& drive, bool* leftOpen = nullptr)
    {
        CDialog1 dlg;
        // Loading reads only the input type and the sine frequency. Taking writes all four fields,
        // display mode and output scale included.
        LoadInputDialog(dlg, view.inputType, view.sineFreq);
        // The drive callback runs inside the modal loop. Any ending other than IDOK returns false
        // before TakeInputDialog, so the view is left untouched. leftOpen reports whether OK was
        // refused.
        if (RunModal(dlg, [&] { drive(dlg); }, leftOpen) != IDOK) return false;
        TakeInputDialog(dlg, view.inputType, view.sineFreq, view.displayMode, view.outputScale);
        return true;
    }

    InputState view;
};

TEST_F(InputDialogTest, OpensWithTheViewsStartValues)
{
    RunInput([](CDialog1& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "正弦波の周波数の入力");
        EXPECT_TRUE(Checked(dlg, IDC_IMPULSE));
        EXPECT_FALSE(Checked(dlg, IDC_STEP));
        EXPECT_FALSE(Checked(dlg, IDC_SINE));
        EXPECT_EQ(Text(dlg, IDC_FREQ), "2000");
        EXPECT_TRUE(ReadOnly(dlg, IDC_FREQ));
        EXPECT_EQ(dlg.m_pFreqBar, Bar(dlg, IDC_FREQ_BAR));
        // The bar counts in 100 Hz steps: 2000 Hz sits at position 20.
        EXPECT_EQ(dlg.m_pFreqBar->GetScrollPos(), 20);
        // Positions 0 to 150 cover 0 to 15000 Hz.
        EXPECT_EQ(Range(dlg, IDC_FREQ_BAR), std::make_pair(0, 150));
        EXPECT_EQ(Text(dlg, IDC_IMPULSE), "単位ｲﾝﾊﾟﾙｽ");
        EXPECT_EQ(Text(dlg, IDC_STEP), "単位ｽﾃｯﾌﾟ");
        EXPECT_EQ(Text(dlg, IDC_SINE), "正弦波");
        // Control 2 is the Cancel button, and control 1, used later, is OK.
        EXPECT_EQ(Text(dlg, 2), "ｷｬﾝｾﾙ");
        Click(dlg, 2);
    });
}

TEST_F(InputDialogTest, InitialBarPositionIsTruncatedFromADoubleQuotient)
{
    struct Case {
        double sineFreq;
        int bar;
        const char* nextStep;  // text of one right-arrow click
    };
    // For 5500, 7900, 9700, 11000 and 12300 the position is one less than the frequency over 100,
    // yet one right step shows that same frequency again. For 5600 the position is exact, so one
    // step gives 5700. 40000 is clamped to 150, where a right step leaves the text as it is
    // (nullptr). -500 is clamped to 0, and one step gives 100.
    const Case cases[] = {
        {5500.0, 54, "5500"}, {7900.0, 78, "7900"}, {9700.0, 96, "9700"},
        {11000.0, 109, "11000"}, {12300.0, 122, "12300"},
        {5600.0, 56, "5700"}, {40000.0, 150, nullptr}, {-500.0, 0, "100"},
    };
    for (const Case& c : cases) {
        view = InputState{};
        view.inputType = 2;
        view.sineFreq = c.sineFreq;
        RunInput([&](CDialog1& dlg) {
            EXPECT_EQ(dlg.m_pFreqBar->GetScrollPos(), c.bar) << c.sineFreq;
            // The edit shows the integer part of the view's frequency, not the bar's value.
            EXPECT_EQ(Text(dlg, IDC_FREQ), std::to_string(static_cast<int>(c.sineFreq)));
            // A sine input makes the frequency edit writable from the start.
            EXPECT_FALSE(ReadOnly(dlg, IDC_FREQ));
            BarWidget(dlg, IDC_FREQ_BAR)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            EXPECT_EQ(Text(dlg, IDC_FREQ), c.nextStep ? c.nextStep : std::to_string(static_cast<int>(c.sineFreq)))
                << c.sineFreq;
            Click(dlg, 2);
        });
    }
}

TEST_F(InputDialogTest, RadioButtonsSwitchTheEditsReadOnlyState)
{
    RunInput([](CDialog1& dlg) {
        Click(dlg, IDC_SINE);
        EXPECT_FALSE(ReadOnly(dlg, IDC_FREQ));
        Click(dlg, IDC_STEP);
        EXPECT_TRUE(ReadOnly(dlg, IDC_FREQ));
        Click(dlg, IDC_SINE);
        EXPECT_FALSE(ReadOnly(dlg, IDC_FREQ));
        Click(dlg, IDC_IMPULSE);
        EXPECT_TRUE(ReadOnly(dlg, IDC_FREQ));
        // Switching between the radio buttons changes only the read-only state. The text keeps the
        // start frequency.
        EXPECT_EQ(Text(dlg, IDC_FREQ), "2000");
        Click(dlg, 2);
    });
}

TEST_F(InputDialogTest, FrequencyBarSteps)
{
    RunInput([](CDialog1& dlg) {
        QScrollBar* bar = BarWidget(dlg, IDC_FREQ_BAR);
        // The bar rewrites the edit also while it is read-only.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(Text(dlg, IDC_FREQ), "2100");
        // A page step moves the bar by 10 positions: from 21 down to 11, which shows 1100.
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(Text(dlg, IDC_FREQ), "1100");

        dlg.m_pFreqBar->SetScrollPos(145);
        // 145 plus a page of 10 is clamped to the top position 150, which shows 15000.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(Text(dlg, IDC_FREQ), "15000");
        EXPECT_EQ(dlg.m_pFreqBar->GetScrollPos(), 150);

        dlg.m_pFreqBar->SetScrollPos(0);
        SetText(dlg, IDC_FREQ, "untouched");
        // At position 0 a step down cannot move the bar, and the edit is not rewritten. The
        // handler writes the edit only when the position changes.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(Text(dlg, IDC_FREQ), "untouched");
        EXPECT_EQ(dlg.m_pFreqBar->GetScrollPos(), 0);
        Click(dlg, 2);
    });
}

TEST_F(InputDialogTest, ThumbTrackingRewritesAtEveryMoveAndReleaseDoesNothingMore)
{
    RunInput([](CDialog1& dlg) {
        QScrollBar* bar = BarWidget(dlg, IDC_FREQ_BAR);
        // Holding the slider down makes each position change a thumb-tracking move. Every move
        // writes position times 100 into the edit.
        bar->setSliderDown(true);
        for (int p : {30, 47, 121}) {
            bar->setSliderPosition(p);
            EXPECT_EQ(Text(dlg, IDC_FREQ), std::to_string(p * 100));
            EXPECT_EQ(dlg.m_pFreqBar->GetScrollPos(), p);
        }
        SetText(dlg, IDC_FREQ, "typed");
        // Releasing the thumb at an unchanged position must not rewrite the edit, so the typed
        // text survives.
        bar->setSliderDown(false);
        EXPECT_EQ(Text(dlg, IDC_FREQ), "typed");
        EXPECT_EQ(dlg.m_pFreqBar->GetScrollPos(), 121);
        Click(dlg, 2);
    });
}

// Impulse sets the output scale to 10, step and sine set it to 1. With any of the three chosen, OK
// switches display mode to 0. The typed frequency is kept only when the sine is the final choice.
TEST_F(InputDialogTest, OkTakesTheChoiceAndItsOutputGain)
{
    struct Case {
        int button;
        const char* typed;  // into the frequency edit while the sine is chosen
        int inputType;
        double sineFreq, outputScale;
    };
    const Case cases[] = {
        {IDC_IMPULSE, "3000", 0, 2000.0, 10.0},  // the typed frequency is dropped
        {IDC_STEP, "3000", 1, 2000.0, 1.0},
        {IDC_SINE, "3000", 2, 3000.0, 1.0},
        {IDC_SINE, "40000", 2, 40000.0, 1.0},    // beyond the bar: used as typed
        {IDC_SINE, "-250", 2, -250.0, 1.0},
    };
    for (const Case& c : cases) {
        view = InputState{};
        // The sine is clicked first so that the edit is writable for typing. The case's button is
        // then clicked before OK.
        ASSERT_TRUE(RunInput([&](CDialog1& dlg) {
            Click(dlg, IDC_SINE);
            Type(dlg, IDC_FREQ, c.typed);
            Click(dlg, c.button);
            Click(dlg, 1);
        })) << c.typed;
        EXPECT_EQ(view.inputType, c.inputType);
        EXPECT_EQ(view.sineFreq, c.sineFreq);
        EXPECT_EQ(view.outputScale, c.outputScale);
        EXPECT_EQ(view.displayMode, 0);
    }
    // None of these entries raises a message box, not even 40000 or -250.
    EXPECT_TRUE(messages.empty());
}

TEST_F(InputDialogTest, SteppedFrequencyIsDroppedWithTheStep)
{
    ASSERT_TRUE(RunInput([](CDialog1& dlg) {
        // The page step writes 3000 into the read-only edit, but choosing the step input then
        // drops that frequency on OK.
        BarWidget(dlg, IDC_FREQ_BAR)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(Text(dlg, IDC_FREQ), "3000");
        Click(dlg, IDC_STEP);
        Click(dlg, 1);
    }));
    EXPECT_EQ(view.inputType, 1);
    EXPECT_EQ(view.sineFreq, 2000.0);
}

TEST_F(InputDialogTest, CancelKeepsTheView)
{
    // Cancel returns false, so all four fields keep their start values, the 7.0 marker among them.
    EXPECT_FALSE(RunInput([](CDialog1& dlg) {
        Click(dlg, IDC_SINE);
        Type(dlg, IDC_FREQ, "5000");
        Click(dlg, 2);
    }));
    EXPECT_EQ(view.inputType, 0);
    EXPECT_EQ(view.sineFreq, 2000.0);
    EXPECT_EQ(view.displayMode, 1);
    EXPECT_EQ(view.outputScale, 7.0);
}

TEST_F(InputDialogTest, FrequencyThatIsNoIntegerKeepsTheDialogOpen)
{
    // A decimal, an empty edit, letters, and a number too large for a 32-bit int are each refused
    // the same way.
    for (const char* typed : {"2000.5", "", "abc", "99999999999"}) {
        messages.clear();
        bool leftOpen = false;
        EXPECT_FALSE(RunInput(
            [&](CDialog1& dlg) {
                Click(dlg, IDC_SINE);
                Type(dlg, IDC_FREQ, typed);
                Click(dlg, 1);
            },
            &leftOpen))
            << typed;
        // OK was refused, so the dialog did not end with IDOK and RunInput returned false without
        // taking anything.
        EXPECT_TRUE(leftOpen) << typed;
        EXPECT_EQ(messages, std::vector<std::string>{"整数を入力してください。"}) << typed;
        EXPECT_EQ(view.sineFreq, 2000.0);
    }
}

TEST_F(InputDialogTest, ViewInputOutsideTheGroupChecksNoButton)
{
    // 5 lies outside the three radio choices.
    view.inputType = 5;
    ASSERT_TRUE(RunInput([](CDialog1& dlg) {
        for (int id : {IDC_IMPULSE, IDC_STEP, IDC_SINE}) EXPECT_FALSE(Checked(dlg, id)) << id;
        EXPECT_FALSE(ReadOnly(dlg, IDC_FREQ));  // the template's state
        Click(dlg, 1);
    }));
    // With no radio button checked, OK leaves both the input type and the display mode as they
    // were.
    EXPECT_EQ(view.inputType, 5);
    EXPECT_EQ(view.displayMode, 1) << "no choice, no switch to the time response";
}

TEST(InputDialogTexts, FrequencyText)
{
    // The text is the bar position times 100.
    EXPECT_EQ(SineFrequencyText(0), "0");
    EXPECT_EQ(SineFrequencyText(20), "2000");
    EXPECT_EQ(SineFrequencyText(150), "15000");
}

}  // namespace
