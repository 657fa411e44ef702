/*
 * Fills the properties pane's grid with five top-level entries: display, window size, font, other,
 * and a nested hierarchy. Each property is created with new and given to its group or to the grid.
 * The values are samples, and a changed value is only marked as modified.
 */
#include "classlib/panes/colorref.h"
#include "classlib/panes/global_data.h"
#include "classlib/panes/pane_dc.h"
#include "dockframe/panes/properties_wnd.h"

// The grid's fixed sample description of a window; nothing reads it back.
void CPropertiesWnd::FillSampleProperties()
{
    // The font is set up first, so the grid is measured with it when the properties are added.
    ApplyGridFont();

    m_grid.EnableHeaderCtrl(FALSE, "Property", "Value");
    m_grid.EnableDescriptionArea();
    m_grid.SetVSDotNetLook();
    // Changed values are marked, which makes edits visible in the grid.
    m_grid.MarkModifiedProperties(TRUE, TRUE);

    auto* pGroup1 = new CMFCPropertyGridProperty("表示");
    pGroup1->AddSubItem(new CMFCPropertyGridProperty(
        "3D 表示", COleVariant(false), "ウィンドウのフォントが太字以外になり、また、コントロールが 3D ボーダーで描画されます"));
    auto* pProp = new CMFCPropertyGridProperty("罫線", "ダイアログ枠",
                                               "次のうちのどれかです : なし、細枠、サイズ変更可能枠、ダイアログ枠");
    pProp->AddOption("なし");
    pProp->AddOption("細枠");
    pProp->AddOption("サイズ変更可能枠");
    pProp->AddOption("ダイアログ枠");
    // With editing off, the border property can only take one of the four options above.
    pProp->AllowEdit(FALSE);
    pGroup1->AddSubItem(pProp);
    pGroup1->AddSubItem(new CMFCPropertyGridProperty("キャプション", "バージョン情報",
                                                     "ウィンドウのタイトル バーに表示されるテキストを指定します"));
    m_grid.AddProperty(pGroup1);

    // The TRUE makes this a value-list group: its row shows the sub-values together, for example
    // 250 and 150.
    auto* pSize = new CMFCPropertyGridProperty("ウィンドウ サイズ", 0, TRUE);
    pProp = new CMFCPropertyGridProperty("高さ", 250L, "ウィンドウの高さを指定します");
    // The spin box limits the height to 50 to 300 around its start value of 250. The width below
    // gets 50 to 200 around 150.
    pProp->EnableSpinControl(TRUE, 50, 300);
    pSize->AddSubItem(pProp);
    pProp = new CMFCPropertyGridProperty("幅", 150L, "ウィンドウの幅を指定します");
    pProp->EnableSpinControl(TRUE, 50, 200);
    pSize->AddSubItem(pProp);
    m_grid.AddProperty(pSize);

    auto* pGroup2 = new CMFCPropertyGridProperty("フォント");
    LOGFONT lf;
    CFont defaultGuiFont;
    defaultGuiFont.CreateStockObject(DEFAULT_GUI_FONT);
    defaultGuiFont.GetLogFont(&lf);
    // The sample font property starts from the default GUI font with only the face name replaced.
    lf.faceName = "ＭＳ Ｐゴシック";
    pGroup2->AddSubItem(new CMFCPropertyGridFontProperty("フォント", lf, CF_EFFECTS | CF_SCREENFONTS,
                                                         "ウィンドウの既定フォントを指定します"));
    pGroup2->AddSubItem(new CMFCPropertyGridProperty("システム フォントを使用する", COleVariant(true),
                                                     "ウィンドウで MS Shell Dlg フォントを使用するように指定します"));
    m_grid.AddProperty(pGroup2);

    auto* pGroup3 = new CMFCPropertyGridProperty("その他");
    pProp = new CMFCPropertyGridProperty("(名前)", "アプリケーション");
    // The name property is shown but cannot be edited.
    pProp->Enable(FALSE);
    pGroup3->AddSubItem(pProp);

    auto* pColorProp = new CMFCPropertyGridColorProperty("ウィンドウの色", RGB(210, 192, 254), nullptr,
                                                         "ウィンドウの既定の色を指定します");
    pColorProp->EnableOtherButton("その他...");
    // The automatic button resets the colour to the system 3D face colour.
    pColorProp->EnableAutomaticButton("既定値", GetSysColor(COLOR_3DFACE));
    pGroup3->AddSubItem(pColorProp);

    static const char szFilter[] = "アイコン ファイル (*.ico)|*.ico|すべてのファイル (*.*)|*.*||";
    // TRUE makes this an open-file property, with "ico" as the default extension and the filter
    // above.
    pGroup3->AddSubItem(
        new CMFCPropertyGridFileProperty("アイコン", TRUE, "", "ico", 0, szFilter, "ウィンドウ アイコンを指定します"));
    // Built from a name and a path only, this is a folder property that starts at the drive root.
    pGroup3->AddSubItem(new CMFCPropertyGridFileProperty("フォルダー", "c:\\"));
    m_grid.AddProperty(pGroup3);

    auto* pGroup4 = new CMFCPropertyGridProperty("階層");
    auto* pGroup41 = new CMFCPropertyGridProperty("1 番目のサブレベル");
    pGroup4->AddSubItem(pGroup41);
    auto* pGroup411 = new CMFCPropertyGridProperty("2 番目のサブレベル");
    pGroup41->AddSubItem(pGroup411);
    pGroup411->AddSubItem(new CMFCPropertyGridProperty("項目 1", "値 1", "これは説明です"));
    pGroup411->AddSubItem(new CMFCPropertyGridProperty("項目 2", "値 2", "これは説明です"));
    pGroup411->AddSubItem(new CMFCPropertyGridProperty("項目 3", "値 3", "これは説明です"));
    // The hierarchy group starts collapsed, so its two sub-levels show only when it is expanded.
    pGroup4->Expand(FALSE);
    m_grid.AddProperty(pGroup4);
}
