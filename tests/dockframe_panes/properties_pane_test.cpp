// The properties pane: object combo box, tool-bar commands, layout and the
// sample property grid.
#include <QAction>
#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include "classlib/core/cmdui.h"
#include "classlib/panes/colorref.h"
#include "classlib/panes/pane_dc.h"
#include "dockframe/panes/properties_wnd.h"
#include "pane_fixture.h"

// Rows print as {name, value, depth} in failure messages.
void PrintTo(const CMFCPropertyGridCtrl::ShownRow& row, std::ostream* os)
{
    *os << "{" << row.name << ", " << row.value << ", " << row.depth << "}";
}

namespace {

using Rows = std::vector<CMFCPropertyGridCtrl::ShownRow>;

class PropertiesPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static PaneTestApp app;
        AfxSetResourceSet(&PaneResources());
        automaticColour = GetSysColor(COLOR_3DFACE);
        ASSERT_TRUE(host.Dock(pane, 150, 0x56004140, 260, 520));
    }

    CMFCPropertyGridProperty& Prop(const char* name)
    {
        CMFCPropertyGridProperty* prop = pane.GetGrid().FindItemByName(name);
        EXPECT_NE(prop, nullptr) << name;
        return *prop;
    }

    // Check and enabled state of a tool-bar button (enabled at first) after the
    // update pass that the pane's tool bar runs with the pane as its target.
    std::pair<bool, bool> CommandState(UINT id)
    {
        QAction action;
        CCmdUI ui(id, &action);
        ui.DoUpdate(&pane, TRUE);
        return {action.isChecked(), action.isEnabled()};
    }

    COLORREF automaticColour = 0;
    PaneHost host;
    CPropertiesWnd pane;
};

const Rows kStartRows = {
    {"表示", "", 0},
    {"3D 表示", "False", 1},
    {"罫線", "ダイアログ枠", 1},
    {"キャプション", "バージョン情報", 1},
    {"ウィンドウ サイズ", "250, 150", 0},
    {"高さ", "250", 1},
    {"幅", "150", 1},
    {"フォント", "", 0},
    {"フォント", "ＭＳ Ｐゴシック, 9", 1},
    {"システム フォントを使用する", "True", 1},
    {"その他", "", 0},
    {"(名前)", "アプリケーション", 1},
    {"ウィンドウの色", "210, 192, 254", 1},
    {"アイコン", "", 1},
    {"フォルダー", "c:\\", 1},
    {"階層", "", 0},
};

TEST_F(PropertiesPaneTest, ComboShowsTheApplicationItemFirst)
{
    CPaneComboBox& combo = pane.GetObjectCombo();
    EXPECT_EQ(combo.GetDlgCtrlID(), 1u);
    EXPECT_EQ(combo.GetStyle(), 0x56800103u);
    ASSERT_EQ(combo.GetCount(), 2);
    std::string first, second;
    combo.GetLBText(0, first);
    combo.GetLBText(1, second);
    EXPECT_EQ(first, "アプリケーション");
    EXPECT_EQ(second, "プロパティ ウィンドウ");
    EXPECT_EQ(combo.GetCurSel(), 0);
    // The grid's "(名前)" repeats the combo's first item.
    EXPECT_EQ(Prop("(名前)").GetValue().TextValue(), first);
}

TEST_F(PropertiesPaneTest, GridStartsWithTheSampleRowsAndTheHierarchyCollapsed)
{
    CMFCPropertyGridCtrl& grid = pane.GetGrid();
    EXPECT_FALSE(grid.IsHeaderCtrl());
    EXPECT_EQ(grid.GetHeaderText(0), "Property");
    EXPECT_EQ(grid.GetHeaderText(1), "Value");
    EXPECT_TRUE(grid.IsDescriptionArea());
    EXPECT_TRUE(grid.IsVSDotNetLook());
    EXPECT_TRUE(grid.IsMarkModifiedProperties());
    EXPECT_EQ(grid.GetPropertyCount(), 5);
    EXPECT_EQ(grid.GetShownRows(), kStartRows);
    EXPECT_TRUE(Prop("ウィンドウ サイズ").IsValueList());
    EXPECT_FALSE(Prop("表示").IsValueList());
    EXPECT_FALSE(Prop("階層").IsExpanded());
}

TEST_F(PropertiesPaneTest, PropertiesCarryTheirDescriptionsAndSettings)
{
    struct Case {
        const char* name;
        const char* description;
        bool enabled;
        bool allowEdit;
        int spinMin, spinMax;  // 0, 0 without a spin control
    };
    const std::vector<Case> cases = {
        {"3D 表示", "ウィンドウのフォントが太字以外になり、また、コントロールが 3D ボーダーで描画されます", true, true, 0, 0},
        {"罫線", "次のうちのどれかです : なし、細枠、サイズ変更可能枠、ダイアログ枠", true, false, 0, 0},
        {"キャプション", "ウィンドウのタイトル バーに表示されるテキストを指定します", true, true, 0, 0},
        {"高さ", "ウィンドウの高さを指定します", true, true, 50, 300},
        {"幅", "ウィンドウの幅を指定します", true, true, 50, 200},
        {"システム フォントを使用する", "ウィンドウで MS Shell Dlg フォントを使用するように指定します", true, true, 0, 0},
        {"(名前)", "", false, true, 0, 0},
        {"ウィンドウの色", "ウィンドウの既定の色を指定します", true, true, 0, 0},
        {"アイコン", "ウィンドウ アイコンを指定します", true, true, 0, 0},
        {"フォルダー", "", true, true, 0, 0},
        {"項目 1", "これは説明です", true, true, 0, 0},
        {"項目 2", "これは説明です", true, true, 0, 0},
        {"項目 3", "これは説明です", true, true, 0, 0},
    };
    for (const Case& c : cases) {
        const CMFCPropertyGridProperty& prop = Prop(c.name);
        EXPECT_EQ(prop.GetDescription(), c.description) << c.name;
        EXPECT_EQ(prop.IsEnabled() != FALSE, c.enabled) << c.name;
        EXPECT_EQ(prop.IsAllowEdit() != FALSE, c.allowEdit) << c.name;
        EXPECT_EQ(prop.HasSpinControl() != FALSE, c.spinMax != 0) << c.name;
        EXPECT_EQ(prop.GetSpinMin(), c.spinMin) << c.name;
        EXPECT_EQ(prop.GetSpinMax(), c.spinMax) << c.name;
    }
    const CMFCPropertyGridProperty& border = Prop("罫線");
    std::vector<std::string> options;
    for (int i = 0; i < border.GetOptionCount(); ++i) options.push_back(border.GetOption(i));
    EXPECT_EQ(options, (std::vector<std::string>{"なし", "細枠", "サイズ変更可能枠", "ダイアログ枠"}));

    // Selecting a property shows its description under the grid.
    pane.GetGrid().SetCurSel(&Prop("幅"));
    EXPECT_NE(pane.GetGrid().GetDescriptionText().find("ウィンドウの幅を指定します"), std::string::npos);
}

TEST_F(PropertiesPaneTest, FontColourAndFileProperties)
{
    const auto& font = dynamic_cast<const CMFCPropertyGridFontProperty&>(*Prop("フォント").GetSubItem(0));
    LOGFONT stock;
    CFont stockFont;
    ASSERT_TRUE(stockFont.CreateStockObject(DEFAULT_GUI_FONT));
    ASSERT_TRUE(stockFont.GetLogFont(&stock));
    LOGFONT expected = stock;
    expected.faceName = "ＭＳ Ｐゴシック";
    EXPECT_EQ(font.GetLogFont(), expected);
    EXPECT_EQ(font.GetFontDialogFlags(), 0x101u);
    EXPECT_EQ(font.GetColor(), static_cast<COLORREF>(-1));
    EXPECT_EQ(font.GetDescription(), "ウィンドウの既定フォントを指定します");

    const auto& colour = dynamic_cast<const CMFCPropertyGridColorProperty&>(Prop("ウィンドウの色"));
    EXPECT_EQ(colour.GetColor(), RGB(210, 192, 254));
    EXPECT_TRUE(colour.IsOtherButtonEnabled());
    EXPECT_TRUE(colour.IsAltColorDialog());
    EXPECT_EQ(colour.GetOtherLabel(), "その他...");
    EXPECT_TRUE(colour.IsAutomaticButtonEnabled());
    EXPECT_EQ(colour.GetAutomaticLabel(), "既定値");
    EXPECT_EQ(colour.GetAutomaticColor(), automaticColour);
    // A later change of the system colours leaves the automatic colour as it was.
    const QPalette saved = QApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Button, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    EXPECT_EQ(colour.GetAutomaticColor(), automaticColour);
    QApplication::setPalette(saved);

    const auto& icon = dynamic_cast<const CMFCPropertyGridFileProperty&>(Prop("アイコン"));
    EXPECT_FALSE(icon.IsFolder());
    EXPECT_TRUE(icon.IsOpenFileDialog());
    EXPECT_EQ(icon.GetValue().TextValue(), "");
    EXPECT_EQ(icon.GetDefExt(), "ico");
    EXPECT_EQ(icon.GetFileDialogFlags(), 0u);
    EXPECT_EQ(icon.GetFilter(), "アイコン ファイル (*.ico)|*.ico|すべてのファイル (*.*)|*.*||");

    const auto& folder = dynamic_cast<const CMFCPropertyGridFileProperty&>(Prop("フォルダー"));
    EXPECT_TRUE(folder.IsFolder());
    EXPECT_EQ(folder.GetValue().TextValue(), "c:\\");
}

TEST_F(PropertiesPaneTest, ExpandAllOpensTheHierarchy)
{
    pane.SendMessage(WM_COMMAND, 154);
    Rows expected = kStartRows;
    for (const CMFCPropertyGridCtrl::ShownRow& row : Rows{{"1 番目のサブレベル", "", 1},
                                                          {"2 番目のサブレベル", "", 2},
                                                          {"項目 1", "値 1", 3},
                                                          {"項目 2", "値 2", 3},
                                                          {"項目 3", "値 3", 3}}) {
        expected.push_back(row);
    }
    EXPECT_EQ(pane.GetGrid().GetShownRows(), expected);
}

TEST_F(PropertiesPaneTest, AlphabeticButtonTogglesAndCarriesTheCheckMark)
{
    EXPECT_EQ(CommandState(151), std::make_pair(false, true));
    pane.SendMessage(WM_COMMAND, 151);
    EXPECT_TRUE(pane.GetGrid().IsAlphabeticMode());
    EXPECT_EQ(CommandState(151), std::make_pair(true, true));
    const Rows alphabetical = pane.GetGrid().GetShownRows();
    ASSERT_FALSE(alphabetical.empty());
    for (std::size_t i = 1; i < alphabetical.size(); ++i) {
        EXPECT_LE(alphabetical[i - 1].name, alphabetical[i].name);
        EXPECT_EQ(alphabetical[i].depth, 0);
    }
    pane.SendMessage(WM_COMMAND, 151);
    EXPECT_FALSE(pane.GetGrid().IsAlphabeticMode());
    EXPECT_EQ(CommandState(151), std::make_pair(false, true));
    EXPECT_EQ(pane.GetGrid().GetShownRows(), kStartRows);
}

TEST_F(PropertiesPaneTest, SpareButtonsChangeNothingAndStayEnabled)
{
    for (const UINT id : {152u, 153u, 154u}) {
        EXPECT_EQ(CommandState(id), std::make_pair(false, true)) << id;
    }
    for (const UINT id : {152u, 153u}) {
        pane.SendMessage(WM_COMMAND, id);
        EXPECT_EQ(pane.GetGrid().GetShownRows(), kStartRows) << id;
        EXPECT_FALSE(pane.GetGrid().IsAlphabeticMode());
    }
}

TEST_F(PropertiesPaneTest, ComboToolBarAndGridStackFromTheTop)
{
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{260, 520}, Size{180, 300}}) {
        pane.GetClientWidget()->setFixedSize(s.w, s.h);
        ProcessEvents();
        const CRect combo = WindowRectInPane(pane.GetObjectCombo(), pane);
        const CRect bar = WindowRectInPane(pane.GetToolBar(), pane);
        const CRect grid = WindowRectInPane(pane.GetGrid(), pane);
        const int cyCmb = combo.Height();
        const int cyTlb = pane.GetToolBar().CalcFixedLayout(FALSE, TRUE).cy;
        EXPECT_GT(cyCmb, 0);
        EXPECT_GT(cyTlb, 0);
        EXPECT_EQ(combo.left, 0);
        EXPECT_EQ(combo.top, 0);
        EXPECT_EQ(combo.Width(), s.w);
        EXPECT_EQ(bar.left, 0);
        EXPECT_EQ(bar.top, cyCmb);
        EXPECT_EQ(bar.Width(), s.w);
        EXPECT_EQ(bar.Height(), cyTlb);
        EXPECT_EQ(grid.left, 0);
        EXPECT_EQ(grid.top, cyCmb + cyTlb);
        EXPECT_EQ(grid.Width(), s.w);
        EXPECT_EQ(grid.Height(), s.h - (cyCmb + cyTlb));
    }
}

TEST_F(PropertiesPaneTest, GridFontIsTheRegularFontAtTheMenuFontsSize)
{
    LOGFONT regular;
    ASSERT_TRUE(GetGlobalData().fontRegular.GetLogFont(&regular));
    NONCLIENTMETRICS metrics;
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(GetGlobalData().GetNonClientMetrics(metrics));
    LOGFONT expected = regular;
    expected.height = metrics.lfMenuFont.height;
    expected.weight = metrics.lfMenuFont.weight;
    expected.italic = metrics.lfMenuFont.italic;
    EXPECT_EQ(pane.GetGridFont().Attributes(), expected);
    for (const CFont* font : {pane.GetGrid().GetFont(), pane.GetObjectCombo().GetFont()}) {
        ASSERT_NE(font, nullptr);
        const LOGFONT& shown = font->Attributes();
        EXPECT_EQ(shown.faceName, expected.faceName);
        EXPECT_EQ(shown.height, expected.height);
    }
    // A setting change builds the font again, with the same result.
    pane.SendMessage(WM_SETTINGCHANGE);
    EXPECT_EQ(pane.GetGridFont().Attributes(), expected);
}

TEST_F(PropertiesPaneTest, EditedValuesAreMarkedAndShown)
{
    CMFCPropertyGridProperty& height = Prop("高さ");
    height.SetValue(COleVariant(120L));
    ProcessEvents();
    EXPECT_TRUE(height.IsModified());
    EXPECT_FALSE(Prop("幅").IsModified());
    EXPECT_EQ(pane.GetGrid().GetShownRows()[4].value, "120, 150");
    height.SetValue(COleVariant(250L));
    EXPECT_FALSE(height.IsModified());
}

TEST_F(PropertiesPaneTest, FocusOnThePaneGoesToTheGrid)
{
    pane.GetClientWidget()->window()->activateWindow();
    pane.SendMessage(WM_SETFOCUS);
    EXPECT_EQ(pane.GetGrid().GetWidget()->window()->focusWidget(), pane.GetGrid().GetWidget());
}

}  // namespace
