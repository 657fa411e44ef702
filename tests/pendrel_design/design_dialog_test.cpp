/*
 * Drives the FIR design dialog through its widgets the same way the view's design command runs it,
 * then checks what comes back to the view's parameters. `RunDesign` loads the dialog from a
 * `DesignParameters` struct, runs it modally while a lambda types, clicks and scrolls, and copies
 * the values back only when the dialog ends with IDOK. The fixture's `view` therefore persists
 * across calls within one test, so a second `RunDesign` sees what the first accepted. The tests
 * cover the two scroll bars, validation of the order and alpha edits with its messages, and which
 * window choice makes the alpha edit read-only.
 */
#include "classicframe/pendrel/design_dialog.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/pendrel_ids.h"
#include "support/dialog_fixture.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// The view's design parameters with their start values.
struct DesignParameters {
    // Each field is shown by the dialog in its own way: `halfOrder` 16 appears as an order of 32,
    // and `filterType` and `windowType` select radio buttons by index.
    int filterType = 0;
    int windowType = 0;
    int halfOrder = 16;
    double kaiserAlpha = 6.5;
};

class DesignDialogTest : public DialogTest<PendrelResources> {
protected:
    // Runs the design dialog as the view's design command does; true on OK.
    bool RunDesign(const std::function<void(CDialog1&)>& drive, bool* leftOpen = nullptr)
    {
        CDialog1 dlg;
        LoadDesignDialog(dlg, view.filterType, view.windowType, view.halfOrder, view.kaiserAlpha);
        // `leftOpen` is passed through to `RunModal`; the refusal tests expect it true after an OK
        // click that validation rejected. Returning early here keeps the view untouched on Cancel
        // or on any result other than IDOK.
        if (RunModal(dlg, [&] { drive(dlg); }, leftOpen) != IDOK) return false;
        TakeDesignDialog(dlg, view.filterType, view.windowType, view.halfOrder, view.kaiserAlpha);
        return true;
    }

    // Stands in for the view's members; it persists across `RunDesign` calls within a test and
    // starts from the defaults in each test.
    DesignParameters view;
};

TEST_F(DesignDialogTest, OpensWithTheViewsDefaults)
{
    RunDesign([](CDialog1& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "直線位相 FIR ﾃﾞｨｼﾞﾀﾙﾌｨﾙﾀの設計");
        EXPECT_EQ(Text(dlg, IDC_ORDER), "32");
        EXPECT_EQ(Text(dlg, IDC_ALPHA), "6.5");
        EXPECT_TRUE(ReadOnly(dlg, IDC_ALPHA));
        EXPECT_TRUE(Checked(dlg, IDC_RECTANGULAR_WINDOW));
        EXPECT_FALSE(Checked(dlg, IDC_HAMMING_WINDOW));
        EXPECT_FALSE(Checked(dlg, IDC_KAISER_WINDOW));
        EXPECT_TRUE(Checked(dlg, IDC_LPF));
        for (int id : {IDC_HPF, IDC_BPF, IDC_BEF}) EXPECT_FALSE(Checked(dlg, id)) << id;
        // The dialog's bar pointers must be the very controls with those ids, because the scroll
        // handlers work through them.
        EXPECT_EQ(dlg.m_pOrderBar, Bar(dlg, IDC_ORDER_BAR));
        EXPECT_EQ(dlg.m_pAlphaBar, Bar(dlg, IDC_ALPHA_BAR));
        EXPECT_EQ(dlg.m_pOrderBar->GetScrollPos(), 32);
        EXPECT_EQ(dlg.m_pAlphaBar->GetScrollPos(), 0);
        int minPos = 0, maxPos = 0;
        dlg.m_pOrderBar->GetScrollRange(&minPos, &maxPos);
        EXPECT_EQ(minPos, 2);
        EXPECT_EQ(maxPos, 148);
        dlg.m_pAlphaBar->GetScrollRange(&minPos, &maxPos);
        // The alpha bar spans -249..249 around 0, and its text is 6.5 plus 0.01 per position: 1
        // gives 6.51, -249 gives 4.01, 249 gives 8.99.
        EXPECT_EQ(minPos, -249);
        EXPECT_EQ(maxPos, 249);
        EXPECT_EQ(Text(dlg, IDC_KAISER_WINDOW), "ｶｲｻﾞｰ窓");
        EXPECT_EQ(Text(dlg, IDC_HAMMING_WINDOW), "ﾊﾐﾝｸﾞ窓");
        // Control id 2 is IDCANCEL; clicking it ends the dialog without taking any values back.
        EXPECT_EQ(Text(dlg, 2), "ｷｬﾝｾﾙ");
        Click(dlg, 2);
    });
}

TEST_F(DesignDialogTest, AlphaBarSteps)
{
    RunDesign([](CDialog1& dlg) {
        QScrollBar* bar = BarWidget(dlg, IDC_ALPHA_BAR);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(Text(dlg, IDC_ALPHA), "6.51");
        EXPECT_EQ(dlg.m_pAlphaBar->GetScrollPos(), 1);

        DragThumb(dlg, IDC_ALPHA_BAR, -249);
        EXPECT_EQ(Text(dlg, IDC_ALPHA), "4.01");
        // `DragThumb` is expected to set the text as well as the position, as an arrow click does.
        EXPECT_EQ(dlg.m_pAlphaBar->GetScrollPos(), -249);

        // At the left end an arrow click changes nothing and rewrites nothing.
        SetText(dlg, IDC_ALPHA, "typed");
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(Text(dlg, IDC_ALPHA), "typed");
        EXPECT_EQ(dlg.m_pAlphaBar->GetScrollPos(), -249);

        DragThumb(dlg, IDC_ALPHA_BAR, 249);
        EXPECT_EQ(Text(dlg, IDC_ALPHA), "8.99");
        DragThumb(dlg, IDC_ALPHA_BAR, 0);
        // Position 0 formats with two decimals as "6.50", while the start text is "6.5", so the
        // initial text is not produced by the bar formatter.
        EXPECT_EQ(Text(dlg, IDC_ALPHA), "6.50");
        Click(dlg, 2);
    });
}

TEST_F(DesignDialogTest, OrderBarPagesAndClampsAt148)
{
    RunDesign([](CDialog1& dlg) {
        QScrollBar* bar = BarWidget(dlg, IDC_ORDER_BAR);
        // Page stepping from 145 would pass 148, so the bar is expected to clamp to the maximum.
        dlg.m_pOrderBar->SetScrollPos(145);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(Text(dlg, IDC_ORDER), "148");
        EXPECT_EQ(dlg.m_pOrderBar->GetScrollPos(), 148);
        SetText(dlg, IDC_ORDER, "typed");
        // At the maximum, neither the page step nor the single step may rewrite the edit.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(Text(dlg, IDC_ORDER), "typed");
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(Text(dlg, IDC_ORDER), "147");  // odd orders are reachable
        Click(dlg, 2);
    });
}

TEST_F(DesignDialogTest, TypingDoesNotMoveTheBar)
{
    RunDesign([](CDialog1& dlg) {
        // The order edit and the bar are linked in only one direction: text typed into the edit is
        // only read when OK is clicked.
        Type(dlg, IDC_ORDER, "100");
        EXPECT_EQ(dlg.m_pOrderBar->GetScrollPos(), 32);
        Click(dlg, 2);
    });
}

TEST_F(DesignDialogTest, TypedOddOrderLosesItsLastUnit)
{
    ASSERT_TRUE(RunDesign([](CDialog1& dlg) {
        Type(dlg, IDC_ORDER, "15");
        Click(dlg, 1);
    }));
    // `halfOrder` is the typed order divided by two with integer division, so 15 becomes 7 and is
    // shown as 14 when the dialog opens again.
    EXPECT_EQ(view.halfOrder, 7);
    RunDesign([](CDialog1& dlg) {
        EXPECT_EQ(Text(dlg, IDC_ORDER), "14");
        EXPECT_EQ(dlg.m_pOrderBar->GetScrollPos(), 14);
        Click(dlg, 2);
    });
}

TEST_F(DesignDialogTest, EveryOrderOfTheBarIsAccepted)
{
    struct Case {
        const char* order;
        int halfOrder;
    };
    for (const Case c : {Case{"2", 1}, Case{"3", 1}, Case{"148", 74}, Case{"147", 73}}) {
        // The parameters are reset for each case so that a halfOrder left over from the previous
        // case cannot produce a pass.
        view = DesignParameters{};
        ASSERT_TRUE(RunDesign([&](CDialog1& dlg) {
            Type(dlg, IDC_ORDER, c.order);
            Click(dlg, 1);
        })) << c.order;
        EXPECT_EQ(view.halfOrder, c.halfOrder) << c.order;
    }
    // None of the accepted edge orders may raise a message box.
    EXPECT_TRUE(messages.empty());
}

// Orders outside 2..148 get the range message; text that is not an integer, including an empty
// edit, gets the integer message instead.
TEST_F(DesignDialogTest, OrderOutsideTheDesignsLimitsIsRefusedOnItsEdit)
{
    struct Case {
        const char* order;
        const char* message;
    };
    const Case cases[] = {
        {"150", "2 から 148 までの整数を入力してください。"},
        {"149", "2 から 148 までの整数を入力してください。"},
        {"1", "2 から 148 までの整数を入力してください。"},
        {"0", "2 から 148 までの整数を入力してください。"},
        {"-4", "2 から 148 までの整数を入力してください。"},
        {"16.5", "整数を入力してください。"},
        {"", "整数を入力してください。"},
    };
    for (const Case& c : cases) {
        messages.clear();
        bool leftOpen = false;
        const bool ok = RunDesign(
            [&](CDialog1& dlg) {
                Type(dlg, IDC_ORDER, c.order);
                Click(dlg, 1);
                // After a refusal, focus must return to the order edit.
                EXPECT_EQ(WidgetOf(dlg)->focusWidget(), WidgetOf(dlg.GetDlgItem(IDC_ORDER))) << c.order;
            },
            &leftOpen);
        EXPECT_FALSE(ok) << c.order;
        EXPECT_TRUE(leftOpen) << c.order;
        EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.order;
        // A refused OK never reaches `TakeDesignDialog`, so `halfOrder` keeps its start value of
        // 16.
        EXPECT_EQ(view.halfOrder, 16) << c.order;
    }
}

TEST_F(DesignDialogTest, AlphaThatIsNotANumberIsRefused)
{
    bool leftOpen = false;
    EXPECT_FALSE(RunDesign(
        [](CDialog1& dlg) {
            // Alpha is only validated here with the Kaiser window chosen, because that choice
            // makes the edit writable for typing.
            Click(dlg, IDC_KAISER_WINDOW);
            Type(dlg, IDC_ALPHA, "abc");
            Click(dlg, 1);
        },
        &leftOpen));
    EXPECT_TRUE(leftOpen);
    EXPECT_EQ(messages, std::vector<std::string>{"数値を入力してください。"});
}

TEST_F(DesignDialogTest, WindowChoiceSetsTheAlphaEditsReadOnlyState)
{
    RunDesign([](CDialog1& dlg) {
        Click(dlg, IDC_KAISER_WINDOW);
        EXPECT_FALSE(ReadOnly(dlg, IDC_ALPHA));
        Click(dlg, IDC_HAMMING_WINDOW);
        EXPECT_TRUE(ReadOnly(dlg, IDC_ALPHA));
        Click(dlg, IDC_KAISER_WINDOW);
        EXPECT_FALSE(ReadOnly(dlg, IDC_ALPHA));
        Click(dlg, IDC_RECTANGULAR_WINDOW);
        EXPECT_TRUE(ReadOnly(dlg, IDC_ALPHA));
        Click(dlg, 2);
    });
    view.windowType = 2;
    RunDesign([](CDialog1& dlg) {
        EXPECT_FALSE(ReadOnly(dlg, IDC_ALPHA));
        EXPECT_TRUE(Checked(dlg, IDC_KAISER_WINDOW));
        Click(dlg, 2);
    });
}

TEST_F(DesignDialogTest, AlphaBarWorksWhileTheEditIsReadOnly)
{
    ASSERT_TRUE(RunDesign([](CDialog1& dlg) {
        EXPECT_TRUE(ReadOnly(dlg, IDC_ALPHA));
        BarWidget(dlg, IDC_ALPHA_BAR)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        Click(dlg, 1);
    }));
    // The value comes back through a float, so it equals 6.51f widened to double rather than the
    // double literal 6.51.
    EXPECT_EQ(view.kaiserAlpha, static_cast<double>(6.51f));
    EXPECT_EQ(view.windowType, 0);
}

TEST_F(DesignDialogTest, OkTakesTheChoicesBackAndCancelKeepsTheView)
{
    ASSERT_TRUE(RunDesign([](CDialog1& dlg) {
        Click(dlg, IDC_BEF);
        Click(dlg, IDC_KAISER_WINDOW);
        Type(dlg, IDC_ALPHA, "8.5");
        Type(dlg, IDC_ORDER, "60");
        Click(dlg, 1);
    }));
    // The fourth filter radio (`IDC_BEF`) maps to index 3 and the Kaiser window to index 2; an
    // order of 60 becomes halfOrder 30.
    EXPECT_EQ(view.filterType, 3);
    EXPECT_EQ(view.windowType, 2);
    EXPECT_EQ(view.halfOrder, 30);
    EXPECT_EQ(view.kaiserAlpha, 8.5);

    EXPECT_FALSE(RunDesign([](CDialog1& dlg) {
        Click(dlg, IDC_HPF);
        Type(dlg, IDC_ORDER, "20");
        Click(dlg, 2);
    }));
    EXPECT_EQ(view.filterType, 3);
    EXPECT_EQ(view.halfOrder, 30);
}

TEST_F(DesignDialogTest, OutOfRangeViewTypesLeaveTheRadiosEmptyAndComeBackUnchanged)
{
    view.filterType = 7;
    view.windowType = -3;
    ASSERT_TRUE(RunDesign([](CDialog1& dlg) {
        for (int id : {IDC_LPF, IDC_HPF, IDC_BPF, IDC_BEF, IDC_RECTANGULAR_WINDOW, IDC_HAMMING_WINDOW,
                       IDC_KAISER_WINDOW})
            EXPECT_FALSE(Checked(dlg, id)) << id;
        // With a window index outside the radios, the read-only state is left exactly as the
        // dialog template sets it.
        EXPECT_FALSE(ReadOnly(dlg, IDC_ALPHA));  // the template's state
        Click(dlg, 1);
    }));
    // When no radio is checked, OK writes nothing back, so indices outside the radios keep their
    // values.
    EXPECT_EQ(view.filterType, 7);
    EXPECT_EQ(view.windowType, -3);
}

TEST(DesignDialogTexts, BarTexts)
{
    // `OrderText` and `AlphaText` are the bar handlers' formatters; alpha always has two decimals.
    EXPECT_EQ(OrderText(148), "148");
    EXPECT_EQ(AlphaText(-249), "4.01");
    EXPECT_EQ(AlphaText(0), "6.50");
    EXPECT_EQ(AlphaText(1), "6.51");
    EXPECT_EQ(AlphaText(249), "8.99");
}

}  // namespace
