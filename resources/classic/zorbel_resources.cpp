#include <iterator>

#include "resources/classic/classic_resource_set.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/images/zorbel_toolbar.xpm"
#include "resources/classic/zorbel_dialogs.h"

namespace {

ClassicResourceData Zorbel()
{
    ClassicResourceData p;
    p.name = "zorbel";
    p.shortName = "Dusmel";
    p.documentName = "Zorbel";
    p.commandItems = {
        MenuPopup("窓関数(&F)",
                  {MenuCommand(32771, "方形窓(&R)"), MenuCommand(32772, "ﾊﾞｰﾄﾚｯﾄ(三角窓)(&T)"),
                   MenuCommand(32773, "ﾊﾆﾝｸﾞ窓(&N)"), MenuCommand(32774, "ﾊﾐﾝｸﾞ窓(&M)"),
                   MenuCommand(32775, "ﾌﾞﾗｯｸﾏﾝ窓(&B)")}),
        MenuCommand(32780, "設定(&S)"),
        MenuPopup("離散時間信号/振幅ｽﾍﾟｸﾄﾙ(&D)",
                  {MenuCommand(32778, "離散時間信号の表示(&D)"), MenuCommand(32779, "振幅ｽﾍﾟｸﾄﾙの表示(&M)")}),
        MenuPopup("拡大/縮小(&Z)", {MenuCommand(32776, "拡大(&U)"), MenuCommand(32777, "縮小(&D)")}),
    };
    p.commandStrings = {
        {32771, "方形窓を使用します\n方形窓"},
        {32772, "ﾊﾞｰﾄﾚｯﾄ窓を使用します\nﾊﾞｰﾄﾚｯﾄ窓"},
        {32773, "ﾊﾆﾝｸﾞ窓を使用します\nﾊﾆﾝｸﾞ窓"},
        {32774, "ﾊﾐﾝｸﾞ窓を使用します\nﾊﾐﾝｸﾞ窓"},
        {32775, "ﾌﾞﾗｯｸﾏﾝ窓を使用します\nﾌﾞﾗｯｸﾏﾝ窓"},
        {32776, "表示を拡大します\n表示拡大"},
        {32777, "表示を縮小します\n表示縮小"},
        {32778, "離散時間信号を表示します\n離散時間信号"},
        {32779, "振幅ｽﾍﾟｸﾄﾙを表示します\n振幅ｽﾍﾟｸﾄﾙ"},
        {32780, "離散時間信号と周波数分解能を設定します\n設定"},
    };
    p.toolbarXpm = {std::begin(zorbel_toolbar), std::end(zorbel_toolbar)};
    p.description = {"スペクトル分析", 80, 15, 51, 8};
    p.secondLine = {"", 42, 31, 131, 8};
    p.dialogs = {&ZorbelSettingsDialogTemplate()};
    return p;
}

}  // namespace

const ResourceSet& ZorbelResources()
{
    static const ClassicResourceStore store(Zorbel());
    return store.Set();
}
