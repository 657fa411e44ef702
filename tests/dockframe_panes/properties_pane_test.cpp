// The properties pane: object combo box, tool-bar commands, layout and the
// sample property grid.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "classlib/core/cmdui_internal.h"
#include "classlib/panes/colorref.h"
#include "classlib/panes/pane_dc.h"
#include "classlib/panes/property_grid_internal.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dockframe/panes/properties_wnd.h"
#include "pane_fixture.h"

// Rows print as {name, value, depth} in failure messages.
void PrintTo(const CMFCPropertyGridCtrl::ShownRow& row, std::ostream* os)
{
    *os << "{" << row.name << ", " << row.value << ", " << row.depth << "}";
}

namespace {

using Rows = std::vector<CMFCPropertyGridCtrl::ShownRow>;

// Each test gets a fresh host and pane, already docked with a 260 x 520 client area. Because pane
// is declared after host, it is destroyed first, while its parent window still exists.
class PropertiesPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PaneTestApp::Instance();
        // The resource set is installed before the pane is created, because creating the pane
        // loads from it.
        AfxSetResourceSet(&PaneResources());
        // The automatic colour is captured before docking so that later tests can check the colour
        // property kept this value.
        automaticColour = GetSysColor(COLOR_3DFACE);
        // A failure here stops the test before any of its body runs.
        ASSERT_TRUE(host.Dock(pane, 150, 0x56004140, 260, 520));
    }

    CMFCPropertyGridProperty& Prop(const char* name)
    {
        // Finds a property by its shown name and reports a missing name as a failure that includes
        // the name.
        CMFCPropertyGridProperty* prop = pane.GetGrid().FindItemByName(name);
        EXPECT_NE(prop, nullptr) << name;
        return *prop;
    }

    // Check and enabled state of a tool-bar button (enabled at first) after the
    // update pass that the pane's tool bar runs with the pane as its target.
    std::pair<bool, bool> CommandState(UINT id)
    {
        QAction action;
        // A new QAction starts unchecked and enabled. A handler that touches neither state
        // therefore yields {false, true}, while a handler that sets them leaves its result on the
        // action.
        CActionCmdUI ui(id, &action);
        ui.DoUpdate(&pane, TRUE);
        return {action.isChecked(), action.isEnabled()};
    }

    COLORREF automaticColour = 0;
    PaneHost host;
    CPropertiesWnd pane;
};

// Runs open() and drives the first modal dialog of kind Dialog that it shows;
// a dialog left open is cancelled. FALSE when no such dialog came.
template <class Dialog>
bool WithModal(const std::function<void()>& open, const std::function<void(Dialog&)>& drive)
{
    // Only the first matching dialog is driven; the seen flag makes later timer ticks ignore it.
    bool seen = false;
    QTimer poll;
    // The zero-interval timer fires inside the modal loop that open() starts, which is how drive()
    // can reach the dialog before open() returns.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || seen) return;
        seen = true;
        drive(*dialog);
        // A dialog that drive() leaves visible is rejected, so the modal loop ends and open() can
        // return.
        if (dialog->isVisible()) dialog->reject();
    });
    poll.start(0);
    open();
    ProcessEvents();
    // Callers assert this result, so a dialog that never appeared fails the test instead of
    // passing with nothing checked.
    return seen;
}

// The button of the open colour pop-up whose text is `text`, or whose swatch is `colour`.
QAbstractButton* PopupButton(const char* text, COLORREF colour = 0)
{
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return nullptr;
    for (QAbstractButton* button : popup->findChildren<QAbstractButton*>()) {
        // With no text given, buttons are matched by the COLORREF stored in their "colorref"
        // property, which is how palette swatches are found.
        if (text ? button->text() == QString::fromUtf8(text) : button->property("colorref").toUInt() == colour) {
            return button;
        }
    }
    return nullptr;
}

// These are the expected rows, in display order, after SetUp. Depth 0 marks the five top-level
// groups. The "階層" group is collapsed, so none of its children are listed. The group value "250,
// 150" is built from its children "高さ" and "幅".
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

// Checks the combo's control id, its exact style bits, its two items in order, and that the first
// item is selected.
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

// The header control is hidden, but its texts are still set. The five top-level properties are the
// five depth-0 rows of kStartRows.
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
    // One entry per property. spinMin and spinMax are both 0 for a property without a spin
    // control.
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
    // Each expectation carries the property's name, so a failing case can be identified from the
    // output.
    for (const Case& c : cases) {
        const CMFCPropertyGridProperty& prop = Prop(c.name);
        EXPECT_EQ(prop.GetDescription(), c.description) << c.name;
        EXPECT_EQ(prop.IsEnabled() != FALSE, c.enabled) << c.name;
        EXPECT_EQ(prop.IsAllowEdit() != FALSE, c.allowEdit) << c.name;
        // Spin presence is derived from spinMax alone. Every case that has a spin control has a
        // nonzero maximum.
        EXPECT_EQ(prop.HasSpinControl() != FALSE, c.spinMax != 0) << c.name;
        EXPECT_EQ(prop.GetSpinMin(), c.spinMin) << c.name;
        EXPECT_EQ(prop.GetSpinMax(), c.spinMax) << c.name;
    }
    const CMFCPropertyGridProperty& border = Prop("罫線");
    std::vector<std::string> options;
    for (int i = 0; i < border.GetOptionCount(); ++i) options.push_back(border.GetOption(i));
    // The border property has allowEdit false, so its value can come only from these four options,
    // listed in order.
    EXPECT_EQ(options, (std::vector<std::string>{"なし", "細枠", "サイズ変更可能枠", "ダイアログ枠"}));

    // Selecting a property shows its description under the grid.
    pane.GetGrid().SetCurSel(&Prop("幅"));
    // The test checks that the text is contained in the description area rather than equal to it.
    EXPECT_NE(pane.GetGrid().GetDescriptionText().find("ウィンドウの幅を指定します"), std::string::npos);
}

TEST_F(PropertiesPaneTest, FontColourAndFileProperties)
{
    // The group and its first sub-item share the name "フォント", so the font property is reached
    // through the group's sub-item 0.
    const auto& font = dynamic_cast<const CMFCPropertyGridFontProperty&>(*Prop("フォント").GetSubItem(0));
    LOGFONT stock;
    CFont stockFont;
    ASSERT_TRUE(stockFont.CreateStockObject(DEFAULT_GUI_FONT));
    ASSERT_TRUE(stockFont.GetLogFont(&stock));
    // The expected font is the stock default GUI font with only the face name replaced.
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
    // The icon property starts empty. Its filter uses the pipe-separated form ending in a doubled
    // bar.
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
    // Command 154 expands every group. Because "階層" is the last group, its five rows are appended
    // after the start rows, at depths 1 to 3.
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
    // Before any toggle, the update handler leaves the button unchecked and enabled.
    EXPECT_EQ(CommandState(151), std::make_pair(false, true));
    pane.SendMessage(WM_COMMAND, 151);
    EXPECT_TRUE(pane.GetGrid().IsAlphabeticMode());
    EXPECT_EQ(CommandState(151), std::make_pair(true, true));
    const Rows alphabetical = pane.GetGrid().GetShownRows();
    ASSERT_FALSE(alphabetical.empty());
    // In alphabetic mode the list is flat (every depth is 0), and the names are in non-decreasing
    // std::string order, which compares UTF-8 bytes.
    for (std::size_t i = 1; i < alphabetical.size(); ++i) {
        EXPECT_LE(alphabetical[i - 1].name, alphabetical[i].name);
        EXPECT_EQ(alphabetical[i].depth, 0);
    }
    // A second 151 switches the mode back. The rows return exactly to kStartRows with the
    // hierarchy still collapsed.
    pane.SendMessage(WM_COMMAND, 151);
    EXPECT_FALSE(pane.GetGrid().IsAlphabeticMode());
    EXPECT_EQ(CommandState(151), std::make_pair(false, true));
    EXPECT_EQ(pane.GetGrid().GetShownRows(), kStartRows);
}

TEST_F(PropertiesPaneTest, SpareButtonsChangeNothingAndStayEnabled)
{
    // Command 154 is checked for its state only. It is not sent in the next loop, because it would
    // expand the rows and kStartRows would no longer match.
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
    // The same stacking must hold after a resize. For example, at 260 x 520 the grid starts at
    // cyCmb + cyTlb and fills the remaining 520 - (cyCmb + cyTlb) pixels.
    for (const Size s : {Size{260, 520}, Size{180, 300}}) {
        ClientWidgetOf(pane)->setFixedSize(s.w, s.h);
        ProcessEvents();
        const CRect combo = WindowRectInPane(pane.GetObjectCombo(), pane);
        const CRect bar = WindowRectInPane(pane.GetToolBar(), pane);
        const CRect grid = WindowRectInPane(pane.GetGrid(), pane);
        const int cyCmb = combo.Height();
        // The tool bar's expected height comes from its own horizontal fixed-layout calculation.
        const int cyTlb = pane.GetToolBar().CalcFixedLayout(FALSE, TRUE).cy;
        // The combo box is as high as its selection field; the 200 counts the dropped-down list.
        EXPECT_EQ(cyCmb, WidgetOf(pane.GetObjectCombo())->sizeHint().height());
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
    // The expected font is the regular font's face with the menu font's height, weight and italic
    // flag.
    LOGFONT expected = regular;
    expected.height = metrics.lfMenuFont.height;
    expected.weight = metrics.lfMenuFont.weight;
    expected.italic = metrics.lfMenuFont.italic;
    EXPECT_EQ(pane.GetGridFont().Attributes(), expected);
    // The grid and the combo box are compared on face name and height only.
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
    // Setting 120 marks only "高さ". Row 4, "ウィンドウ サイズ", then reads "120, 150" because the group
    // value is rebuilt from its children.
    height.SetValue(COleVariant(120L));
    ProcessEvents();
    EXPECT_TRUE(height.IsModified());
    EXPECT_FALSE(Prop("幅").IsModified());
    EXPECT_EQ(pane.GetGrid().GetShownRows()[4].value, "120, 150");
    // Setting the start value of 250 again clears the mark, so being modified means differing from
    // the original value rather than having been edited at some point.
    height.SetValue(COleVariant(250L));
    EXPECT_FALSE(height.IsModified());
}

TEST_F(PropertiesPaneTest, FocusOnThePaneGoesToTheGrid)
{
    // The pane's top-level window is activated before WM_SETFOCUS is sent, and the test then
    // checks which widget that window holds focus on.
    ClientWidgetOf(pane)->window()->activateWindow();
    pane.SendMessage(WM_SETFOCUS);
    EXPECT_EQ(WidgetOf(pane.GetGrid())->window()->focusWidget(), WidgetOf(pane.GetGrid()));
}

}  // namespace

namespace {

CMFCPropertyGridCtrl::ShownRow RowOf(CMFCPropertyGridCtrl& grid, const char* name)
{
    // Returns the first row with the name, so for "フォント" it returns the group row. A missing name
    // adds a non-fatal failure and returns a default row.
    for (const CMFCPropertyGridCtrl::ShownRow& row : grid.GetShownRows()) {
        if (row.name == name) return row;
    }
    ADD_FAILURE() << name;
    return {};
}

TEST_F(PropertiesPaneTest, FontDialogSetsTheFontShownAsFaceAndSize)
{
    auto& font = dynamic_cast<CMFCPropertyGridFontProperty&>(*Prop("フォント").GetSubItem(0));
    QString family;
    int weight = 0;
    // The dialog is set to 12 points with underline. The family and weight are read back from the
    // dialog after it resolves the chosen font.
    ASSERT_TRUE(WithModal<QFontDialog>([&] { font.OnClickButton(CPoint()); }, [&](QFontDialog& dialog) {
        QFont chosen = dialog.currentFont();
        chosen.setPointSize(12);
        chosen.setUnderline(true);
        dialog.setCurrentFont(chosen);
        family = dialog.currentFont().family();
        weight = dialog.currentFont().weight();
        dialog.accept();
    }));
    // The installed font that the face maps to kept: the face keeps its name.
    EXPECT_EQ(font.GetLogFont().faceName, "ＭＳ Ｐゴシック");
    // The value -16 is 12 points at 96 pixels per inch (12 × 96 / 72 = 16), stored negative as a
    // character height in the LOGFONT convention.
    EXPECT_EQ(font.GetLogFont().height, -16);
    EXPECT_EQ(font.GetLogFont().weight, weight);
    EXPECT_EQ(font.GetLogFont().underline, 1);
    EXPECT_TRUE(font.IsModified());
    // Index 8 is the font sub-item, following kStartRows. A bold row marks a modified value.
    CMFCPropertyGridCtrl::ShownRow row = pane.GetGrid().GetShownRows()[8];
    EXPECT_EQ(row.value, "ＭＳ Ｐゴシック, 12");
    EXPECT_TRUE(row.bold);

    // Another family chosen: the face is that family.
    ASSERT_TRUE(WithModal<QFontDialog>([&] { font.OnClickButton(CPoint()); }, [&](QFontDialog& dialog) {
        QFont chosen = dialog.currentFont();
        // The family toggles between two names, so it always differs from the current one.
        chosen.setFamily(chosen.family() == QStringLiteral("DejaVu Serif") ? QStringLiteral("DejaVu Sans")
                                                                             : QStringLiteral("DejaVu Serif"));
        dialog.setCurrentFont(chosen);
        family = dialog.currentFont().family();
        dialog.accept();
    }));
    EXPECT_EQ(font.GetLogFont().faceName, family.toStdString());
    row = pane.GetGrid().GetShownRows()[8];
    EXPECT_EQ(row.value, family.toStdString() + ", 12");

    // Cancelling leaves the font as it is.
    const LOGFONT before = font.GetLogFont();
    // Changing the size to 20 and then rejecting must leave every LOGFONT field as it was before.
    ASSERT_TRUE(WithModal<QFontDialog>([&] { font.OnClickButton(CPoint()); }, [](QFontDialog& dialog) {
        QFont other = dialog.currentFont();
        other.setPointSize(20);
        dialog.setCurrentFont(other);
        dialog.reject();
    }));
    EXPECT_EQ(font.GetLogFont(), before);
}

TEST_F(PropertiesPaneTest, ColourPopupPaletteOtherAndDefault)
{
    auto& colour = dynamic_cast<CMFCPropertyGridColorProperty&>(Prop("ウィンドウの色"));
    CMFCPropertyGridCtrl& grid = pane.GetGrid();

    // A palette cell.
    colour.OnClickButton(CPoint());
    QAbstractButton* blue = PopupButton(nullptr, RGB(0, 0, 255));
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(PopupButton("既定値"), nullptr);
    ASSERT_NE(PopupButton("その他..."), nullptr);
    blue->click();
    ProcessEvents();
    // Clicking a swatch closes the pop-up and stores the colour. The row shows the colour as "r,
    // g, b" in bold.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(colour.GetColor(), RGB(0, 0, 255));
    EXPECT_EQ(RowOf(grid, "ウィンドウの色").value, "0, 0, 255");
    EXPECT_TRUE(RowOf(grid, "ウィンドウの色").bold);

    // "その他..." opens the class library's colour dialog.
    colour.OnClickButton(CPoint());
    ASSERT_NE(PopupButton("その他..."), nullptr);
    // The button is looked up inside open(), so the click happens while the timer is already
    // running. The dialog starts at the current colour, which is the blue set above.
    ASSERT_TRUE(WithModal<QColorDialog>([] { PopupButton("その他...")->click(); }, [](QColorDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.currentColor(), QColor(0, 0, 255));
        dialog.setCurrentColor(QColor(1, 2, 3));
        dialog.accept();
    }));
    EXPECT_EQ(colour.GetColor(), RGB(1, 2, 3));

    // "既定値": the automatic colour, shown by its label.
    colour.OnClickButton(CPoint());
    ASSERT_NE(PopupButton("既定値"), nullptr);
    PopupButton("既定値")->click();
    ProcessEvents();
    // The default button stores -1 as the colour, and the row shows the button's label instead of
    // numbers.
    EXPECT_EQ(colour.GetColor(), static_cast<COLORREF>(-1));
    EXPECT_EQ(RowOf(grid, "ウィンドウの色").value, "既定値");
    EXPECT_TRUE(colour.IsModified());
}

TEST_F(PropertiesPaneTest, FileAndFolderDialogs)
{
    // An empty app.ico is created in a temporary directory, so the file dialog in existing-file
    // mode can accept it. The directory is removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString icon = dir.filePath(QStringLiteral("app.ico"));
    QFile(icon).open(QIODevice::WriteOnly);

    auto& file = dynamic_cast<CMFCPropertyGridFileProperty&>(Prop("アイコン"));
    ASSERT_TRUE(WithModal<QFileDialog>([&] { file.OnClickButton(CPoint()); }, [&](QFileDialog& dialog) {
        // The pipe-separated filter arrives as two name filters, and the dialog opens in open mode
        // with "ico" as its default suffix.
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{QStringLiteral("アイコン ファイル (*.ico)"), QStringLiteral("すべてのファイル (*.*)")}));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("ico"));
        dialog.selectFile(icon);
        static_cast<QDialog&>(dialog).accept();
    }));
    EXPECT_EQ(file.GetValue().TextValue(), icon.toStdString());
    EXPECT_EQ(RowOf(pane.GetGrid(), "アイコン").value, icon.toStdString());
    EXPECT_TRUE(RowOf(pane.GetGrid(), "アイコン").bold);

    auto& folder = dynamic_cast<CMFCPropertyGridFileProperty&>(Prop("フォルダー"));
    // The folder property opens the dialog in directory mode. After it is accepted, the property
    // holds the chosen path and is drawn bold.
    ASSERT_TRUE(WithModal<QFileDialog>([&] { folder.OnClickButton(CPoint()); }, [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        dialog.setDirectory(dir.path());
        dialog.selectFile(dir.path());
        static_cast<QDialog&>(dialog).accept();
    }));
    EXPECT_EQ(folder.GetValue().TextValue(), dir.path().toStdString());
    EXPECT_TRUE(RowOf(pane.GetGrid(), "フォルダー").bold);
}

TEST_F(PropertiesPaneTest, ModifiedComboAndSpinValuesAreBold)
{
    CMFCPropertyGridCtrl& grid = pane.GetGrid();
    // Before any edit, no row is bold.
    for (const CMFCPropertyGridCtrl::ShownRow& row : grid.GetShownRows()) EXPECT_FALSE(row.bold) << row.name;

    // Values are changed through the grid's own value editors. ProcessEvents lets each editor's
    // change reach the property.
    auto* border = qobject_cast<QComboBox*>(PropertyGridInternal::ValueEditor(grid, &Prop("罫線")));
    ASSERT_NE(border, nullptr);
    border->setCurrentText(QStringLiteral("なし"));
    auto* showBold = qobject_cast<QComboBox*>(PropertyGridInternal::ValueEditor(grid, &Prop("3D 表示")));
    ASSERT_NE(showBold, nullptr);
    showBold->setCurrentText(QStringLiteral("True"));
    ProcessEvents();
    auto* height = qobject_cast<QSpinBox*>(PropertyGridInternal::ValueEditor(grid, &Prop("高さ")));
    ASSERT_NE(height, nullptr);
    height->setValue(120);
    ProcessEvents();

    // Only the edited rows turn bold. "幅" was not touched and must stay regular.
    for (const char* name : {"罫線", "3D 表示", "高さ"}) EXPECT_TRUE(RowOf(grid, name).bold) << name;
    EXPECT_FALSE(RowOf(grid, "幅").bold);
    EXPECT_EQ(RowOf(grid, "罫線").value, "なし");
    EXPECT_EQ(RowOf(grid, "高さ").value, "120");
    // The editor itself draws the value bold.
    EXPECT_TRUE(PropertyGridInternal::ValueEditor(grid, &Prop("罫線"))->font().bold());
}

TEST_F(PropertiesPaneTest, SpinEditorsKeepTheirRange)
{
    struct Case {
        const char* name;
        int min, max;
    };
    // Each spin editor must carry the same range as its property: 50..300 for height and 50..200
    // for width.
    for (const Case c : {Case{"高さ", 50, 300}, Case{"幅", 50, 200}}) {
        auto* spin = qobject_cast<QSpinBox*>(PropertyGridInternal::ValueEditor(pane.GetGrid(), &Prop(c.name)));
        ASSERT_NE(spin, nullptr) << c.name;
        EXPECT_EQ(spin->minimum(), c.min);
        EXPECT_EQ(spin->maximum(), c.max);
        // Typed past the top, the digits beyond it are refused.
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("999"));
        QTest::keyClick(spin, Qt::Key_Return);
        ProcessEvents();
        // Typing 999 and pressing Return must leave the committed value inside the range; only the
        // bounds are checked.
        EXPECT_GE(Prop(c.name).GetValue().LongValue(), c.min) << c.name;
        EXPECT_LE(Prop(c.name).GetValue().LongValue(), c.max) << c.name;
        // Stepping stops at the ends.
        spin = qobject_cast<QSpinBox*>(PropertyGridInternal::ValueEditor(pane.GetGrid(), &Prop(c.name)));
        // 400 steps is more than the 250 one-unit steps from 300 down to 50, so the value must end
        // at the minimum.
        for (int i = 0; i < 400; ++i) spin->stepDown();
        ProcessEvents();
        EXPECT_EQ(Prop(c.name).GetValue().LongValue(), c.min) << c.name;
    }
}

TEST_F(PropertiesPaneTest, NameColumnFitsTheNamesAndFollowsTheDividerDrag)
{
    CMFCPropertyGridCtrl& grid = pane.GetGrid();
    auto* tree = WidgetOf(grid)->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    // In a narrow pane the values keep a third of the width.
    ClientWidgetOf(pane)->setFixedSize(200, 500);
    ProcessEvents();
    // At a width of 200, the name column may take at most two thirds of the viewport, which leaves
    // at least a third for values.
    EXPECT_LE(grid.GetLeftColumnWidth(), tree->viewport()->width() * 2 / 3);
    // With room, the longest name, one level down, is not cut.
    ClientWidgetOf(pane)->setFixedSize(400, 500);
    ProcessEvents();
    const QFontMetrics metrics(tree->font());
    const int longest = metrics.horizontalAdvance(QStringLiteral("システム フォントを使用する"));
    // At a width of 400, the name column must fit the longest name plus two indentation widths for
    // its level.
    EXPECT_GE(grid.GetLeftColumnWidth(), longest + 2 * tree->indentation());

    QWidget* viewport = tree->viewport();
    const int y = tree->visualItemRect(tree->topLevelItem(0)).center().y();
    // The divider is the last pixel of the name column. The press lands there, and the release at
    // x 150 sets the width to 150.
    const int divider = grid.GetLeftColumnWidth() - 1;
    // Press and release report the left button as the one changed. Moves report no changed button,
    // with the left button held in buttons.
    auto send = [viewport](QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(x, y), viewport->mapToGlobal(QPointF(x, y)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, divider, y, Qt::LeftButton);
    send(QEvent::MouseMove, 120, y, Qt::LeftButton);
    send(QEvent::MouseMove, 150, y, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 150, y, Qt::NoButton);
    EXPECT_EQ(grid.GetLeftColumnWidth(), 150);
    // The dragged width stays when the rows change.
    pane.SendMessage(WM_COMMAND, 154);
    ProcessEvents();
    EXPECT_EQ(grid.GetLeftColumnWidth(), 150);

    // A press away from the divider does not move it.
    send(QEvent::MouseButtonPress, 40, y, Qt::LeftButton);
    send(QEvent::MouseMove, 90, y, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 90, y, Qt::NoButton);
    EXPECT_EQ(grid.GetLeftColumnWidth(), 150);
}

TEST_F(PropertiesPaneTest, DisabledPropertyIsDrawnInTheDisabledColours)
{
    CMFCPropertyGridCtrl& grid = pane.GetGrid();
    auto* tree = WidgetOf(grid)->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    QPalette palette = tree->palette();
    // Disabled text is set to red and active and inactive text to black, so any strongly red pixel
    // in a row comes from disabled drawing.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(255, 0, 0));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(0, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(0, 0, 0));
    tree->setPalette(palette);
    const QImage image = tree->viewport()->grab().toImage();
    auto redPixels = [&](const char* name) {
        const QList<QTreeWidgetItem*> found = tree->findItems(QString::fromUtf8(name), Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty()) return -1;
        // The band covers the row's full height. Every column of the grabbed image is scanned, and
        // -1 marks a name that was not found.
        const QRect row = tree->visualItemRect(found.first()).adjusted(0, 0, tree->viewport()->width(), 0);
        int count = 0;
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        }
        return count;
    };
    // "(名前)" is the disabled property, so its row must show red text, while the enabled "キャプション"
    // row must show none.
    EXPECT_GT(redPixels("(名前)"), 20);
    EXPECT_EQ(redPixels("キャプション"), 0);
}

}  // namespace
TEST_F(PropertiesPaneTest, ValueColumnEndsAtTheGridsRightEdge)
{
    CMFCPropertyGridCtrl& grid = pane.GetGrid();
    auto* tree = WidgetOf(grid)->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    // Narrow and wide, and short enough for the vertical scroll bar once all is expanded.
    for (const QSize size : {QSize(200, 500), QSize(420, 500), QSize(200, 160)}) {
        ClientWidgetOf(pane)->setFixedSize(size);
        // Only the short 160-pixel case expands everything, so the rows overflow and a vertical
        // scroll bar narrows the viewport. The two columns must still exactly fill the viewport
        // with no horizontal scroll bar.
        if (size.height() < 200) pane.SendMessage(WM_COMMAND, 154);
        ProcessEvents();
        const int width = tree->viewport()->width();
        EXPECT_EQ(tree->header()->sectionSize(0) + tree->header()->sectionSize(1), width) << size.width();
        EXPECT_FALSE(tree->horizontalScrollBar()->isVisible()) << size.width();
    }
}

TEST_F(PropertiesPaneTest, RowsWithAndWithoutEditorsAreEquallyHigh)
{
    auto* tree = WidgetOf(pane.GetGrid())->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    // All rows are expanded, and every row's height is compared with the first one's, whether or
    // not the row has an editor.
    pane.SendMessage(WM_COMMAND, 154);
    ProcessEvents();
    const int height = tree->visualItemRect(tree->topLevelItem(0)).height();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        EXPECT_EQ(tree->visualItemRect(*it).height(), height) << (*it)->text(0).toStdString();
        if (QWidget* editor = tree->itemWidget(*it, 1)) {
            // An editor's preferred height must fit within the row height, so editors never make
            // their rows taller.
            EXPECT_LE(editor->sizeHint().height(), height);
        }
    }
}
