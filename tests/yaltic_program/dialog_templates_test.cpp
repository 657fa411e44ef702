// yaltic's dialog templates: every control in template order, with its text,
// place, size and style bits.
#include <gtest/gtest.h>

#include <tuple>

#include "classlib/res/dialog_template.h"
#include "classlib/res/resource_set.h"
#include "resources/classic/classic_resources.h"

namespace {

using K = DialogControl::Kind;

// One control's expected fields in template form; -1 as id marks the static and group-box
// controls.
struct Expected {
    int id;
    K kind;
    DWORD style;
    const char* text;
    int x, y, cx, cy;
};

// The style bits that every edit control in both templates carries.
constexpr DWORD kEdit = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;

void ExpectControls(const DialogTemplate& t, const std::vector<Expected>& expected)
{
    // The count is asserted first, so a missing or extra control ends the test before the loop
    // indexes past either list.
    ASSERT_EQ(t.controls.size(), expected.size()) << t.id;
    for (std::size_t i = 0; i < expected.size(); i++) {
        const DialogControl& c = t.controls[i];
        const Expected& e = expected[i];
        // Comparing std::tie against make_tuple checks id, kind, style and text in one
        // expectation; the text is wrapped in std::string so it is compared by content, not by
        // pointer.
        EXPECT_EQ(std::tie(c.id, c.kind, c.style, c.text), std::make_tuple(e.id, e.kind, e.style, std::string(e.text)))
            << t.id << " control " << i;
        // Position and size are compared apart from the rest, so a failure shows which group
        // differs.
        EXPECT_EQ(std::tie(c.x, c.y, c.cx, c.cy), std::tie(e.x, e.y, e.cx, e.cy)) << t.id << " control " << i;
    }
}

TEST(YalticDialogTemplates, InputDialog130)
{
    const DialogTemplate* t = YalticResources().FindDialog(130);
    // FindDialog gives null for an unknown id; ASSERT_NE stops the test before the pointer is
    // dereferenced.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "正弦波の周波数の入力");
    EXPECT_EQ(t->fontFace, "ＭＳ Ｐゴシック");
    EXPECT_EQ(t->pointSize, 9);
    EXPECT_EQ(std::tie(t->cx, t->cy), std::make_tuple(182, 171));
    EXPECT_EQ(t->style, 0x80C800C0u);
    // Controls come in template order, not screen order: the group box and its radio buttons
    // follow the edit and bar, although they sit above them.
    ExpectControls(*t, {
        {1, K::DefPushButton, WS_TABSTOP, "OK", 125, 7, 50, 14},
        {2, K::PushButton, WS_TABSTOP, "ｷｬﾝｾﾙ", 125, 24, 50, 14},
        {-1, K::StaticText, WS_GROUP, "標本化周波数： fs = 30kHz", 13, 96, 89, 8},
        {-1, K::StaticText, WS_GROUP, "正弦波の周波数： f =", 13, 120, 68, 8},
        {1000, K::Edit, kEdit, "", 85, 117, 40, 14},
        {-1, K::StaticText, WS_GROUP, "Hz", 128, 121, 12, 8},
        {1001, K::HScrollBar, 0, "", 85, 133, 40, 11},
        {-1, K::GroupBox, 0, "入力信号", 29, 17, 75, 61},
        {1010, K::AutoRadioButton, WS_GROUP, "単位ｲﾝﾊﾟﾙｽ", 41, 29, 53, 10},
        {1011, K::AutoRadioButton, 0, "単位ｽﾃｯﾌﾟ", 41, 45, 47, 10},
        {1012, K::AutoRadioButton, 0, "正弦波", 41, 61, 37, 10},
    });
}

TEST(YalticDialogTemplates, CoefficientDialog131)
{
    const DialogTemplate* t = YalticResources().FindDialog(131);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "IIR ﾃﾞｨｼﾞﾀﾙﾌｨﾙﾀの乗算係数の設定");
    EXPECT_EQ(t->fontFace, "ＭＳ Ｐゴシック");
    EXPECT_EQ(t->pointSize, 9);
    EXPECT_EQ(std::tie(t->cx, t->cy), std::make_tuple(226, 191));
    EXPECT_EQ(t->style, 0x80C800C0u);
    // The a0 to a2 fields are not interleaved: their three edits come first, then their three
    // bars, then their labels.
    ExpectControls(*t, {
        {1, K::DefPushButton, WS_TABSTOP, "OK", 169, 6, 50, 14},
        {2, K::PushButton, WS_TABSTOP, "ｷｬﾝｾﾙ", 169, 24, 50, 14},
        {1000, K::Edit, kEdit, "", 41, 61, 40, 14},
        {1001, K::HScrollBar, 0, "", 33, 77, 55, 11},
        {-1, K::StaticText, WS_GROUP, "b1 =", 23, 64, 14, 8},
        {1002, K::Edit, kEdit, "", 41, 101, 40, 14},
        {1003, K::HScrollBar, 0, "", 33, 117, 55, 11},
        {-1, K::StaticText, WS_GROUP, "b2 = ", 23, 105, 15, 8},
        {1004, K::Edit, kEdit, "", 135, 59, 40, 14},
        {1005, K::Edit, kEdit, "", 134, 102, 40, 14},
        {1006, K::Edit, kEdit, "", 134, 143, 40, 14},
        {1007, K::HScrollBar, 0, "", 127, 75, 55, 11},
        {1008, K::HScrollBar, 0, "", 129, 117, 54, 11},
        {1009, K::HScrollBar, 0, "", 129, 159, 54, 11},
        {-1, K::StaticText, WS_GROUP, "a0 =", 117, 62, 14, 8},
        {-1, K::StaticText, WS_GROUP, "a1 =", 117, 105, 14, 8},
        {-1, K::StaticText, WS_GROUP, "a2 =", 116, 147, 14, 8},
        {-1, K::StaticText, WS_GROUP, "差分方程式：", 14, 15, 43, 10},
        {-1, K::StaticText, WS_GROUP, "v(nTs)=x(nTs)+b1v{(n-1)Ts}+b2v{(n-2)Ts}", 22, 30, 135, 8},
        {-1, K::StaticText, WS_GROUP, "y(nTs)=a0v(nTs)+a1v{(n-1)Ts}+a2v{(n-2)Ts}", 22, 39, 142, 8},
    });
}

}  // namespace
