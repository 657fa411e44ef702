/*
 * Checks the resource sets of three classic programs, pendrel, zorbel and yaltic. A parameterized
 * suite runs the same checks on every program: menus, the string table, accelerators, image sizes,
 * the about box and the version block. The later tests fix the texts that set the programs apart,
 * their document-menu commands, their about-box layout and two of pendrel's dialogs, control by
 * control. Menu items are reached by index paths through ItemAt and dialog controls by id and text
 * through FindControl, so a reordered resource fails the tests.
 */
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/res/dialog_template.h"
#include "resources/classic/classic_resources.h"

namespace {

// Pairs a program's name with the function that returns its resource set. The name is also the
// expected title and the suffix of each instantiated test.
struct Program {
    const char* name;
    const ResourceSet& (*resources)();
};

const Program kPrograms[] = {{"pendrel", PendrelResources}, {"zorbel", ZorbelResources}, {"yaltic", YalticResources}};

// The item reached by following pop-up positions from the menu bar.
const MenuItem& ItemAt(const MenuResource& menu, std::vector<int> path)
{
    // Each index steps one level down: the first picks an entry of the menu bar, the next an item
    // inside it, and so on. at() turns an index past the end into a std::out_of_range throw rather
    // than a stray read. Example: {2, 0} is the first item of the third pop-up.
    const std::vector<MenuItem>* items = &menu.items;
    const MenuItem* item = nullptr;
    for (int index : path) {
        item = &items->at(index);
        items = &item->items;
    }
    return *item;
}

// The fixture adds nothing of its own; each TEST_P body runs once for each entry of kPrograms.
class EveryProgram : public testing::TestWithParam<Program> {};

TEST_P(EveryProgram, AboutItemIsSpelledDifferentlyInTheTwoMenus)
{
    const ResourceSet& set = GetParam().resources();
    const std::string name = GetParam().name;
    // The frame menu's about item is at {2, 0}. The document menu's about item is taken from its
    // last pop-up, however many pop-ups that menu has.
    const MenuItem& frameAbout = ItemAt(*set.FindMenu(128), {2, 0});
    const MenuResource& docMenu = *set.FindMenu(129);
    const MenuItem& docAbout = ItemAt(docMenu, {static_cast<int>(docMenu.items.size()) - 1, 0});
    EXPECT_EQ(frameAbout.id, 57664u);
    // The two texts differ by one space before "(&A)": "...(pendrel)(&A)..." in the frame menu
    // against "...(pendrel) (&A)..." in the document menu.
    EXPECT_EQ(frameAbout.text, "ﾊﾞｰｼﾞｮﾝ情報(" + name + ")(&A)...");
    EXPECT_EQ(docAbout.id, 57664u);
    EXPECT_EQ(docAbout.text, "ﾊﾞｰｼﾞｮﾝ情報(" + name + ") (&A)...");
}

TEST_P(EveryProgram, ShellMenusCarryTheirCommandsAndTheGrayedRecentFileItem)
{
    const ResourceSet& set = GetParam().resources();
    const MenuResource& frame = *set.FindMenu(128);
    // The frame bar must have exactly three pop-ups before the paths below are tried. In the
    // frame's file pop-up the recent-file item is at index 5 and exit at 7. In the document's file
    // pop-up the grayed item is at 10, after the print entries at 6 and 7.
    ASSERT_EQ(frame.items.size(), 3u);
    EXPECT_EQ(frame.items[0].text, "ﾌｧｲﾙ(&F)");
    EXPECT_EQ(ItemAt(frame, {0, 3}).text, "ﾌﾟﾘﾝﾀの設定(&R)...");
    const MenuItem& recent = ItemAt(frame, {0, 5});
    EXPECT_EQ(recent.id, 57616u);
    EXPECT_EQ(recent.text, "最新のﾌｧｲﾙ");
    EXPECT_TRUE(recent.grayed);
    EXPECT_EQ(ItemAt(frame, {0, 7}).text, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)");
    EXPECT_EQ(ItemAt(frame, {1, 1}).text, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)");

    const MenuResource& doc = *set.FindMenu(129);
    EXPECT_EQ(ItemAt(doc, {0, 6}).text, "印刷(&P)...\tCtrl+P");
    EXPECT_EQ(ItemAt(doc, {0, 7}).text, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)");
    EXPECT_TRUE(ItemAt(doc, {0, 10}).grayed);
    EXPECT_EQ(ItemAt(doc, {1, 1}).kind, MenuItem::Kind::Separator);
    EXPECT_EQ(ItemAt(doc, {1, 3}).text, "ｺﾋﾟｰ(&C)\tCtrl+C");
    EXPECT_EQ(ItemAt(doc, {3, 0}).text, "新しいｳｨﾝﾄﾞｳを開く(&N)");
    EXPECT_EQ(ItemAt(doc, {3, 3}).id, 57649u);
}

TEST_P(EveryProgram, StringTableHasTitlesShellTextsAndStandardPrompts)
{
    const ResourceSet& set = GetParam().resources();
    // The program name is expected under two ids, 128 and 57344.
    EXPECT_EQ(*set.FindString(128), GetParam().name);
    EXPECT_EQ(*set.FindString(57344), GetParam().name);
    EXPECT_EQ(*set.FindString(57345), "ﾚﾃﾞｨ");
    EXPECT_EQ(*set.FindString(59140), "上書");
    EXPECT_EQ(*set.FindString(59142), "ｶﾅ");
    EXPECT_EQ(*set.FindString(59392), "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示");
    EXPECT_EQ(*set.FindString(57664), "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報");

    // Every standard command prompt is "status prompt\ntooltip".
    std::vector<unsigned> ids = {57609, 57664, 57665, 57680, 57681, 61202, 61203, 61215, 61445};
    // The ranges are inclusive, so these five loops add 8, 22, 5, 6 and 7 ids to the nine listed,
    // 57 in all.
    for (unsigned id = 57600; id <= 57607; ++id) ids.push_back(id);
    for (unsigned id = 57616; id <= 57637; ++id) ids.push_back(id);
    for (unsigned id = 57640; id <= 57644; ++id) ids.push_back(id);
    for (unsigned id = 57648; id <= 57653; ++id) ids.push_back(id);
    for (unsigned id = 61184; id <= 61190; ++id) ids.push_back(id);
    for (unsigned id : ids) {
        const std::string* text = set.FindString(id);
        // The ASSERT ends this test at the first missing id, and the streamed id labels which one
        // failed.
        ASSERT_NE(text, nullptr) << id;
        const auto lf = text->find('\n');
        ASSERT_NE(lf, std::string::npos) << id;
        // A text passes only if its "\n" is neither the first character nor the last, so both
        // parts are non-empty: "a\nb" passes, "\nb" and "a\n" fail.
        EXPECT_GT(lf, 0u) << id;
        EXPECT_LT(lf + 1, text->size()) << id;
    }
}

TEST_P(EveryProgram, AcceleratorTable)
{
    const AcceleratorTable* table = GetParam().resources().FindAccelerators(128);
    ASSERT_NE(table, nullptr);
    using A = Accelerator;
    const std::vector<std::tuple<unsigned, std::string, unsigned>> expected = {
        {A::Control, "N", 57600},    {A::Control, "O", 57601},      {A::Control, "S", 57603},
        {A::Control, "P", 57607},    {A::Control, "Z", 57643},      {A::Control, "X", 57635},
        {A::Control, "C", 57634},    {A::Control, "V", 57637},      {A::Alt, "Backspace", 57643},
        {A::Shift, "Delete", 57635}, {A::Control, "Insert", 57634}, {A::Shift, "Insert", 57637},
        {A::None, "F6", 57680},      {A::Shift, "F6", 57681}};
    // Entries are compared by position, so the table must list these fourteen in exactly this
    // order, not merely contain them. Several commands are reached by two keys each.
    ASSERT_EQ(table->entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table->entries[i].modifiers, std::get<0>(expected[i])) << i;
        EXPECT_EQ(table->entries[i].key, std::get<1>(expected[i])) << i;
        EXPECT_EQ(table->entries[i].command, std::get<2>(expected[i])) << i;
    }
}

TEST_P(EveryProgram, ImagesHaveTheirSizes)
{
    const ResourceSet& set = GetParam().resources();
    // QImage's XPM constructor parses the lines that xpm.data() points at. A picture that fails to
    // parse gives a null image with width and height 0, which fails the size checks.
    const QImage toolbar(set.FindBitmap(128)->xpm.data());
    EXPECT_EQ(toolbar.width(), 224);
    EXPECT_EQ(toolbar.height(), 15);
    // The light grey of the classic tool bar is the mask colour: the corners are background.
    EXPECT_EQ(toolbar.pixel(0, 0), QColor(192, 192, 192).rgb());
    // Both icons, 128 and 129, must be 32 by 32.
    for (unsigned id : {128u, 129u}) {
        const QImage icon(set.FindIcon(id)->xpm.data());
        EXPECT_EQ(icon.size(), QSize(32, 32)) << id;
    }
}

TEST_P(EveryProgram, AboutBoxTemplate)
{
    const DialogTemplate* about = GetParam().resources().FindDialog(100);
    // The ASSERT stops the test if the dialog is absent, before any of its fields are read.
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->caption, std::string("ﾊﾞｰｼﾞｮﾝ情報(") + GetParam().name + ")");
    EXPECT_EQ(about->fontFace, "ＭＳ Ｐゴシック");
    EXPECT_EQ(about->pointSize, 9);
    // The whole style word is compared, so any added or dropped style bit fails the check.
    EXPECT_EQ(about->style, 0x80C800C0u);
    EXPECT_EQ(about->cx, 217);
    EXPECT_EQ(about->cy, 55);
    // The icon must be the first control and the OK button the last; at(0) and back() pick them
    // without a search.
    const auto& icon = about->controls.at(0);
    EXPECT_EQ(icon.kind, DialogControl::Kind::StaticIcon);
    EXPECT_EQ(icon.iconId, 128u);
    EXPECT_EQ(std::tie(icon.x, icon.y, icon.cx, icon.cy), std::make_tuple(11, 17, 20, 20));
    const auto& ok = about->controls.back();
    EXPECT_EQ(ok.kind, DialogControl::Kind::DefPushButton);
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.text, "OK");
    EXPECT_EQ(std::tie(ok.x, ok.y, ok.cx, ok.cy), std::make_tuple(178, 7, 32, 14));
}

TEST_P(EveryProgram, VersionBlock)
{
    // at() throws for a missing key, so the checks for an empty CompanyName and LegalTrademarks
    // also require both keys to be present. The version numbers here are comma-separated, not
    // dotted.
    const auto& version = GetParam().resources().version;
    const std::string name = GetParam().name;
    EXPECT_EQ(version.at("FileDescription"), name + " MFC ｱﾌﾟﾘｹｰｼｮﾝ");
    EXPECT_EQ(version.at("ProductName"), name + " ｱﾌﾟﾘｹｰｼｮﾝ");
    EXPECT_EQ(version.at("InternalName"), name);
    EXPECT_EQ(version.at("OriginalFilename"), name + ".EXE");
    EXPECT_EQ(version.at("FileVersion"), "1, 0, 0, 1");
    EXPECT_EQ(version.at("ProductVersion"), "1, 0, 0, 1");
    EXPECT_EQ(version.at("CompanyName"), "");
    EXPECT_EQ(version.at("LegalTrademarks"), "");
}

// The lambda names each instantiation after its program, so results read as
// Classic/EveryProgram.AboutBoxTemplate/pendrel and so on.
INSTANTIATE_TEST_SUITE_P(Classic, EveryProgram, testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClassicResources, ProgramStringsDiffer)
{
    // In zorbel the document fields read "Dusmel" and only the sixth field keeps "Zorbel", and
    // pendrel likewise shows "Pendre". So a program's name and its document name need not agree.
    EXPECT_EQ(*PendrelResources().FindString(129), "\nPendre\nPendre\n\n\nPendrel.Document\nPendre Document");
    EXPECT_EQ(*ZorbelResources().FindString(129), "\nDusmel\nDusmel\n\n\nZorbel.Document\nDusmel Document");
    EXPECT_EQ(*YalticResources().FindString(129), "\nYaltic\nYaltic\n\n\nYaltic.Document\nYaltic Document");
    EXPECT_EQ(*PendrelResources().FindString(32776), "直線位相 FIR ﾌｨﾙﾀを設計します\n直線位相 FIR ﾌｨﾙﾀの設計");
    EXPECT_EQ(*ZorbelResources().FindString(32780), "離散時間信号と周波数分解能を設定します\n設定");
    EXPECT_EQ(*YalticResources().FindString(32772), "-60～60kHz の振幅特性を表示します\n-60～60kHz の振幅特性");
    // Ids without a program string in one program have none there.
    EXPECT_EQ(PendrelResources().FindString(32772), nullptr);
    EXPECT_EQ(YalticResources().FindString(32778), nullptr);
}

TEST(ClassicResources, SameCommandIdMeansDifferentThingsPerProgram)
{
    // Each program has its own string table, so the one id 32775 carries three unrelated texts,
    // and a lookup must go through the right program's set.
    EXPECT_EQ(*PendrelResources().FindString(32775), "正弦波の応答を表示します\n正弦波の応答");
    EXPECT_EQ(*ZorbelResources().FindString(32775), "ﾌﾞﾗｯｸﾏﾝ窓を使用します\nﾌﾞﾗｯｸﾏﾝ窓");
    EXPECT_EQ(*YalticResources().FindString(32775), "設計します\n設計");
}

TEST(ClassicResources, ProgramItemsOfTheDocumentMenu)
{
    struct Case {
        const ResourceSet& (*resources)();
        std::vector<int> path;
        unsigned id;
        const char* text;
    };
    // Paths run from one to four indices. Yaltic's {5, 0, 0, 1} is a command inside three nested
    // pop-ups, starting at the sixth top-level entry.
    const Case cases[] = {
        {PendrelResources, {4}, 32776, "設計(&D)"},
        {PendrelResources, {5, 0, 0}, 32773, "ｲﾝﾊﾟﾙｽ応答(&I)"},
        {PendrelResources, {5, 0, 2}, 32775, "正弦波の応答(&S)"},
        {PendrelResources, {5, 1}, 32771, "周波数特性(&R)"},
        {PendrelResources, {6, 1}, 32778, "縮小(&D)"},
        {ZorbelResources, {4, 1}, 32772, "ﾊﾞｰﾄﾚｯﾄ(三角窓)(&T)"},
        {ZorbelResources, {5}, 32780, "設定(&S)"},
        {ZorbelResources, {6, 1}, 32779, "振幅ｽﾍﾟｸﾄﾙの表示(&M)"},
        {ZorbelResources, {7, 0}, 32776, "拡大(&U)"},
        {YalticResources, {4}, 32775, "設計(&D)"},
        {YalticResources, {5, 0, 0, 1}, 32774, "位相特性(&P)"},
        {YalticResources, {5, 0, 1}, 32772, "-60～60kHz の振幅特性(&S)"},
        {YalticResources, {5, 1}, 32771, "入出力信号波形(&T)"},
    };
    for (const Case& c : cases) {
        const MenuItem& item = ItemAt(*c.resources().FindMenu(129), c.path);
        // The kind check makes sure each path ends on a command and not on a pop-up with the same
        // text.
        EXPECT_EQ(item.kind, MenuItem::Kind::Command) << c.text;
        EXPECT_EQ(item.id, c.id) << c.text;
        EXPECT_EQ(item.text, c.text);
    }
    // These three lines check the texts of pop-ups that hold the commands above; for example,
    // pendrel's {5} holds both {5, 0, 0} and {5, 1}.
    EXPECT_EQ(ItemAt(*PendrelResources().FindMenu(129), {5}).text, "入出力信号波形/周波数特性(&S)");
    EXPECT_EQ(ItemAt(*YalticResources().FindMenu(129), {5, 0, 0}).text, "0～15kHz の周波数特性(&O)");
    EXPECT_EQ(ItemAt(*ZorbelResources().FindMenu(129), {6}).text, "離散時間信号/振幅ｽﾍﾟｸﾄﾙ(&D)");
}

TEST(ClassicResources, AboutBoxDescriptionPerProgram)
{
    struct Case {
        const ResourceSet& (*resources)();
        const char* text;
        int x, y, cx, cy, x2, y2, cx2, cy2;
    };
    const Case cases[] = {
        {PendrelResources, "直線位相 FIR ﾌｨﾙﾀの特性", 59, 15, 86, 8, 39, 32, 124, 8},
        {ZorbelResources, "スペクトル分析", 80, 15, 51, 8, 42, 31, 131, 8},
        {YalticResources, "ディジタルフィルタの特性", 60, 17, 79, 8, 40, 31, 125, 8},
    };
    for (const Case& c : cases) {
        const DialogTemplate& about = *c.resources().FindDialog(100);
        // Controls 1 and 2 are the two text lines after the icon. The first line's text and both
        // rectangles differ per program, while the second line's text need only be non-empty.
        const DialogControl& first = about.controls.at(1);
        const DialogControl& second = about.controls.at(2);
        EXPECT_EQ(first.text, c.text);
        EXPECT_EQ(std::tie(first.x, first.y, first.cx, first.cy), std::tie(c.x, c.y, c.cx, c.cy));
        EXPECT_EQ(std::tie(second.x, second.y, second.cx, second.cy), std::tie(c.x2, c.y2, c.cx2, c.cy2));
        EXPECT_FALSE(second.text.empty());
    }
}

TEST(ClassicResources, ParameterDialogsBelongToTheirProgram)
{
    // The ASSERTs stop the test if either dialog is missing, before the ->caption reads below.
    ASSERT_NE(PendrelResources().FindDialog(130), nullptr);
    ASSERT_NE(PendrelResources().FindDialog(131), nullptr);
    EXPECT_EQ(PendrelResources().FindDialog(130)->caption, "直線位相 FIR ﾃﾞｨｼﾞﾀﾙﾌｨﾙﾀの設計");
    EXPECT_EQ(PendrelResources().FindDialog(131)->caption, "正弦波の設定");
    // Addresses are compared here. The check passes when yaltic has no dialog 130 or has one of
    // its own, and fails only if both programs return the same template.
    EXPECT_NE(YalticResources().FindDialog(130), PendrelResources().FindDialog(130));
}

}  // namespace

namespace {

// Returns the first control with the given id; when text is non-empty, the control's text must
// match as well. Static controls share id -1, so their text is what tells them apart. With empty
// text only the id is matched, and nullptr comes back when nothing matches.
const DialogControl* FindControl(const DialogTemplate& t, int id, const std::string& text = "")
{
    for (const DialogControl& c : t.controls) {
        if (c.id == id && (text.empty() || c.text == text)) return &c;
    }
    return nullptr;
}

TEST(PendrelDialogTemplates, ControlsAtTheirPlaces)
{
    using K = DialogControl::Kind;
    struct Case {
        unsigned dialog;
        int id;
        const char* text;
        K kind;
        int x, y, cx, cy;
        bool groupStart;
    };
    // groupStart states whether WS_GROUP must be set. It is true for the static texts, the group
    // boxes and the first radio button of each group, and false for the rest.
    const Case cases[] = {
        {130, 1, "OK", K::DefPushButton, 164, 7, 50, 14, false},
        {130, 2, "ｷｬﾝｾﾙ", K::PushButton, 164, 24, 50, 14, false},
        {130, 1004, "", K::HScrollBar, 57, 138, 40, 11, false},
        {130, 1005, "", K::Edit, 58, 122, 40, 14, false},
        {130, -1, "次数： 2M = ", K::StaticText, 17, 125, 39, 8, true},
        {130, 1007, "", K::HScrollBar, 127, 107, 40, 11, false},
        {130, -1, "ｶｲｻﾞｰ窓のﾊﾟﾗﾒｰﾀ (4<α<9)：α =", K::StaticText, 17, 94, 107, 8, true},
        {130, -1, "窓関数", K::GroupBox, 90, 14, 64, 62, true},
        {130, 1002, "方形窓", K::AutoRadioButton, 101, 24, 39, 10, true},
        {130, 1013, "ｶｲｻﾞｰ窓", K::AutoRadioButton, 101, 56, 43, 10, false},
        {130, -1, "周波数特性", K::GroupBox, 20, 14, 52, 62, true},
        {130, 1000, "LPF", K::AutoRadioButton, 32, 25, 29, 10, true},
        {130, 1015, "BEF", K::AutoRadioButton, 32, 61, 29, 10, false},
        {131, 1, "OK", K::DefPushButton, 254, 7, 50, 14, false},
        {131, 1006, "", K::Edit, 149, 88, 40, 14, false},
        {131, 1009, "", K::HScrollBar, 149, 153, 40, 11, false},
        {131, 1011, "", K::ComboBox, 53, 87, 48, 39, false},
        {131, -1, "a3 =", K::StaticText, 36, 139, 14, 8, true},
        {131, -1, "f3 =", K::StaticText, 132, 138, 14, 8, true},
        {131, -1, "入力信号： x(nTs)=a1sin(2πf1nTs)+a2sin(2πf2nTs)+a3sin(2πf3nTs)", K::StaticText, 14, 22, 228, 8,
         true},
    };
    for (const Case& c : cases) {
        const DialogTemplate& t = *PendrelResources().FindDialog(c.dialog);
        const DialogControl* control = FindControl(t, c.id, c.text);
        ASSERT_NE(control, nullptr) << c.dialog << " " << c.id << " " << c.text;
        EXPECT_EQ(control->kind, c.kind) << c.text;
        EXPECT_EQ(std::tie(control->x, control->y, control->cx, control->cy), std::tie(c.x, c.y, c.cx, c.cy))
            << c.dialog << " " << c.id << " " << c.text;
        // Only the WS_GROUP bit is tested, so other style bits do not affect this check.
        EXPECT_EQ((control->style & WS_GROUP) != 0, c.groupStart) << c.dialog << " " << c.id << " " << c.text;
    }
    const DialogTemplate& sine = *PendrelResources().FindDialog(131);
    EXPECT_EQ(std::tie(sine.cx, sine.cy), std::make_tuple(311, 193));
    EXPECT_EQ(PendrelResources().FindDialog(130)->cx, 223);
    EXPECT_EQ(PendrelResources().FindDialog(130)->cy, 166);
    // The sine dialog's last control must be an icon that shows icon 128.
    EXPECT_EQ(sine.controls.back().kind, DialogControl::Kind::StaticIcon);
    EXPECT_EQ(sine.controls.back().iconId, 128u);
    const std::vector<std::string> items = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5",
                                            "0.6", "0.7", "0.8", "0.9", "1.0"};
    // Each of the three combo boxes must list the eleven values 0.0 to 1.0 in this order and have
    // both CBS_SIMPLE and CBS_SORT. Masking with both bits and comparing to both fails if either
    // bit is missing.
    for (int id : {1010, 1011, 1012}) {
        const DialogControl* combo = FindControl(sine, id);
        EXPECT_EQ(combo->items, items) << id;
        EXPECT_EQ(combo->style & (CBS_SIMPLE | CBS_SORT), CBS_SIMPLE | CBS_SORT) << id;
    }
}

}  // namespace
