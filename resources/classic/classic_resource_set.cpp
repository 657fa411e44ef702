#include "resources/classic/classic_resource_set.h"

#include <iterator>
#include <utility>

#include "resources/classic/images/document_icon.xpm"
#include "resources/classic/images/main_icon.xpm"
#include "resources/classic/shell_strings.h"

MenuItem MenuCommand(unsigned id, std::string text)
{
    MenuItem item;
    item.id = id;
    item.text = std::move(text);
    return item;
}

MenuItem MenuSeparator()
{
    MenuItem item;
    item.kind = MenuItem::Kind::Separator;
    return item;
}

MenuItem MenuPopup(std::string text, std::vector<MenuItem> items)
{
    MenuItem item;
    item.kind = MenuItem::Kind::Popup;
    item.text = std::move(text);
    item.items = std::move(items);
    return item;
}

namespace {

MenuItem RecentFiles()
{
    MenuItem item = MenuCommand(57616, "最新のﾌｧｲﾙ");
    item.grayed = true;
    return item;
}

MenuItem ViewMenu()
{
    return MenuPopup("表示(&V)", {MenuCommand(59392, "ﾂｰﾙ ﾊﾞｰ(&T)"), MenuCommand(59393, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)")});
}

// Menu 128: the frame's menu while no document is open.
MenuResource FrameMenu(const std::string& name)
{
    return {128,
            {MenuPopup("ﾌｧｲﾙ(&F)",
                   {MenuCommand(57600, "新規作成(&N)\tCtrl+N"), MenuCommand(57601, "開く(&O)...\tCtrl+O"), MenuSeparator(),
                    MenuCommand(57606, "ﾌﾟﾘﾝﾀの設定(&R)..."), MenuSeparator(), RecentFiles(), MenuSeparator(),
                    MenuCommand(57665, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}),
             ViewMenu(),
             MenuPopup("ﾍﾙﾌﾟ(&H)", {MenuCommand(57664, "ﾊﾞｰｼﾞｮﾝ情報(" + name + ")(&A)...")})}};
}

// Menu 129: the document menu, with the program's items before Help.
MenuResource DocumentMenu(const ClassicResourceData& program)
{
    MenuResource menu{
        129,
        {MenuPopup("ﾌｧｲﾙ(&F)",
               {MenuCommand(57600, "新規作成(&N)\tCtrl+N"), MenuCommand(57601, "開く(&O)...\tCtrl+O"),
                MenuCommand(57602, "閉じる(&C)"), MenuCommand(57603, "上書き保存(&S)\tCtrl+S"),
                MenuCommand(57604, "名前を付けて保存(&A)..."), MenuSeparator(), MenuCommand(57607, "印刷(&P)...\tCtrl+P"),
                MenuCommand(57609, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"), MenuCommand(57606, "ﾌﾟﾘﾝﾀの設定(&R)..."), MenuSeparator(),
                RecentFiles(), MenuSeparator(), MenuCommand(57665, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}),
         MenuPopup("編集(&E)",
               {MenuCommand(57643, "元に戻す(&U)\tCtrl+Z"), MenuSeparator(), MenuCommand(57635, "切り取り(&T)\tCtrl+X"),
                MenuCommand(57634, "ｺﾋﾟｰ(&C)\tCtrl+C"), MenuCommand(57637, "貼り付け(&P)\tCtrl+V")}),
         ViewMenu(),
         MenuPopup("ｳｨﾝﾄﾞｳ(&W)",
               {MenuCommand(57648, "新しいｳｨﾝﾄﾞｳを開く(&N)"), MenuCommand(57650, "重ねて表示(&C)"),
                MenuCommand(57651, "並べて表示(&T)"), MenuCommand(57649, "ｱｲｺﾝの整列(&A)")})}};
    menu.items.insert(menu.items.end(), program.commandItems.begin(), program.commandItems.end());
    // Unlike menu 128, a blank stands before "(&A)".
    menu.items.push_back(MenuPopup("ﾍﾙﾌﾟ(&H)", {MenuCommand(57664, "ﾊﾞｰｼﾞｮﾝ情報(" + program.name + ") (&A)...")}));
    return menu;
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

DialogControl AboutStatic(const ClassicResourceData::StaticLine& line)
{
    DialogControl control;
    control.kind = DialogControl::Kind::StaticText;
    control.style = WS_GROUP;
    control.text = line.text;
    control.x = line.x;
    control.y = line.y;
    control.cx = line.cx;
    control.cy = line.cy;
    return control;
}

DialogTemplate AboutBox(const ClassicResourceData& program)
{
    DialogTemplate about;
    about.id = 100;
    about.caption = "ﾊﾞｰｼﾞｮﾝ情報(" + program.name + ")";
    about.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    about.fontFace = "ＭＳ Ｐゴシック";
    about.pointSize = 9;
    about.cx = 217;
    about.cy = 55;

    DialogControl icon;
    icon.kind = DialogControl::Kind::StaticIcon;
    icon.iconId = 128;
    icon.x = 11;
    icon.y = 17;
    icon.cx = 20;
    icon.cy = 20;

    DialogControl ok;
    ok.id = 1;
    ok.kind = DialogControl::Kind::DefPushButton;
    ok.style = WS_GROUP | WS_TABSTOP;
    ok.text = "OK";
    ok.x = 178;
    ok.y = 7;
    ok.cx = 32;
    ok.cy = 14;

    ClassicResourceData::StaticLine second = program.secondLine;
    if (second.text.empty()) second.text = program.name + " Version 1.0";
    about.controls = {icon, AboutStatic(program.description), AboutStatic(second), ok};
    return about;
}

std::map<std::string, std::string> VersionBlock(const std::string& name)
{
    return {{"CompanyName", ""},
            {"FileDescription", name + " MFC ｱﾌﾟﾘｹｰｼｮﾝ"},
            {"FileVersion", "1, 0, 0, 1"},
            {"InternalName", name},
            {"LegalCopyright", "Copyright (C) 2010"},
            {"LegalTrademarks", ""},
            {"OriginalFilename", name + ".EXE"},
            {"ProductName", name + " ｱﾌﾟﾘｹｰｼｮﾝ"},
            {"ProductVersion", "1, 0, 0, 1"}};
}

}  // namespace

ClassicResourceStore::ClassicResourceStore(const ClassicResourceData& program) : m_aboutBox(AboutBox(program))
{
    const std::string& name = program.name;
    m_set.programName = name;
    m_set.menus = {FrameMenu(name), DocumentMenu(program)};
    m_set.accelerators = {Accelerators()};

    AddShellStrings(m_set.strings);
    m_set.strings[128] = name;
    m_set.strings[57344] = name;
    m_set.strings[129] = "\n" + program.shortName + "\n" + program.shortName + "\n\n\n" + program.documentName +
                         ".Document\n" + program.shortName + " Document";
    for (const auto& [id, text] : program.commandStrings) m_set.strings[id] = text;

    m_set.bitmaps = {{128, program.toolbarXpm}};
    m_set.icons = {{128, {std::begin(main_icon), std::end(main_icon)}},
                   {129, {std::begin(document_icon), std::end(document_icon)}}};

    m_set.dialogs = {&m_aboutBox};
    m_set.dialogs.insert(m_set.dialogs.end(), program.dialogs.begin(), program.dialogs.end());
    m_set.version = VersionBlock(name);
}
