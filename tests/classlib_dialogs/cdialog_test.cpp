/*
 * Runs a CDialog built from an in-memory template through modal sessions and checks data exchange
 * both ways, validation messages, radio groups, scroll-bar notifications, layout in dialog units
 * and ownership. ExchangeTemplate lists the controls by id, ExchangeDialog binds its members to
 * those ids in DoDataExchange and records scroll and click notifications, and the DialogTest
 * fixture installs the template as the resource set and a hook that collects validation messages
 * before each test. Each test hands RunModal a lambda that acts on the open dialog and normally
 * ends it with a button or key; the controls exist only during that call.
 */
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "classlib/dialogs/cdialog.h"
#include "classlib/dialogs/ddx.h"
#include "classlib/dialogs/dialog_font.h"
#include "classlib/dialogs/dialog_widgets.h"
#include "classlib/dialogs/scroll_step.h"
#include "classlib/res/dialog_template.h"
#include "classlib/res/resource_building.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/app_services.h"
#include "classlib/wnd/cwnd_internal.h"
#include "run_modal.h"

namespace {

using Kind = DialogControl::Kind;

// Wraps DialogItem and adds the list entries that combo and list boxes start with.
DialogControl Control(int id, Kind kind, DWORD style, std::string text, int x, int y, int cx, int cy,
                      std::vector<std::string> items = {})
{
    DialogControl c = DialogItem(id, kind, style, std::move(text), x, y, cx, cy);
    c.items = std::move(items);
    return c;
}

DialogTemplate ExchangeTemplate()
{
    DialogTemplate t;
    // 900 is the id ExchangeDialog's constructor asks for, so this is the template it loads.
    t.id = 900;
    t.caption = "交換";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.fontFace = "ＭＳ Ｐゴシック";
    t.pointSize = 9;
    t.cx = 200;
    t.cy = 160;
    // Positions and sizes are dialog units. WS_GROUP on 20 and on 30 starts the two radio groups
    // that DDX_Radio reads from their first ids. The combo's entries are given unsorted and
    // CBS_SORT orders them, while the list box keeps its given order. 70 and 71 are 8 units high,
    // while 72 is 24 high.
    t.controls = {
        Control(1, Kind::DefPushButton, WS_TABSTOP, "OK", 140, 7, 50, 14),
        Control(2, Kind::PushButton, WS_TABSTOP, "ｷｬﾝｾﾙ", 140, 24, 50, 14),
        Control(10, Kind::Edit, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, "", 10, 10, 40, 14),
        Control(11, Kind::Edit, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, "", 10, 26, 40, 14),
        Control(12, Kind::Edit, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, "", 10, 42, 40, 14),
        Control(13, Kind::Edit, WS_BORDER | ES_READONLY | WS_TABSTOP, "", 10, 58, 40, 14),
        Control(-1, Kind::GroupBox, WS_GROUP, "窓", 60, 10, 60, 50),
        Control(20, Kind::AutoRadioButton, WS_GROUP, "A", 64, 20, 40, 10),
        Control(21, Kind::AutoRadioButton, 0, "B", 64, 32, 40, 10),
        Control(22, Kind::AutoRadioButton, 0, "C", 64, 44, 40, 10),
        Control(-1, Kind::StaticText, WS_GROUP, "種類", 60, 62, 30, 8),
        Control(30, Kind::AutoRadioButton, WS_GROUP, "X", 64, 72, 40, 10),
        Control(31, Kind::AutoRadioButton, 0, "Y", 64, 84, 40, 10),
        Control(40, Kind::ComboBox, CBS_SIMPLE | CBS_SORT | WS_VSCROLL | WS_TABSTOP, "", 10, 80, 40, 40,
                {"0.5", "0.1", "1.0", "0.0"}),
        Control(50, Kind::ListBox, WS_BORDER | WS_VSCROLL | WS_TABSTOP, "", 130, 80, 60, 40,
                {"zeta", "alpha", "beta"}),
        Control(60, Kind::HScrollBar, 0, "", 10, 130, 60, 11),
        Control(70, Kind::StaticText, 0, "b1 =", 80, 130, 14, 8),
        Control(71, Kind::StaticText, 0, "信号処理のデモンストレーション プログラム", 10, 142, 114, 8),
        Control(72, Kind::StaticText, 0, "信号処理のデモンストレーション プログラム", 130, 125, 60, 24),
    };
    return t;
}

// One OnHScroll call as received: the scroll code, the position and the bar that sent it.
struct ScrollMessage {
    UINT code;
    int pos;
    CScrollBar* bar;
};

class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(900) {}

    int m_count = 0;
    float m_gain = 0.0f;
    double m_rate = 0.0;
    std::string m_note;
    // A radio member holds the index of the checked button within its group, -1 when none is
    // checked.
    int m_choice = -1;
    int m_kind = -1;
    std::string m_level;
    std::string m_name;

    std::vector<ScrollMessage> scrolls;
    std::vector<int> clicks;
    // When false, OnHScroll only records, so the bar stays where the program put it.
    bool moveBar = false;

    DECLARE_MESSAGE_MAP()

protected:
    // On load the members are written to the controls, and on OK taken back, in this order.
    // DDV_MinMaxInt follows DDX_Text for 10 directly, so it checks the count just read: 149 and 1
    // are refused.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, 10, m_count);
        DDV_MinMaxInt(pDX, m_count, 2, 148);
        DDX_Text(pDX, 11, m_gain);
        DDX_Text(pDX, 12, m_rate);
        DDX_Text(pDX, 13, m_note);
        DDX_Radio(pDX, 20, m_choice);
        DDX_Radio(pDX, 30, m_kind);
        DDX_CBString(pDX, 40, m_level);
        DDX_LBString(pDX, 50, m_name);
    }
    BOOL OnInitDialog() override
    {
        // The bar's range and position are set here, before the base OnInitDialog, since
        // DoDataExchange does not cover control 60; this is where the 40 seen in the tests comes
        // from.
        auto* bar = static_cast<CScrollBar*>(GetDlgItem(60));
        bar->SetScrollRange(0, 150);
        bar->SetScrollPos(40);
        return CDialog::OnInitDialog();
    }
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar)
    {
        scrolls.push_back({code, static_cast<int>(pos), bar});
        // ApplyScrollStep moves the bar by the code; in the test below a page right from 40 lands
        // at 50.
        if (moveBar) ApplyScrollStep(code, pos, bar);
    }
    void OnChoiceB() { clicks.push_back(21); }
    void OnKindX() { clicks.push_back(30); }
};

// Only 21 and 30 have click handlers, so clicks records only those two ids.
BEGIN_MESSAGE_MAP(ExchangeDialog, CDialog)
    ON_WM_HSCROLL()
    ON_BN_CLICKED(21, &ThisClass::OnChoiceB)
    ON_BN_CLICKED(30, &ThisClass::OnKindX)
END_MESSAGE_MAP()

class DialogTest : public testing::Test {
protected:
    // The resource set and hook are global, so they point at this fixture's members and must be
    // installed before the dialog runs; the hook receives each refusal text instead of the test
    // seeing a box.
    void SetUp() override
    {
        resources.dialogs = {&dialogTemplate};
        AfxSetResourceSet(&resources);
        AfxSetDataExchangeMessageHook([this](const std::string& m) { messages.push_back(m); });
        // These starting values are what the load test expects to find in the controls.
        dlg.m_count = 32;
        dlg.m_gain = 6.5f;
        dlg.m_rate = 0.1;
        dlg.m_note = "メモ";
        dlg.m_choice = 1;
        dlg.m_kind = -1;
        dlg.m_level = "0.5";
        dlg.m_name = "beta";
    }
    // Both globals refer to this fixture object, which is gone after the test, so they are cleared
    // here.
    void TearDown() override
    {
        AfxSetDataExchangeMessageHook(nullptr);
        AfxSetResourceSet(nullptr);
    }

    // Null when no control has the id, or when its widget is not a W.
    template <typename W>
    W* Widget(int id)
    {
        CWnd* wnd = dlg.GetDlgItem(id);
        return wnd ? dynamic_cast<W*>(WidgetOf(wnd)) : nullptr;
    }
    void Click(int id) { Widget<QAbstractButton>(id)->click(); }
    // A simple combo has no QLineEdit of its own, so the text goes to its inner edit; keyClicks
    // types character by character, as a user would.
    void Type(int id, const char* text)
    {
        QLineEdit* edit = Widget<QLineEdit>(id);
        if (!edit) edit = Widget<SimpleComboWidget>(id)->Edit();
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    bool Checked(int id) { return static_cast<CButton*>(dlg.GetDlgItem(id))->GetCheck() == BST_CHECKED; }

    // dlg is declared last, so it is built after the template and resource set it loads from and
    // destroyed before them.
    DialogTemplate dialogTemplate = ExchangeTemplate();
    ResourceSet resources;
    std::vector<std::string> messages;
    ExchangeDialog dlg;
};

// The float 6.5 and the double 0.1 must show as "6.5" and "0.1", and m_choice 1 must check the
// second button of the first group.
TEST_F(DialogTest, LoadingWritesTheMembersInTheLibrarysFormats)
{
    const int result = RunModal(dlg, [&] {
        EXPECT_EQ(dlg.GetWindowText(), "交換");
        EXPECT_EQ(dlg.GetDlgItem(10)->GetWindowText(), "32");
        EXPECT_EQ(dlg.GetDlgItem(11)->GetWindowText(), "6.5");
        EXPECT_EQ(dlg.GetDlgItem(12)->GetWindowText(), "0.1");
        EXPECT_EQ(dlg.GetDlgItem(13)->GetWindowText(), "メモ");
        EXPECT_TRUE(Widget<QLineEdit>(13)->isReadOnly());
        EXPECT_FALSE(Checked(20));
        EXPECT_TRUE(Checked(21));
        EXPECT_FALSE(Checked(22));
        EXPECT_FALSE(Checked(30));
        EXPECT_FALSE(Checked(31));
        auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(40));
        EXPECT_EQ(combo->GetWindowText(), "0.5");
        EXPECT_EQ(combo->GetCurSel(), 2);  // sorted: 0.0 0.1 0.5 1.0
        std::string item;
        combo->GetLBText(0, item);
        EXPECT_EQ(item, "0.0");
        combo->GetLBText(3, item);
        EXPECT_EQ(item, "1.0");
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(50));
        EXPECT_EQ(list->GetCount(), 3);
        EXPECT_EQ(list->GetCurSel(), 2);  // unsorted: zeta alpha beta
        // The position comes from OnInitDialog, not from data exchange.
        EXPECT_EQ(static_cast<CScrollBar*>(dlg.GetDlgItem(60))->GetScrollPos(), 40);
        Click(2);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(DialogTest, ControlsAreFetchedByIdAsTheirKind)
{
    RunModal(dlg, [&] {
        EXPECT_NE(dynamic_cast<CButton*>(dlg.GetDlgItem(1)), nullptr);
        EXPECT_NE(dynamic_cast<CButton*>(dlg.GetDlgItem(20)), nullptr);
        EXPECT_NE(dynamic_cast<CEdit*>(dlg.GetDlgItem(10)), nullptr);
        EXPECT_NE(dynamic_cast<CComboBox*>(dlg.GetDlgItem(40)), nullptr);
        EXPECT_NE(dynamic_cast<CListBox*>(dlg.GetDlgItem(50)), nullptr);
        EXPECT_NE(dynamic_cast<CScrollBar*>(dlg.GetDlgItem(60)), nullptr);
        // An id that is not in the template gives null.
        EXPECT_EQ(dlg.GetDlgItem(77), nullptr);
        Click(2);
    });
    EXPECT_EQ(dlg.GetDlgItem(10), nullptr);  // the controls live only while the dialog is open
}

TEST_F(DialogTest, OkTakesEveryControlBack)
{
    const int result = RunModal(dlg, [&] {
        // 22 is index 2 of its group and 31 index 1 of the other; the combo takes typed text not
        // in its list, and list index 0 is "zeta" since that list is unsorted.
        Type(10, "15");
        Type(11, "1234.5");
        Type(12, "2.25");
        dlg.GetDlgItem(13)->SetWindowText("新");
        Click(22);
        Click(31);
        Type(40, "0.55");
        static_cast<CListBox*>(dlg.GetDlgItem(50))->SetCurSel(0);
        Click(1);
    });
    EXPECT_EQ(result, IDOK);
    // No refusal message is expected when every value is valid.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dlg.m_count, 15);
    // 1234.5 and 2.25 are exact binary fractions, so exact equality holds after the text round
    // trip.
    EXPECT_EQ(dlg.m_gain, 1234.5f);
    EXPECT_EQ(dlg.m_rate, 2.25);
    EXPECT_EQ(dlg.m_note, "新");
    EXPECT_EQ(dlg.m_choice, 2);
    EXPECT_EQ(dlg.m_kind, 1);
    EXPECT_EQ(dlg.m_level, "0.55");
    EXPECT_EQ(dlg.m_name, "zeta");
}

TEST_F(DialogTest, CancelKeepsTheMembers)
{
    const int result = RunModal(dlg, [&] {
        // The edit and the radio change are discarded by Cancel, so the members keep the fixture's
        // values.
        Type(10, "99");
        Click(20);
        Click(2);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_count, 32);
    EXPECT_EQ(dlg.m_choice, 1);
}

TEST_F(DialogTest, EscapeCancelsAndReturnPressesTheDefaultButton)
{
    // Return presses control 1, the DefPushButton, so the dialog ends with IDOK.
    EXPECT_EQ(RunModal(dlg, [&] { QTest::keyClick(WidgetOf(dlg), Qt::Key_Escape); }), IDCANCEL);
    EXPECT_EQ(RunModal(dlg, [&] { QTest::keyClick(WidgetOf(dlg), Qt::Key_Return); }), IDOK);
}

TEST_F(DialogTest, RefusedTextKeepsTheDialogOpenOnThatEdit)
{
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // Empty text and "1.5" are refused as integers, 149 and 1 as out of range, and "6,5" because
    // the comma is not taken as a decimal point.
    const Case cases[] = {
        {10, "abc", "整数を入力してください。"},
        {10, "", "整数を入力してください。"},
        {10, "1.5", "整数を入力してください。"},
        {10, "149", "2 から 148 までの整数を入力してください。"},
        {10, "1", "2 から 148 までの整数を入力してください。"},
        {11, "6,5", "数値を入力してください。"},
        {12, "x", "数値を入力してください。"},
    };
    for (const Case& c : cases) {
        messages.clear();
        dlg.m_count = 32;  // a refused OK may already have taken the members before the refused one
        bool leftOpen = false;
        // Through leftOpen, RunModal reports that the dialog was still open after the lambda; the
        // run then still ends with IDCANCEL.
        const int result = RunModal(
            dlg,
            [&] {
                Type(c.id, c.text);
                Click(1);
                // After a refusal the focus goes back to the refused edit with all of its text
                // selected; in the empty case the selection is empty too.
                EXPECT_EQ(WidgetOf(dlg)->focusWidget(), Widget<QLineEdit>(c.id)) << c.text;
                EXPECT_EQ(Widget<QLineEdit>(c.id)->selectedText(), QString::fromUtf8(c.text)) << c.text;
            },
            &leftOpen);
        EXPECT_TRUE(leftOpen) << c.text;
        EXPECT_EQ(result, IDCANCEL) << c.text;
        EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.text;
    }
}

TEST_F(DialogTest, RadioButtonsCheckWithinTheirGroupAndNotify)
{
    RunModal(dlg, [&] {
        // Every click on 30 or 21 is recorded, even one on a button that is already checked, while
        // 22 has no handler; the expected sequence is therefore 30 and then 21.
        Click(30);
        EXPECT_TRUE(Checked(30));
        EXPECT_TRUE(Checked(21));  // the other group is untouched
        Click(21);                 // a click on a checked auto radio keeps it checked
        EXPECT_TRUE(Checked(21));
        Click(22);
        EXPECT_FALSE(Checked(21));
        EXPECT_TRUE(Checked(22));
        EXPECT_TRUE(Checked(30));
        Click(2);
    });
    EXPECT_EQ(dlg.clicks, (std::vector<int>{30, 21}));
}

TEST_F(DialogTest, ScrollBarActionsArriveAsScrollCodesAndTheBarStaysPut)
{
    RunModal(dlg, [&] {
        auto* bar = Widget<QScrollBar>(60);
        CScrollBar* cbar = static_cast<CScrollBar*>(dlg.GetDlgItem(60));
        // Each action sends one code in the order listed below; pressing, moving and releasing the
        // thumb gives SB_THUMBTRACK at 90 and then SB_THUMBPOSITION.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        bar->setSliderDown(true);
        bar->setSliderPosition(90);
        bar->setSliderDown(false);
        // The handler did not move the bar: it stays where the program put it.
        EXPECT_EQ(cbar->GetScrollPos(), 40);
        EXPECT_EQ(bar->value(), 40);
        Click(2);
    });
    ASSERT_EQ(dlg.scrolls.size(), 6u);
    const UINT codes[] = {SB_LINELEFT, SB_LINERIGHT, SB_PAGELEFT, SB_PAGERIGHT, SB_THUMBTRACK, SB_THUMBPOSITION};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(dlg.scrolls[i].code, codes[i]) << i;
        // Every message carries the same CScrollBar object.
        EXPECT_EQ(dlg.scrolls[i].bar, dlg.scrolls[0].bar);
    }
    EXPECT_EQ(dlg.scrolls[4].pos, 90);
}

TEST_F(DialogTest, MouseReleaseOnTheBarEndsTheScroll)
{
    RunModal(dlg, [&] {
        auto* bar = Widget<QScrollBar>(60);
        // A click three pixels in from the right end hits the right arrow, and releasing the
        // button closes the series with SB_ENDSCROLL.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
        Click(2);
    });
    ASSERT_FALSE(dlg.scrolls.empty());
    EXPECT_EQ(dlg.scrolls.front().code, SB_LINERIGHT);
    EXPECT_EQ(dlg.scrolls.back().code, SB_ENDSCROLL);
}

TEST_F(DialogTest, HandlerMovesTheBarAndAPositionOutsideTheRangeShowsAtTheNearerEnd)
{
    dlg.moveBar = true;
    RunModal(dlg, [&] {
        auto* bar = Widget<QScrollBar>(60);
        CScrollBar* cbar = static_cast<CScrollBar*>(dlg.GetDlgItem(60));
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(cbar->GetScrollPos(), 50);
        EXPECT_EQ(bar->value(), 50);
        cbar->SetScrollRange(2, 148);
        // SetScrollPos returns the old position, 50; 500 lies above the new maximum and shows as
        // 148, and -5 shows as the minimum, 2.
        EXPECT_EQ(cbar->SetScrollPos(500), 50);
        EXPECT_EQ(cbar->GetScrollPos(), 148);
        cbar->SetScrollPos(-5);
        EXPECT_EQ(cbar->GetScrollPos(), 2);
        int minPos = 0, maxPos = 0;
        cbar->GetScrollRange(&minPos, &maxPos);
        EXPECT_EQ(minPos, 2);
        EXPECT_EQ(maxPos, 148);
        Click(2);
    });
}

TEST_F(DialogTest, ScrollBarThumbIsASquareThatShowsThePosition)
{
    RunModal(dlg, [&] {
        auto* bar = Widget<QScrollBar>(60);
        CScrollBar* cbar = static_cast<CScrollBar*>(dlg.GetDlgItem(60));
        cbar->SetScrollRange(0, 1280);
        // Builds a style option from the bar's current values so the style can report where it
        // draws the thumb.
        const auto thumb = [bar] {
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = Qt::Horizontal;
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = option.sliderValue = bar->value();
            option.pageStep = bar->pageStep();
            option.singleStep = bar->singleStep();
            return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        };
        cbar->SetScrollPos(0);
        const QRect left = thumb();
        // The thumb is as wide as the bar is high, a square, whatever the range.
        EXPECT_EQ(left.width(), bar->height());
        cbar->SetScrollPos(1280);
        // Moving the position from 0 to 1280 must shift the thumb at least a quarter of the bar's
        // width.
        EXPECT_GE(thumb().left() - left.left(), bar->width() / 4);
        Click(2);
    });
}

TEST_F(DialogTest, WindowTextOfAControlIsItsText)
{
    RunModal(dlg, [&] {
        CWnd* edit = dlg.GetDlgItem(10);
        // Window text writes and reads the control's visible text: an edit's line, a radio
        // button's label and a combo's edit field.
        edit->SetWindowText("148");
        EXPECT_EQ(Widget<QLineEdit>(10)->text(), "148");
        Type(10, "77");
        EXPECT_EQ(edit->GetWindowText(), "77");
        EXPECT_EQ(dlg.GetDlgItem(20)->GetWindowText(), "A");
        auto* combo = dlg.GetDlgItem(40);
        combo->SetWindowText("0.9");
        EXPECT_EQ(Widget<SimpleComboWidget>(40)->Edit()->text(), "0.9");
        Click(2);
    });
}

TEST_F(DialogTest, ComboListClickFillsTheEditField)
{
    RunModal(dlg, [&] {
        QListWidget* list = Widget<SimpleComboWidget>(40)->List();
        QListWidgetItem* item = list->item(3);
        // Item 3 of the sorted list is "1.0"; clicking it fills the edit field, and OK then stores
        // that text in m_level.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        EXPECT_EQ(dlg.GetDlgItem(40)->GetWindowText(), "1.0");
        Click(1);
    });
    EXPECT_EQ(dlg.m_level, "1.0");
}

TEST_F(DialogTest, LayoutFollowsTheDialogFontsBaseUnits)
{
    RunModal(dlg, [&] {
        const QFont font = WidgetOf(dlg)->font();
        // The template's face must resolve to a family whose name contains IPA, at 12 pixels.
        EXPECT_TRUE(QFontInfo(font).family().contains("IPA")) << QFontInfo(font).family().toStdString();
        EXPECT_EQ(font.pixelSize(), 12);
        const DialogBaseUnits base = DialogFontBaseUnits(font);
        // The dialog's size and the OK button's rectangle must equal their template values
        // converted with the font's base units.
        const DialogPixelRect size = DialogUnitsToPixels(base, 0, 0, 200, 160);
        EXPECT_EQ(WidgetOf(dlg)->size(), QSize(size.cx, size.cy));
        const DialogPixelRect ok = DialogUnitsToPixels(base, 140, 7, 50, 14);
        EXPECT_EQ(Widget<QPushButton>(1)->geometry(), QRect(ok.x, ok.y, ok.cx, ok.cy));
        EXPECT_TRUE(Widget<QPushButton>(1)->isDefault());
        Click(2);
    });
}

// The substitute font is wider than the original: a one-line text must still
// show every word, and only a text given several lines wraps.
TEST_F(DialogTest, OneLineStaticTextsKeepEveryWord)
{
    RunModal(dlg, [&] {
        const DialogBaseUnits base = DialogFontBaseUnits(WidgetOf(dlg)->font());
        // 70 and 71 are one line high in the template; each label keeps word wrap off and is at
        // least as wide as its text, even where the template's width is narrower.
        for (const int id : {70, 71}) {
            const QLabel* label = Widget<QLabel>(id);
            EXPECT_FALSE(label->wordWrap()) << id;
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << id;
            EXPECT_EQ(label->height(), DialogUnitsToPixels(base, 0, 0, 0, 8).cy) << id;
        }
        // 72, given three lines of height, wraps and keeps its template width.
        EXPECT_TRUE(Widget<QLabel>(72)->wordWrap());
        EXPECT_EQ(Widget<QLabel>(72)->width(), DialogUnitsToPixels(base, 0, 0, 60, 0).cx);
        Click(2);
    });
}

// Caption and system menu in the style: a title with the close button only.
TEST_F(DialogTest, CaptionCarriesTheCloseButtonOnly)
{
    RunModal(dlg, [&] {
        const Qt::WindowFlags flags = WidgetOf(dlg)->windowFlags();
        // A custom title bar with the close button only; the minimise and maximise buttons must be
        // absent.
        EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        Click(2);
    });
}

TEST_F(DialogTest, MissingTemplateGivesMinusOne)
{
    // No template has id 12345, so DoModal returns -1 without showing anything.
    CDialog other(12345);
    EXPECT_EQ(other.DoModal(), -1);
}

}  // namespace

namespace {

// An application object with nothing of its own but a main window.
class MainWindowApp : public AppServices {
public:
    // Every override does nothing; the only part the test uses is m_pMainWnd.
    MainWindowApp() : AppServices("test") {}
    void AddToRecentFileList(const char*) override {}
    std::vector<std::string> GetRecentFileNames() const override { return {}; }
    CAppPrinter* GetPrinter() override { return nullptr; }
    void CloseAllDocuments() override {}
};

TEST_F(DialogTest, WithoutAParentTheMainWindowOwnsTheDialog)
{
    CWnd mainWindow;
    QWidget mainWidget;  // destroyed first: the window object sees it go
    // Attach ties the CWnd to the plain widget's handle, so the dialog's owner can be checked
    // against mainWidget.
    mainWindow.Attach(HwndOf(&mainWidget));
    {
        // The application object exists only for the first run, with m_pMainWnd pointing at the
        // attached window.
        MainWindowApp app;
        app.m_pMainWnd = &mainWindow;
        RunModal(dlg, [&] {
            EXPECT_EQ(WidgetOf(dlg)->parentWidget(), &mainWidget);
            Click(2);
        });
    }
    // Without an application there is no owner.
    RunModal(dlg, [&] {
        EXPECT_EQ(WidgetOf(dlg)->parentWidget(), nullptr);
        Click(2);
    });
}

}  // namespace
