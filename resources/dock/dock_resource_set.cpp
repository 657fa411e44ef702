/*
 * Builds every resource of a docking-frame program from its name and stores them in one
 * ResourceSet, which callers read through Set(). Helper functions in the unnamed namespace each
 * return one table (menus, tool bars, bitmaps, icons, the about box and the version block), and
 * the constructor fills the set from them, most of them taking the program name. The about box is
 * the one table the store keeps as its own member; the set holds only its address, so the set is
 * usable only as long as the store lives. The shared shell strings go in first, and the program's
 * own strings are then assigned over the same map.
 */
#include "resources/dock/dock_resource_set.h"

#include "resources/dock/dock_ids.h"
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

// The View pop-up is built fresh on each call, so the frame menu and the document menu each get
// their own copy. Its appearance submenu nests the four Office 2007 colour styles one level
// deeper, under a pop-up of their own.
MenuItem ViewMenu()
{
    return MenuPopup(
        "表示(&V)",
        {MenuPopup("ツール バーとドッキング ウィンドウ(&T)", {MenuCommand(ID_VIEW_TOOLBAR, "<プレースホルダー>")}),
         MenuCommand(ID_VIEW_STATUS_BAR, "ステータス バー(&S)"),
         MenuPopup("アプリケーションの外観(&A)",
                   {MenuCommand(ID_VIEW_APPLOOK_WIN_2000, "Windows 2000(&2)"),
                    MenuCommand(ID_VIEW_APPLOOK_OFF_XP, "Office XP(&X)"),
                    MenuCommand(ID_VIEW_APPLOOK_WIN_XP, "Windows XP(&W)"),
                    MenuCommand(ID_VIEW_APPLOOK_OFF_2003, "Office 2003(&3)"),
                    MenuCommand(ID_VIEW_APPLOOK_VS_2005, "Visual Studio 200&5"),
                    MenuCommand(ID_VIEW_APPLOOK_VS_2008, "Visual Studio 200&8"),
                    MenuPopup("Office 2007(&7)",
                              {MenuCommand(ID_VIEW_APPLOOK_OFF_2007_BLUE, "ブルー スタイル(&B)"),
                               MenuCommand(ID_VIEW_APPLOOK_OFF_2007_BLACK, "ブラック スタイル(&L)"),
                               MenuCommand(ID_VIEW_APPLOOK_OFF_2007_SILVER, "シルバー スタイル(&S)"),
                               MenuCommand(ID_VIEW_APPLOOK_OFF_2007_AQUA, "アクア スタイル(&A)")})})});
}

MenuItem HelpMenu(const std::string& name)
{
    // Example: name "rud" gives the item "バージョン情報 rud(&A)..." under ID_APP_ABOUT; both menu bars
    // get their Help pop-up from this call.
    return MenuPopup("ヘルプ(&H)", {MenuCommand(ID_APP_ABOUT, "バージョン情報 " + name + "(&A)...")});
}

MenuItem RecentFiles()
{
    // The trailing true argument is passed for this item only; every other MenuCommand here takes
    // the two-argument form.
    return MenuCommand(ID_FILE_MRU_FILE1, "最近使ったファイル", true);
}

std::vector<MenuResource> Menus(const std::string& name)
{
    // Items that recur are built once here and copied into each pop-up that lists them; the one
    // separator value stands for every separator in every menu.
    const MenuItem exit = MenuCommand(ID_APP_EXIT, "アプリケーションの終了(&X)");
    const MenuItem fileNew = MenuCommand(ID_FILE_NEW, "新規作成(&N)\tCtrl+N");
    const MenuItem fileOpen = MenuCommand(ID_FILE_OPEN, "開く(&O)...\tCtrl+O");
    const MenuItem fileClose = MenuCommand(ID_FILE_CLOSE, "閉じる(&C)");
    const MenuItem printSetup = MenuCommand(ID_FILE_PRINT_SETUP, "プリンターの設定...");
    const MenuItem cut = MenuCommand(ID_EDIT_CUT, "切り取り(&T)\tCtrl+X");
    const MenuItem copy = MenuCommand(ID_EDIT_COPY, "コピー(&C)\tCtrl+C");
    const MenuItem paste = MenuCommand(ID_EDIT_PASTE, "貼り付け(&P)\tCtrl+V");
    const MenuItem separator = MenuSeparator();
    // The frame menu (IDR_MAINFRAME) carries only File, View and Help, while the document menu
    // (IDR_DOCTYPE) adds saving, printing, Edit and Window. The context menus reuse cut, copy and
    // paste with their Ctrl-key hints. The output pop-up builds its own copy item without a hint
    // and gives ID_EDIT_CLEAR a different text from the explorer pop-up's.
    return {
        {IDR_MAINFRAME,
         {MenuPopup("ファイル(&F)", {fileNew, fileOpen, fileClose, separator, printSetup, separator, RecentFiles(),
                                     separator, exit}),
          ViewMenu(), HelpMenu(name)}},
        {IDR_DOCTYPE,
         {MenuPopup("ファイル(&F)",
                    {fileNew, fileOpen, fileClose, MenuCommand(ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"),
                     MenuCommand(ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."), separator,
                     MenuCommand(ID_FILE_PRINT, "印刷(&P)...\tCtrl+P"),
                     MenuCommand(ID_FILE_PRINT_PREVIEW, "印刷プレビュー(&V)"), printSetup, separator, RecentFiles(),
                     separator, exit}),
          MenuPopup("編集(&E)", {MenuCommand(ID_EDIT_UNDO, "元に戻す(&U)\tCtrl+Z"), separator, cut, copy, paste}),
          ViewMenu(), MenuPopup("ウィンドウ(&W)", {MenuCommand(ID_WINDOW_NEW, "新しいウィンドウを開く(&N)")}),
          HelpMenu(name)}},
        {IDR_POPUP_EDIT, {MenuPopup("編集", {cut, copy, paste})}},
        {IDR_SORT,
         {MenuPopup("並べ替え", {MenuCommand(ID_SORTING_SORTALPHABETIC, "アルファベット順に並べ替え(&S)"),
                                 MenuCommand(ID_SORTING_SORTBYTYPE, "種類で並べ替え(&T)"),
                                 MenuCommand(ID_SORTING_SORTBYACCESS, "アクセスで並べ替え(&E)"),
                                 MenuCommand(ID_SORTING_GROUPBYTYPE, "種類でグループ化(&Y)")})}},
        {IDR_POPUP_EXPLORER,
         {MenuPopup("エクスプローラー",
                    {MenuCommand(ID_OPEN, "開く(&O)"),
                     MenuCommand(ID_OPEN_WITH, "ファイルを開くアプリケーションの選択(&W)..."), separator,
                     MenuCommand(ID_DUMMY_COMPILE, "コンパイル(&C)"), separator, cut, copy,
                     MenuCommand(ID_EDIT_CLEAR, "削除(&R)"), separator, MenuCommand(ID_PROPERTIES, "プロパティ(&P)...")})}},
        {IDR_OUTPUT_POPUP,
         {MenuPopup("ポップアップ", {MenuCommand(ID_EDIT_COPY, "コピー(&C)"), MenuCommand(ID_EDIT_CLEAR, "クリア(&C)"),
                                     separator, MenuCommand(ID_VIEW_OUTPUTWND, "非表示(&H)")})}},
        {IDR_THEME_MENU,
         {MenuPopup("外観", {MenuCommand(ID_VIEW_APPLOOK_OFF_2007_BLUE, "Office 2007 (ブルー スタイル)(&B)"),
                             MenuCommand(ID_VIEW_APPLOOK_OFF_2007_BLACK, "Office 2007 (ブラック スタイル)(&L)"),
                             MenuCommand(ID_VIEW_APPLOOK_OFF_2007_SILVER, "Office 2007 (シルバー スタイル)(&S)"),
                             MenuCommand(ID_VIEW_APPLOOK_OFF_2007_AQUA, "Office 2007 (アクア スタイル)(&A)"),
                             MenuCommand(ID_VIEW_APPLOOK_WINDOWS_7, "Windows 7(&D)")})}},
    };
}

// Each tool bar's images exist as a 4-bit and a 24-bit bitmap; the pictures
// keep to the sixteen standard colours, so both numbers carry one picture.
std::vector<ToolBarResource> ToolBars()
{
    // One command list serves both main bars, so the 4-bit and the 24-bit bar show the same
    // buttons in the same order.
    const std::vector<unsigned> main = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT,
                                        ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT};
    // Each entry is a tool bar id, the id of the bitmap in Bitmaps() that holds its pictures, and
    // its commands. The two main bars and the menu-image bar name themselves as their bitmap. The
    // explorer, class and properties bars point at their 24-bit or high-colour twin instead.
    return {{IDR_MAINFRAME, IDR_MAINFRAME, main},
            {IDR_MAINFRAME_256, IDR_MAINFRAME_256, main},
            {IDR_EXPLORER, IDB_EXPLORER_24, {ID_PROPERTIES}},
            {IDR_CLASS_TOOLBAR, IDB_CLASS_TOOLBAR_24, {ID_SORT_MENU, ID_NEW_FOLDER}},
            {IDR_MENU_IMAGES,
             IDR_MENU_IMAGES,
             {ID_WINDOW_MANAGER, ID_SEPARATOR, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_TOOLS_MACRO,
              ID_SORTING_SORTALPHABETIC, ID_SORTING_SORTBYTYPE, ID_SORTING_SORTBYACCESS, ID_SORTING_GROUPBYTYPE}},
            {IDR_PROPERTIES, IDB_PROPERTIES_HC, {ID_EXPAND_ALL, ID_SORTPROPERTIES, ID_PROPERTIES1, ID_PROPERTIES2}}};
}

std::vector<ImageResource> Bitmaps()
{
    // Each pair of ids loads the same XPM picture, so a bitmap id and its twin differ only in
    // number. Every bitmap id that ToolBars() names appears in this list.
    return {XpmImage(IDR_MAINFRAME, main_toolbar),
            XpmImage(IDR_MAINFRAME_256, main_toolbar),
            XpmImage(IDB_EXPLORER, file_view_toolbar),
            XpmImage(IDB_EXPLORER_24, file_view_toolbar),
            XpmImage(IDB_CLASS_TOOLBAR, class_view_toolbar),
            XpmImage(IDB_CLASS_TOOLBAR_24, class_view_toolbar),
            XpmImage(IDB_FILE_VIEW, file_tree),
            XpmImage(IDB_FILE_VIEW_24, file_tree),
            XpmImage(IDB_CLASS_VIEW, class_tree),
            XpmImage(IDB_CLASS_VIEW_24, class_tree),
            XpmImage(IDR_MENU_IMAGES, menu_images),
            XpmImage(IDB_MENU_IMAGES_24, menu_images),
            XpmImage(IDR_PROPERTIES, properties_toolbar),
            XpmImage(IDB_PROPERTIES_HC, properties_toolbar)};
}

std::vector<ImageResource> Icons()
{
    // Icons are a list separate from the bitmaps, so IDR_MAINFRAME names both the main tool bar
    // bitmap and the main icon; the about box's icon control refers to this icon by that id. Each
    // pane icon and its _HC twin load the same picture.
    return {XpmImage(IDR_MAINFRAME, main_icon),
            XpmImage(IDR_DOCTYPE, document_icon),
            XpmImage(IDI_FILE_VIEW, file_view_icon),
            XpmImage(IDI_FILE_VIEW_HC, file_view_icon),
            XpmImage(IDI_CLASS_VIEW, class_view_icon),
            XpmImage(IDI_CLASS_VIEW_HC, class_view_icon),
            XpmImage(IDI_OUTPUT_WND, output_icon),
            XpmImage(IDI_OUTPUT_WND_HC, output_icon),
            XpmImage(IDI_PROPERTIES_WND, properties_icon),
            XpmImage(IDI_PROPERTIES_WND_HC, properties_icon)};
}

DialogTemplate AboutBox(const std::string& name)
{
    using Kind = DialogControl::Kind;
    // DS_SETFONT makes the template's font face and point size apply to the dialog. DS_MODALFRAME
    // with WS_CAPTION and WS_SYSMENU gives the framed, captioned box with a system menu.
    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;
    // Example: name "rud" gives the caption "バージョン情報 rud".
    DialogTemplate about = DialogFrame(IDD_ABOUTBOX, "バージョン情報 " + name, kStyle, "MS UI Gothic", 9, 170, 62);
    DialogControl icon = DialogItem(-1, Kind::StaticIcon, 0, "", 14, 14, 21, 20);
    // iconId is set on this local before the list below copies it; setting it after the assignment
    // would leave the stored control without its icon.
    icon.iconId = IDR_MAINFRAME;
    // The static controls share id -1 and each starts a group with WS_GROUP. The OK button is the
    // only control with WS_TABSTOP, so it is the one Tab stop. Example: name "rud" gives the
    // version line "rud, Version 1.0".
    about.controls = {
        icon,
        DialogItem(-1, Kind::StaticText, WS_GROUP, name + ", Version 1.0", 42, 14, 114, 8),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "信号処理のデモンストレーション プログラム", 42, 26, 114, 8),
        DialogItem(IDOK, Kind::DefPushButton, WS_GROUP | WS_TABSTOP, "OK", 113, 41, 50, 14),
    };
    return about;
}

std::map<std::string, std::string> VersionBlock(const std::string& name)
{
    // As a std::map the block is kept sorted by key, so the order written here does not matter,
    // and a repeated key would keep its first value. InternalName and OriginalFilename both append
    // ".exe", so "rud" gives "rud.exe". There is no LegalTrademarks key, so at("LegalTrademarks")
    // on this block would throw std::out_of_range.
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

// m_aboutBox is initialized in the member list ahead of the body, and it is declared before m_set,
// so the box already exists when the body stores its address.
DockResourceStore::DockResourceStore(const DockProgramName& program) : m_aboutBox(AboutBox(program.name))
{
    const std::string& name = program.name;
    const std::string& typeName = program.documentTypeName;
    m_set.programName = name;
    m_set.menus = Menus(name);
    m_set.accelerators = {StandardAccelerators(IDR_MAINFRAME)};
    // The shell strings go in first. The three program strings below are assigned with operator[],
    // which replaces whatever stood under those ids.
    AddDockShellStrings(m_set.strings);
    m_set.strings[IDR_MAINFRAME] = name;
    m_set.strings[AFX_IDS_APP_TITLE] = name;
    // The seven newline-separated fields are, in order: empty, the type name, the program name,
    // two empties, "<type>.Document" and "<program>.Document". Example: name "rud" and type
    // "Mydornik" give "\nMydornik\nrud\n\n\nMydornik.Document\nrud.Document".
    m_set.strings[IDR_DOCTYPE] =
        "\n" + typeName + "\n" + name + "\n\n\n" + typeName + ".Document\n" + name + ".Document";
    m_set.toolbars = ToolBars();
    m_set.bitmaps = Bitmaps();
    m_set.icons = Icons();
    // The set keeps a pointer to this store's own m_aboutBox, so the pointer is valid only while
    // the store lives. The store deletes its copy operations, which also removes the implicit
    // moves, so no copy of the store can point at another store's box.
    m_set.dialogs = {&m_aboutBox};
    m_set.version = VersionBlock(name);
}
