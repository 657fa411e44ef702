/*
 * Builds one classic-frame program's whole resource set from its ClassicResourceData: two menus,
 * accelerators, the string table, the tool-bar bitmap, two icons, the about box with the program's
 * dialogs, and a version block. Each helper in the unnamed namespace returns one finished piece,
 * and the ClassicResourceStore constructor assembles them into m_set. The about box is built into
 * the store's own m_aboutBox, and m_set.dialogs points at it. The store must therefore stay where
 * it was built, which is why copying is deleted.
 */
#include "resources/classic/classic_resource_set.h"

#include "resources/classic/classic_ids.h"
#include "resources/classic/dialog_building.h"
#include "resources/classic/images/document_icon.xpm"
#include "resources/classic/images/main_icon.xpm"
#include "resources/classic/shell_strings.h"

namespace {

// Shared by both File menus, so the recent-file entry is the same whether or not a document is
// open; it is the single item for ID_FILE_MRU_FILE1.
MenuItem RecentFiles()
{
    return MenuCommand(ID_FILE_MRU_FILE1, "最新のﾌｧｲﾙ", true);
}

MenuItem ViewMenu()
{
    return MenuPopup("表示(&V)", {MenuCommand(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"),
                                  MenuCommand(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)")});
}

// The frame's menu while no document is open.
MenuResource FrameMenu(const std::string& name)
{
    // Menu 128 has only File, View and Help. With no document open there is no Close, Save, Print
    // or Print Preview, and none of the program's own items. The About text embeds the name, so
    // "pendrel" yields "ﾊﾞｰｼﾞｮﾝ情報(pendrel)(&A)...".
    return {IDR_MAINFRAME,
            {MenuPopup("ﾌｧｲﾙ(&F)",
                       {MenuCommand(ID_FILE_NEW, "新規作成(&N)\tCtrl+N"), MenuCommand(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"),
                        MenuSeparator(), MenuCommand(ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."), MenuSeparator(),
                        RecentFiles(), MenuSeparator(), MenuCommand(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}),
             ViewMenu(),
             MenuPopup("ﾍﾙﾌﾟ(&H)", {MenuCommand(ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(" + name + ")(&A)...")})}};
}

// The document menu, with the program's items before Help.
MenuResource DocumentMenu(const ClassicResourceData& program)
{
    MenuResource menu{
        IDR_DOCTYPE,
        {MenuPopup("ﾌｧｲﾙ(&F)",
                   {MenuCommand(ID_FILE_NEW, "新規作成(&N)\tCtrl+N"), MenuCommand(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"),
                    MenuCommand(ID_FILE_CLOSE, "閉じる(&C)"), MenuCommand(ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"),
                    MenuCommand(ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."), MenuSeparator(),
                    MenuCommand(ID_FILE_PRINT, "印刷(&P)...\tCtrl+P"),
                    MenuCommand(ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"),
                    MenuCommand(ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."), MenuSeparator(), RecentFiles(),
                    MenuSeparator(), MenuCommand(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}),
         MenuPopup("編集(&E)",
                   {MenuCommand(ID_EDIT_UNDO, "元に戻す(&U)\tCtrl+Z"), MenuSeparator(),
                    MenuCommand(ID_EDIT_CUT, "切り取り(&T)\tCtrl+X"), MenuCommand(ID_EDIT_COPY, "ｺﾋﾟｰ(&C)\tCtrl+C"),
                    MenuCommand(ID_EDIT_PASTE, "貼り付け(&P)\tCtrl+V")}),
         ViewMenu(),
         MenuPopup("ｳｨﾝﾄﾞｳ(&W)",
                   {MenuCommand(ID_WINDOW_NEW, "新しいｳｨﾝﾄﾞｳを開く(&N)"),
                    MenuCommand(ID_WINDOW_CASCADE, "重ねて表示(&C)"), MenuCommand(ID_WINDOW_TILE_HORZ, "並べて表示(&T)"),
                    MenuCommand(ID_WINDOW_ARRANGE, "ｱｲｺﾝの整列(&A)")})}};
    // The program's items are appended after Window, and Help is pushed only afterwards. The final
    // top-level order is File, Edit, View, Window, program items, Help. Doing the push_back before
    // this insert would put Help in front of the program's items.
    menu.items.insert(menu.items.end(), program.commandItems.begin(), program.commandItems.end());
    // Unlike the frame's menu, a blank stands before "(&A)".
    menu.items.push_back(
        MenuPopup("ﾍﾙﾌﾟ(&H)", {MenuCommand(ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(" + program.name + ") (&A)...")}));
    return menu;
}

DialogControl AboutStatic(const ClassicResourceData::StaticLine& line)
{
    return DialogItem(-1, DialogControl::Kind::StaticText, WS_GROUP, line.text, line.x, line.y, line.cx, line.cy);
}

DialogTemplate AboutBox(const ClassicResourceData& program)
{
    using Kind = DialogControl::Kind;
    // The caption carries the program name; the box is 217 by 55 dialog units.
    DialogTemplate about = dialog_building::Frame(IDD_ABOUTBOX, "ﾊﾞｰｼﾞｮﾝ情報(" + program.name + ")", 217, 55);
    DialogControl icon = DialogItem(-1, Kind::StaticIcon, 0, "", 11, 17, 20, 20);
    // Shows icon 128, which the store registers from main_icon.
    icon.iconId = IDR_MAINFRAME;
    const DialogControl ok = DialogItem(IDOK, Kind::DefPushButton, WS_GROUP | WS_TABSTOP, "OK", 178, 7, 32, 14);

    ClassicResourceData::StaticLine second = program.secondLine;
    // Only the text is defaulted; the position and size from secondLine stay. All three programs
    // pass empty text, so each gets a line such as "pendrel Version 1.0".
    if (second.text.empty()) second.text = program.name + " Version 1.0";
    // This order becomes the dialog's control order: icon, the two static lines, then OK.
    about.controls = {icon, AboutStatic(program.description), AboutStatic(second), ok};
    return about;
}

std::map<std::string, std::string> VersionBlock(const std::string& name)
{
    // Nine entries keyed by field name; std::map keeps them sorted by key, not in this listing
    // order. For "pendrel", InternalName is "pendrel" and OriginalFilename is "pendrel.EXE".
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

// m_aboutBox is declared before m_set, so it is fully built by this initializer before the body
// stores its address in m_set.dialogs.
ClassicResourceStore::ClassicResourceStore(const ClassicResourceData& program) : m_aboutBox(AboutBox(program))
{
    const std::string& name = program.name;
    m_set.programName = name;
    m_set.menus = {FrameMenu(name), DocumentMenu(program)};
    m_set.accelerators = {StandardAccelerators(IDR_MAINFRAME)};

    // The shell strings go into the still-empty map with insert. The assignments below use
    // operator[], so the name strings and the program's command strings replace any shell string
    // that has the same id.
    AddShellStrings(m_set.strings);
    m_set.strings[IDR_MAINFRAME] = name;
    m_set.strings[AFX_IDS_APP_TITLE] = name;
    // Seven newline-separated fields, of which the first, fourth and fifth are empty. For pendrel
    // this gives "\nPendre\nPendre\n\n\nPendrel.Document\nPendre Document".
    m_set.strings[IDR_DOCTYPE] = "\n" + program.shortName + "\n" + program.shortName + "\n\n\n" +
                                 program.documentName + ".Document\n" + program.shortName + " Document";
    for (const auto& [id, text] : program.commandStrings) m_set.strings[id] = text;

    // Bitmap 128 comes from the program's own XPM lines, while icons 128 and 129 come from the
    // shared images and are the same in every program.
    m_set.bitmaps = {{IDR_MAINFRAME, program.toolbarXpm}};
    m_set.icons = {XpmImage(IDR_MAINFRAME, main_icon), XpmImage(IDR_DOCTYPE, document_icon)};

    m_set.dialogs = {&m_aboutBox};
    // The about box stays first and the program's dialog pointers follow in their given order. The
    // store keeps only these pointers, so the templates they point at must outlive it.
    m_set.dialogs.insert(m_set.dialogs.end(), program.dialogs.begin(), program.dialogs.end());
    m_set.version = VersionBlock(name);
}
