#include "resources/dock/dock_resource_set.h"

#include <iterator>
#include <utility>

#include "resources/dock/dock_strings.h"
#include "resources/dock/images/class_tree.xpm"
#include "resources/dock/images/class_view_icon.xpm"
#include "resources/dock/images/class_view_toolbar.xpm"
#include "resources/dock/images/document_icon.xpm"
#include "resources/dock/images/file_tree.xpm"
#include "resources/dock/images/file_view_icon.xpm"
#include "resources/dock/images/file_view_toolbar.xpm"
#include "resources/dock/images/main_icon.xpm"
#include "resources/dock/images/main_toolbar.xpm"
#include "resources/dock/images/menu_images.xpm"
#include "resources/dock/images/output_icon.xpm"
#include "resources/dock/images/properties_icon.xpm"
#include "resources/dock/images/properties_toolbar.xpm"

namespace {

MenuItem Command(unsigned id, std::string text, bool grayed = false)
{
    MenuItem item;
    item.id = id;
    item.text = std::move(text);
    item.grayed = grayed;
    return item;
}

MenuItem Separator()
{
    MenuItem item;
    item.kind = MenuItem::Kind::Separator;
    return item;
}

MenuItem Popup(std::string text, std::vector<MenuItem> items)
{
    MenuItem item;
    item.kind = MenuItem::Kind::Popup;
    item.text = std::move(text);
    item.items = std::move(items);
    return item;
}

MenuItem ViewMenu()
{
    return Popup("表示(&V)",
                 {Popup("ツール バーとドッキング ウィンドウ(&T)", {Command(59392, "<プレースホルダー>")}),
                  Command(59393, "ステータス バー(&S)"),
                  Popup("アプリケーションの外観(&A)",
                        {Command(205, "Windows 2000(&2)"), Command(206, "Office XP(&X)"),
                         Command(207, "Windows XP(&W)"), Command(208, "Office 2003(&3)"),
                         Command(209, "Visual Studio 200&5"), Command(210, "Visual Studio 200&8"),
                         Popup("Office 2007(&7)",
                               {Command(215, "ブルー スタイル(&B)"), Command(216, "ブラック スタイル(&L)"),
                                Command(217, "シルバー スタイル(&S)"), Command(218, "アクア スタイル(&A)")})})});
}

MenuItem HelpMenu(const std::string& name)
{
    return Popup("ヘルプ(&H)", {Command(57664, "バージョン情報 " + name + "(&A)...")});
}

MenuItem RecentFiles()
{
    return Command(57616, "最近使ったファイル", true);
}

std::vector<MenuResource> Menus(const std::string& name)
{
    const MenuItem exit = Command(57665, "アプリケーションの終了(&X)");
    const MenuItem fileNew = Command(57600, "新規作成(&N)\tCtrl+N");
    const MenuItem fileOpen = Command(57601, "開く(&O)...\tCtrl+O");
    const MenuItem fileClose = Command(57602, "閉じる(&C)");
    const MenuItem printSetup = Command(57606, "プリンターの設定...");
    const MenuItem cut = Command(57635, "切り取り(&T)\tCtrl+X");
    const MenuItem copy = Command(57634, "コピー(&C)\tCtrl+C");
    const MenuItem paste = Command(57637, "貼り付け(&P)\tCtrl+V");
    return {
        {128,
         {Popup("ファイル(&F)", {fileNew, fileOpen, fileClose, Separator(), printSetup, Separator(), RecentFiles(),
                                 Separator(), exit}),
          ViewMenu(), HelpMenu(name)}},
        {130,
         {Popup("ファイル(&F)",
                {fileNew, fileOpen, fileClose, Command(57603, "上書き保存(&S)\tCtrl+S"),
                 Command(57604, "名前を付けて保存(&A)..."), Separator(), Command(57607, "印刷(&P)...\tCtrl+P"),
                 Command(57609, "印刷プレビュー(&V)"), printSetup, Separator(), RecentFiles(), Separator(), exit}),
          Popup("編集(&E)", {Command(57643, "元に戻す(&U)\tCtrl+Z"), Separator(), cut, copy, paste}),
          ViewMenu(), Popup("ウィンドウ(&W)", {Command(57648, "新しいウィンドウを開く(&N)")}), HelpMenu(name)}},
        {119, {Popup("編集", {cut, copy, paste})}},
        {173,
         {Popup("並べ替え", {Command(146, "アルファベット順に並べ替え(&S)"), Command(147, "種類で並べ替え(&T)"),
                             Command(148, "アクセスで並べ替え(&E)"), Command(145, "種類でグループ化(&Y)")})}},
        {174,
         {Popup("エクスプローラー",
                {Command(136, "開く(&O)"), Command(137, "ファイルを開くアプリケーションの選択(&W)..."), Separator(),
                 Command(138, "コンパイル(&C)"), Separator(), cut, copy, Command(57632, "削除(&R)"), Separator(),
                 Command(135, "プロパティ(&P)...")})}},
        {182, {Popup("ポップアップ", {Command(57634, "コピー(&C)"), Command(57632, "クリア(&C)"), Separator(),
                                       Command(149, "非表示(&H)")})}},
        {200,
         {Popup("外観",
                {Command(215, "Office 2007 (ブルー スタイル)(&B)"), Command(216, "Office 2007 (ブラック スタイル)(&L)"),
                 Command(217, "Office 2007 (シルバー スタイル)(&S)"), Command(218, "Office 2007 (アクア スタイル)(&A)"),
                 Command(219, "Windows 7(&D)")})}},
    };
}

AcceleratorTable Accelerators()
{
    using A = Accelerator;
    return {128,
            {{A::Control, "N", 57600},
             {A::Control, "O", 57601},
             {A::Control, "S", 57603},
             {A::Control, "P", 57607},
             {A::Control, "Z", 57643},
             {A::Control, "X", 57635},
             {A::Control, "C", 57634},
             {A::Control, "V", 57637},
             {A::Alt, "Backspace", 57643},
             {A::Shift, "Delete", 57635},
             {A::Control, "Insert", 57634},
             {A::Shift, "Insert", 57637},
             {A::None, "F6", 57680},
             {A::Shift, "F6", 57681}}};
}

// Each tool bar's images exist as a 4-bit and a 24-bit bitmap; the pictures
// keep to the sixteen standard colours, so both numbers carry one picture.
std::vector<ToolBarResource> ToolBars()
{
    const std::vector<unsigned> main = {57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664};
    return {{128, 128, main},
            {129, 129, main},
            {169, 170, {135}},
            {171, 172, {144, 143}},
            {179, 179, {131, 0, 57650, 57651, 181, 146, 147, 148, 145}},
            {183, 184, {154, 151, 152, 153}}};
}

template <std::size_t N>
ImageResource Image(unsigned id, const char* const (&xpm)[N])
{
    return {id, {std::begin(xpm), std::end(xpm)}};
}

std::vector<ImageResource> Bitmaps()
{
    return {Image(128, main_toolbar),       Image(129, main_toolbar),       Image(169, file_view_toolbar),
            Image(170, file_view_toolbar),  Image(171, class_view_toolbar), Image(172, class_view_toolbar),
            Image(175, file_tree),          Image(176, file_tree),          Image(177, class_tree),
            Image(178, class_tree),         Image(179, menu_images),        Image(180, menu_images),
            Image(183, properties_toolbar), Image(184, properties_toolbar)};
}

std::vector<ImageResource> Icons()
{
    return {Image(128, main_icon),        Image(130, document_icon),    Image(161, file_view_icon),
            Image(162, file_view_icon),   Image(163, class_view_icon),  Image(164, class_view_icon),
            Image(165, output_icon),      Image(166, output_icon),      Image(167, properties_icon),
            Image(168, properties_icon)};
}

DialogControl Control(DialogControl::Kind kind, int id, std::string text, int x, int y, int cx, int cy)
{
    DialogControl control;
    control.kind = kind;
    control.id = id;
    control.text = std::move(text);
    control.x = x;
    control.y = y;
    control.cx = cx;
    control.cy = cy;
    return control;
}

DialogTemplate AboutBox(const std::string& name)
{
    using Kind = DialogControl::Kind;
    DialogTemplate about;
    about.id = 100;
    about.caption = "バージョン情報 " + name;
    about.style = 0x80C800C8;
    about.fontFace = "MS UI Gothic";
    about.pointSize = 9;
    about.cx = 170;
    about.cy = 62;
    DialogControl icon = Control(Kind::StaticIcon, -1, "", 14, 14, 21, 20);
    icon.iconId = 128;
    DialogControl version = Control(Kind::StaticText, -1, name + ", Version 1.0", 42, 14, 114, 8);
    version.style = WS_GROUP;
    DialogControl notice = Control(Kind::StaticText, -1, "信号処理のデモンストレーション プログラム", 42, 26, 114, 8);
    notice.style = WS_GROUP;
    DialogControl ok = Control(Kind::DefPushButton, 1, "OK", 113, 41, 50, 14);
    ok.style = WS_GROUP | WS_TABSTOP;
    about.controls = {icon, version, notice, ok};
    return about;
}

std::map<std::string, std::string> VersionBlock(const std::string& name)
{
    return {{"CompanyName", "信号処理デモ"},
            {"FileDescription", name},
            {"FileVersion", "1.0.0.1"},
            {"InternalName", name + ".exe"},
            {"LegalCopyright", "(C) 信号処理デモ。All rights reserved."},
            {"OriginalFilename", name + ".exe"},
            {"ProductName", name},
            {"ProductVersion", "1.0.0.1"}};
}

}  // namespace

DockResourceStore::DockResourceStore(const DockProgramName& program) : m_aboutBox(AboutBox(program.name))
{
    const std::string& name = program.name;
    const std::string& typeName = program.documentTypeName;
    m_set.programName = name;
    m_set.menus = Menus(name);
    m_set.accelerators = {Accelerators()};
    AddDockShellStrings(m_set.strings);
    m_set.strings[128] = name;
    m_set.strings[57344] = name;
    m_set.strings[130] = "\n" + typeName + "\n" + name + "\n\n\n" + typeName + ".Document\n" + name + ".Document";
    m_set.toolbars = ToolBars();
    m_set.bitmaps = Bitmaps();
    m_set.icons = Icons();
    m_set.dialogs = {&m_aboutBox};
    m_set.version = VersionBlock(name);
}
