/*
 * Fills a string table with the prompts and indicator texts that every classic-frame program
 * shares. Each command prompt holds a status-bar message and, after a newline, a shorter tool-tip
 * text. Entries go in through map insert, which leaves an id that is already present unchanged. A
 * caller's own text for one of these ids therefore survives if stored before the call.
 * ClassicResourceStore instead calls this first, on an empty table, and overwrites afterwards.
 */
#include "resources/classic/shell_strings.h"

#include "classlib/core/ids.h"

// The ids need no matching menu item. Several of them, such as page setup, find, replace and
// window split, appear in none of the classic menus, yet their prompts are added anyway.
void AddShellStrings(std::map<unsigned, std::string>& strings)
{
    // With initializer-list insert, a key given twice would keep its first text; each id here
    // appears once.
    strings.insert({
        {AFX_IDS_IDLEMESSAGE, "ﾚﾃﾞｨ"},
        {ID_INDICATOR_EXT, "EXT"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_INDICATOR_OVR, "上書"},
        {ID_INDICATOR_REC, "記録"},
        {ID_INDICATOR_KANA, "ｶﾅ"},
        {ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示"},
        {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
        // File
        {ID_FILE_NEW, "新規にﾌｧｲﾙを作成\n新規作成"},
        {ID_FILE_OPEN, "既存のﾌｧｲﾙを開く\n開く"},
        {ID_FILE_CLOSE, "作業中のﾌｧｲﾙを閉じる\n閉じる"},
        {ID_FILE_SAVE, "作業中のﾌｧｲﾙを上書きして保存\n上書き保存"},
        {ID_FILE_SAVE_AS, "作業中のﾌｧｲﾙを新しい名前で保存\n名前を付けて保存"},
        {ID_FILE_PAGE_SETUP, "印刷ｵﾌﾟｼｮﾝの変更\nﾍﾟｰｼﾞ ﾚｲｱｳﾄ"},
        {ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀおよびﾌﾟﾘﾝﾀ ｵﾌﾟｼｮﾝの変更\nﾌﾟﾘﾝﾀの設定"},
        {ID_FILE_PRINT, "作業中のﾌｧｲﾙを印刷\n印刷"},
        {ID_FILE_PRINT_PREVIEW, "印刷ｲﾒｰｼﾞを表示\n印刷ﾌﾟﾚﾋﾞｭｰ"},
        // Edit
        {ID_EDIT_CLEAR, "選択範囲を消去\n消去"},
        {ID_EDIT_CLEAR_ALL, "すべて消去\nすべて消去"},
        {ID_EDIT_COPY, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟｰ"},
        {ID_EDIT_CUT, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\n切り取り"},
        {ID_EDIT_FIND, "指定した文字列の検索\n検索"},
        {ID_EDIT_PASTE, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け"},
        {ID_EDIT_REPEAT, "直前に行った動作を繰り返す\n繰り返し"},
        {ID_EDIT_REPLACE, "指定した文字列を他の文字列で置換\n置換"},
        {ID_EDIT_SELECT_ALL, "ﾌｧｲﾙ内のすべてを選択\nすべて選択"},
        {ID_EDIT_UNDO, "直前に行った動作を元に戻す\n元に戻す"},
        {ID_EDIT_REDO, "取り消した動作をやり直す\nやり直し"},
        // Window
        {ID_WINDOW_NEW, "作業中のｳｨﾝﾄﾞｳを複写して表示\n新しいｳｨﾝﾄﾞｳ"},
        {ID_WINDOW_ARRANGE, "ｳｨﾝﾄﾞｳの下にｱｲｺﾝを整列\nｱｲｺﾝの整列"},
        {ID_WINDOW_CASCADE, "ｳｨﾝﾄﾞｳを重ねて表示\n重ねて表示"},
        {ID_WINDOW_TILE_HORZ, "ｳｨﾝﾄﾞｳを並べて表示\n並べて表示"},
        {ID_WINDOW_TILE_VERT, "ｳｨﾝﾄﾞｳを縦に並べて表示\n縦に並べて表示"},
        {ID_WINDOW_SPLIT, "作業中のｳｨﾝﾄﾞｳを分割\n分割"},
        // Application
        {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
        {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
        {ID_NEXT_PANE, "次のｳｨﾝﾄﾞｳ ﾍﾟｲﾝに切り替え\n次のﾍﾟｲﾝ"},
        {ID_PREV_PANE, "前のｳｨﾝﾄﾞｳ ﾍﾟｲﾝに切り替え\n前のﾍﾟｲﾝ"},
        // System menu
        {AFX_IDS_SCSIZE, "ｳｨﾝﾄﾞｳのｻｲｽﾞを変更\nｻｲｽﾞ変更"},
        {AFX_IDS_SCMOVE, "ｳｨﾝﾄﾞｳの位置を変更\n移動"},
        {AFX_IDS_SCMINIMIZE, "ｳｨﾝﾄﾞｳをｱｲｺﾝ化\n最小化"},
        {AFX_IDS_SCMAXIMIZE, "ｳｨﾝﾄﾞｳを最大表示\n最大化"},
        {AFX_IDS_SCNEXTWINDOW, "次のﾄﾞｷｭﾒﾝﾄ ｳｨﾝﾄﾞｳに切り替え\n次のｳｨﾝﾄﾞｳ"},
        {AFX_IDS_SCPREVWINDOW, "前のﾄﾞｷｭﾒﾝﾄ ｳｨﾝﾄﾞｳに切り替え\n前のｳｨﾝﾄﾞｳ"},
        {AFX_IDS_SCCLOSE, "作業中のｳｨﾝﾄﾞｳを閉じ、ﾌｧｲﾙの保存を指示\n閉じる"},
        {AFX_IDS_SCRESTORE, "ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す\n元のｻｲｽﾞに戻す"},
        {AFX_IDS_SCTASKLIST, "ﾀｽｸ一覧をｱｸﾃｨﾌﾞにする\nﾀｽｸ一覧"},
        {AFX_IDS_MDICHILD, "このｳｨﾝﾄﾞｳをｱｸﾃｨﾌﾞにする\nｳｨﾝﾄﾞｳの切り替え"},
        {AFX_IDS_PREVIEW_CLOSE, "印刷ﾌﾟﾚﾋﾞｭｰ ﾓｰﾄﾞを閉じる\nﾌﾟﾚﾋﾞｭｰの取り消し"},
    });
    // The sixteen recent-file entries.
    for (unsigned id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id) strings.insert({id, "このﾌｧｲﾙを開く\nﾌｧｲﾙを開く"});
}
