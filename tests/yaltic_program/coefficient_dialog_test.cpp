// The coefficient dialog driven through its controls, run as the view's
// design command runs it.
#include "classicframe/yaltic/coefficient_dialog.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/yaltic_ids.h"
#include "support/dialog_fixture.h"

namespace {

// The view's coefficients with their start values.
struct Coefficients {
    // b[0] has no field in the dialog, and the OK test checks that it stays 0.0.
    double a[3] = {0.049283, 0.098566, 0.049283};
    double b[3] = {0.0, 1.2813, -0.47844};
};

// Each coefficient's edit and bar.
struct Field {
    const char* name;
    int edit, bar;
    // Dialog member that must hold the same wrapper that GetDlgItem returns for the bar.
    CScrollBar* CDialog2::*member;
};
// The order b1, b2, a0, a1, a2 matches the rows of the expected tables below, which index kFields
// by position.
const Field kFields[] = {
    {"b1", IDC_B1, IDC_B1_BAR, &CDialog2::m_pB1Bar}, {"b2", IDC_B2, IDC_B2_BAR, &CDialog2::m_pB2Bar},
    {"a0", IDC_A0, IDC_A0_BAR, &CDialog2::m_pA0Bar}, {"a1", IDC_A1, IDC_A1_BAR, &CDialog2::m_pA1Bar},
    {"a2", IDC_A2, IDC_A2_BAR, &CDialog2::m_pA2Bar},
};

class CoefficientDialogTest : public DialogTest<YalticResources> {
protected:
    // Loads the view's values into the dialog and runs it modally with `drive` acting on the open
    // dialog; the values are copied back only when the result is IDOK. `leftOpen` is handed on to
    // RunModal.
    bool RunCoefficients(const std::function<void(CDialog2&)>& drive, bool* leftOpen = nullptr)
    {
        CDialog2 dlg;
        LoadCoefficientDialog(dlg, view.a, view.b);
        if (RunModal(dlg, [&] { drive(dlg); }, leftOpen) != IDOK) return false;
        TakeCoefficientDialog(dlg, view.a, view.b);
        return true;
    }

    Coefficients view;
};

TEST_F(CoefficientDialogTest, OpensWithTheViewsStartValues)
{
    struct Expected {
        const char* text;
        int bar;
        std::pair<int, int> range;
    };
    // A bar shows the value times 1000, truncated: 1.2813 gives 1281 and -0.47844 gives -478. b2's
    // range is half as wide as the others'.
    const Expected expected[] = {
        {"1.2813", 1281, {-2000, 2000}}, {"-0.47844", -478, {-1000, 1000}}, {"0.049283", 49, {-2000, 2000}},
        {"0.098566", 98, {-2000, 2000}}, {"0.049283", 49, {-2000, 2000}},
    };
    RunCoefficients([&](CDialog2& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "IIR ﾃﾞｨｼﾞﾀﾙﾌｨﾙﾀの乗算係数の設定");
        for (int i = 0; i < 5; i++) {
            const Field& f = kFields[i];
            EXPECT_EQ(Text(dlg, f.edit), expected[i].text) << f.name;
            EXPECT_EQ(dlg.*f.member, Bar(dlg, f.bar)) << f.name;
            EXPECT_EQ(Bar(dlg, f.bar)->GetScrollPos(), expected[i].bar) << f.name;
            EXPECT_EQ(Range(dlg, f.bar), expected[i].range) << f.name;
            EXPECT_FALSE(ReadOnly(dlg, f.edit)) << f.name;
        }
        // Id 2 is the template's second push button, so the run does not return IDOK and the view
        // is not written.
        Click(dlg, 2);
    });
}

TEST_F(CoefficientDialogTest, InitialBarPositionsTruncateTowardZero)
{
    struct Case {
        double value;
        int bar;   // b1, a0, a1, a2
        int b2Bar;
    };
    // Values scale by 1000 and truncate; a value beyond a bar's range takes the nearer end, ±2000,
    // or ±1000 for b2, so 5.0 gives 2000 and 1000.
    const Case cases[] = {
        {1.001, 1000, 1000},     // 1.001 / 2.0 * 2000.0 lies just below 1001
        {-1.023, -1022, -1000},  // b2 beyond its range: at the nearer end
        {0.5, 500, 500},
        {5.0, 2000, 1000},
        {-1e300, -2000, -1000},  // beyond int: still the nearer end
    };
    for (const Case& c : cases) {
        view.a[0] = view.a[1] = view.a[2] = view.b[1] = view.b[2] = c.value;
        RunCoefficients([&](CDialog2& dlg) {
            for (const Field& f : kFields) {
                const int expected = f.edit == IDC_B2 ? c.b2Bar : c.bar;
                EXPECT_EQ(Bar(dlg, f.bar)->GetScrollPos(), expected) << f.name << " " << c.value;
            }
            Click(dlg, 2);
        });
    }
}

TEST_F(CoefficientDialogTest, EachBarWritesItsOwnEdit)
{
    struct Step {
        int field;  // index into kFields
        QAbstractSlider::SliderAction action;
        const char* text;
    };
    const Step steps[] = {
        {0, QAbstractSlider::SliderSingleStepAdd, "1.282"},
        {1, QAbstractSlider::SliderSingleStepSub, "-0.479"},
        {2, QAbstractSlider::SliderPageStepAdd, "0.059"},
        {3, QAbstractSlider::SliderPageStepSub, "0.088"},
        {4, QAbstractSlider::SliderSingleStepSub, "0.048"},
    };
    RunCoefficients([&](CDialog2& dlg) {
        for (const Step& s : steps) {
            // Every edit is reset to "-", so a bar that wrote into another field's edit would show
            // up there.
            for (const Field& f : kFields) SetText(dlg, f.edit, "-");
            // A single step moves by 1 and a page step by 10, and the edit shows position/1000
            // with three decimals: a0's 49 plus 10 is 59, which reads "0.059".
            BarWidget(dlg, kFields[s.field].bar)->triggerAction(s.action);
            for (const Field& f : kFields) {
                EXPECT_EQ(Text(dlg, f.edit), &f == &kFields[s.field] ? s.text : "-") << f.name;
            }
        }
        Click(dlg, 2);
    });
}

TEST_F(CoefficientDialogTest, BarsStopAtTheirEnds)
{
    RunCoefficients([](CDialog2& dlg) {
        QScrollBar* b2 = BarWidget(dlg, IDC_B2_BAR);
        b2->setSliderDown(true);
        b2->setSliderPosition(-1000);
        b2->setSliderDown(false);
        EXPECT_EQ(Text(dlg, IDC_B2), "-1.000");
        // A page step at the lower end does not move the bar, so no text is written and the marker
        // stays.
        SetText(dlg, IDC_B2, "kept");
        b2->triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(Text(dlg, IDC_B2), "kept");

        // This places b1's bar 5 below its end; the page step of 10 then stops at 2000.
        dlg.m_pB1Bar->SetScrollPos(1995);
        BarWidget(dlg, IDC_B1_BAR)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(Text(dlg, IDC_B1), "2.000");
        Click(dlg, 2);
    });
}

TEST_F(CoefficientDialogTest, OkTakesTypedValuesUnlimitedAndCancelKeepsTheView)
{
    // Typed values are stored as typed: 5 lies beyond b1's bar range and is still stored as 5.0.
    // a1 takes the bar's text "0.099", not its start value 0.098566.
    ASSERT_TRUE(RunCoefficients([](CDialog2& dlg) {
        Type(dlg, IDC_B1, "5");
        Type(dlg, IDC_B2, "-0.4");
        Type(dlg, IDC_A0, "1e-3");
        BarWidget(dlg, IDC_A1_BAR)->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // "0.099"
        Click(dlg, 1);
    }));
    EXPECT_EQ(view.b[1], 5.0);
    EXPECT_EQ(view.b[2], -0.4);
    EXPECT_EQ(view.a[0], 1e-3);
    EXPECT_EQ(view.a[1], 0.099);
    EXPECT_EQ(view.a[2], 0.049283);
    EXPECT_EQ(view.b[0], 0.0) << "entry 0 is never written";

    // Cancel after typing leaves b1 at the value the OK run stored, and neither run records an
    // exchange message.
    EXPECT_FALSE(RunCoefficients([](CDialog2& dlg) {
        Type(dlg, IDC_B1, "1.5");
        Click(dlg, 2);
    }));
    EXPECT_EQ(view.b[1], 5.0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CoefficientDialogTest, TextThatIsNoNumberKeepsTheDialogOpen)
{
    // Empty text, a comma as decimal sign, and a number too large for a double each count as no
    // number.
    for (const char* typed : {"abc", "", "1e999", "0,5"}) {
        messages.clear();
        bool leftOpen = false;
        EXPECT_FALSE(RunCoefficients(
            [&](CDialog2& dlg) {
                Type(dlg, IDC_A2, typed);
                Click(dlg, 1);
            },
            &leftOpen))
            << typed;
        EXPECT_TRUE(leftOpen) << typed;
        // Each attempt records exactly one exchange message.
        EXPECT_EQ(messages, std::vector<std::string>{"数値を入力してください。"}) << typed;
    }
    // a2 keeps its start value after all four refused runs.
    EXPECT_EQ(view.a[2], 0.049283);
}

TEST(CoefficientDialogTexts, ThreeDecimals)
{
    // The argument is a bar position; the text is the position divided by 1000 with three
    // decimals, and the sign is kept between -1 and 0.
    EXPECT_EQ(CoefficientText(1281), "1.281");
    EXPECT_EQ(CoefficientText(-478), "-0.478");
    EXPECT_EQ(CoefficientText(0), "0.000");
    EXPECT_EQ(CoefficientText(-2000), "-2.000");
}

}  // namespace
