/*
 * Adds to a resource string map the texts shared by every docking-frame program: pane captions,
 * tab and indicator names, and the prompts for the class library's standard commands and
 * window-control actions. It inserts rather than assigns, so any id the caller has already filled
 * keeps the caller's text. A final loop gives every recent-file id the same prompt.
 */
#include "resources/dock/dock_strings.h"

#include "resources/dock/dock_ids.h"

// The map may already hold entries. insert leaves those untouched, so a program text set before
// this call survives, while a text assigned after the call replaces the shared one.
void AddDockShellStrings(std::map<unsigned, std::string>& strings)
{
    // The command prompts carry a second part after "\n". The AFX_IDS_SC* window-control texts and
    // AFX_IDS_MDICHILD have no "\n", so they consist of a prompt only. AFX_IDS_PREVIEW_CLOSE has
    // both parts. If an id appeared twice in this list, insert would keep its first text.
    strings.insert({
        {IDP_OLE_INIT_FAILED, "OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。"},
        {IDS_STATUS_PANE1, "ペイン 1"},
        {IDS_STATUS_PANE2, "ペイン 2"},
        {IDS_TOOLBAR_STANDARD, "標準"},
        {IDS_TOOLBAR_CUSTOMIZE, "カスタマイズ..."},
        {IDS_WINDOWS_MANAGER, "ウィンドウ(&W)..."},
        {IDS_FILE_VIEW, "ファイル ビュー"},
        {IDS_CLASS_VIEW, "クラス ビュー"},
        {IDS_OUTPUT_WND, "出力"},
        {IDS_PROPERTIES_WND, "プロパティ"},
        {IDS_BUILD_TAB, "ビルド"},
        {IDS_DEBUG_TAB, "デバッグ"},
        {IDS_FIND_TAB, "検索"},
        {IDS_EXPLORER, "エクスプローラー"},
        {IDS_EDIT_MENU, "編集"},
        {AFX_IDS_IDLEMESSAGE, "レディ"},
        {ID_INDICATOR_EXT, "EXT"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_INDICATOR_OVR, "OVR"},
        {ID_INDICATOR_REC, "REC"},
        // File
        {ID_FILE_NEW, "新しいドキュメントを作成します。\n新規作成"},
        {ID_FILE_OPEN, "既存のドキュメントを開きます。\n開く"},
        {ID_FILE_CLOSE, "作業中のドキュメントを閉じます。\n閉じる"},
        {ID_FILE_SAVE, "作業中のドキュメントを上書きして保存します。\n上書き保存"},
        {ID_FILE_SAVE_AS, "作業中のドキュメントを新しい名前で保存します。\n名前を付けて保存"},
        {ID_FILE_PAGE_SETUP, "印刷オプションを変更します。\nページ設定"},
        {ID_FILE_PRINT_SETUP, "プリンターおよび印刷オプションを変更します。\n印刷設定"},
        {ID_FILE_PRINT, "作業中のドキュメントを印刷します。\n印刷"},
        {ID_FILE_PRINT_DIRECT, "現在のオプションを使用してドキュメントを直接印刷します。\nクイック印刷"},
        {ID_FILE_PRINT_PREVIEW, "印刷イメージを表示します。\n印刷プレビュー"},
        // Edit
        {ID_EDIT_CLEAR, "選択範囲を消去します。\n消去"},
        {ID_EDIT_CLEAR_ALL, "すべて消去します。\nすべて消去"},
        {ID_EDIT_COPY, "選択範囲をコピーしてクリップボードに保存します。\nコピー"},
        {ID_EDIT_CUT, "選択範囲を切り取ってクリップボードに保存します。\n切り取り"},
        {ID_EDIT_FIND, "指定した文字列を検索します。\n検索"},
        {ID_EDIT_PASTE, "クリップボードの内容を貼り付けます。\n貼り付け"},
        {ID_EDIT_REPEAT, "直前に行った操作を繰り返します。\n繰り返し"},
        {ID_EDIT_REPLACE, "指定した文字列を別の文字列で置換します。\n置換"},
        {ID_EDIT_SELECT_ALL, "ドキュメント全体を選択します。\nすべて選択"},
        {ID_EDIT_UNDO, "直前に行った操作を元に戻します。\n元に戻す"},
        {ID_EDIT_REDO, "取り消した操作をやり直します。\nやり直し"},
        // Window
        {ID_WINDOW_NEW, "作業中のドキュメントを別のウィンドウで開きます。\n新しいウィンドウ"},
        {ID_WINDOW_ARRANGE, "ウィンドウの下にアイコンを整列します。\nアイコンの整列"},
        {ID_WINDOW_CASCADE, "ウィンドウを重ねて表示します。\n重ねて表示"},
        {ID_WINDOW_TILE_HORZ, "ウィンドウを並べて表示します。\n並べて表示"},
        {ID_WINDOW_TILE_VERT, "ウィンドウを縦に並べて表示します。\n縦に並べて表示"},
        {ID_WINDOW_SPLIT, "作業中のウィンドウを分割します。\n分割"},
        // Application
        {ID_APP_ABOUT, "プログラム情報、バージョン、著作権を表示します。\nバージョン情報"},
        {ID_APP_EXIT, "アプリケーションを終了し、ドキュメントを保存するかどうかを確認します。\n終了"},
        {ID_NEXT_PANE, "次のウィンドウ ペインに切り替えます。\n次のペイン"},
        {ID_PREV_PANE, "前のウィンドウ ペインに切り替えます。\n前のペイン"},
        {ID_VIEW_STATUS_BAR, "ステータス バーの表示/非表示を切り替えます。\nステータス バーの表示/非表示"},
        // Window control
        {AFX_IDS_SCSIZE, "ウィンドウのサイズを変更します。"},
        {AFX_IDS_SCMOVE, "ウィンドウの位置を変更します。"},
        {AFX_IDS_SCMINIMIZE, "ウィンドウを最小化します。"},
        {AFX_IDS_SCMAXIMIZE, "ウィンドウを最大化します。"},
        {AFX_IDS_SCNEXTWINDOW, "次のドキュメント ウィンドウに切り替えます。"},
        {AFX_IDS_SCPREVWINDOW, "前のドキュメント ウィンドウに切り替えます。"},
        {AFX_IDS_SCCLOSE, "作業中のウィンドウを閉じ、ドキュメントを保存するかどうかを確認します。"},
        {AFX_IDS_SCRESTORE, "ウィンドウを通常のサイズに戻します。"},
        {AFX_IDS_SCTASKLIST, "タスク一覧をアクティブにします。"},
        {AFX_IDS_MDICHILD, "このウィンドウをアクティブにします。"},
        {AFX_IDS_PREVIEW_CLOSE, "印刷プレビュー モードを閉じます。\nプレビューのキャンセル"},
    });
    // The recent-file entries.
    for (unsigned id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id) strings.insert({id, "このドキュメントを開きます。"});
}
