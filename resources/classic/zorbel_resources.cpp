/*
 * Supplies zorbel's part of the shared classic-frame resources: window-function and display
 * commands, their prompts, the tool-bar image, about-box lines and one settings dialog. Its set
 * therefore holds only the about box and dialog 130. ZorbelResources builds the store in a
 * function-local static on the first call and returns the same set afterwards.
 */
#include <iterator>

#include "resources/classic/classic_resource_set.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/images/zorbel_toolbar.xpm"
#include "resources/classic/zorbel_ids.h"
#include "resources/classic/zorbel_dialogs.h"

namespace {

ClassicResourceData Zorbel()
{
    ClassicResourceData p;
    p.name = "zorbel";
    // Differs from name and documentName. The template string gets "Dusmel Document", while the
    // file type id becomes "Zorbel.Document".
    p.shortName = "Dusmel";
    p.documentName = "Zorbel";
    // Unlike the other two programs, the first program item is a popup rather than a command.
    p.commandItems = {
        MenuPopup("窓関数(&F)",
                  {MenuCommand(ID_RECTANGULAR_WINDOW, "方形窓(&R)"), MenuCommand(ID_BARTLETT_WINDOW, "ﾊﾞｰﾄﾚｯﾄ(三角窓)(&T)"),
                   MenuCommand(ID_HANNING_WINDOW, "ﾊﾆﾝｸﾞ窓(&N)"), MenuCommand(ID_HAMMING_WINDOW, "ﾊﾐﾝｸﾞ窓(&M)"),
                   MenuCommand(ID_BLACKMAN_WINDOW, "ﾌﾞﾗｯｸﾏﾝ窓(&B)")}),
        MenuCommand(ID_SETTINGS, "設定(&S)"),
        MenuPopup("離散時間信号/振幅ｽﾍﾟｸﾄﾙ(&D)",
                  {MenuCommand(ID_SHOW_SIGNAL, "離散時間信号の表示(&D)"), MenuCommand(ID_SHOW_SPECTRUM, "振幅ｽﾍﾟｸﾄﾙの表示(&M)")}),
        MenuPopup("拡大/縮小(&Z)", {MenuCommand(ID_ZOOM_IN, "拡大(&U)"), MenuCommand(ID_ZOOM_OUT, "縮小(&D)")}),
    };
    // Ten prompts, one for each command id in the items above.
    p.commandStrings = {
        {ID_RECTANGULAR_WINDOW, "方形窓を使用します\n方形窓"},
        {ID_BARTLETT_WINDOW, "ﾊﾞｰﾄﾚｯﾄ窓を使用します\nﾊﾞｰﾄﾚｯﾄ窓"},
        {ID_HANNING_WINDOW, "ﾊﾆﾝｸﾞ窓を使用します\nﾊﾆﾝｸﾞ窓"},
        {ID_HAMMING_WINDOW, "ﾊﾐﾝｸﾞ窓を使用します\nﾊﾐﾝｸﾞ窓"},
        {ID_BLACKMAN_WINDOW, "ﾌﾞﾗｯｸﾏﾝ窓を使用します\nﾌﾞﾗｯｸﾏﾝ窓"},
        {ID_ZOOM_IN, "表示を拡大します\n表示拡大"},
        {ID_ZOOM_OUT, "表示を縮小します\n表示縮小"},
        {ID_SHOW_SIGNAL, "離散時間信号を表示します\n離散時間信号"},
        {ID_SHOW_SPECTRUM, "振幅ｽﾍﾟｸﾄﾙを表示します\n振幅ｽﾍﾟｸﾄﾙ"},
        {ID_SETTINGS, "離散時間信号と周波数分解能を設定します\n設定"},
    };
    p.toolbarXpm = {std::begin(zorbel_toolbar), std::end(zorbel_toolbar)};
    p.description = {"スペクトル分析", 80, 15, 51, 8};
    // Empty text, so the store supplies "zorbel Version 1.0".
    p.secondLine = {"", 42, 31, 131, 8};
    // One pointer only, to a function-local static that outlives the store.
    p.dialogs = {&ZorbelSettingsDialogTemplate()};
    return p;
}

}  // namespace

const ResourceSet& ZorbelResources()
{
    // Built once, on the first call; later calls return the same set.
    static const ClassicResourceStore store(Zorbel());
    return store.Set();
}
