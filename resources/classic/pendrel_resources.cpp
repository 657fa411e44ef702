#include <iterator>

#include "resources/classic/classic_resource_set.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/images/pendrel_toolbar.xpm"
#include "resources/classic/pendrel_dialogs.h"

namespace {

ClassicResourceData Pendrel()
{
    ClassicResourceData p;
    p.name = "pendrel";
    p.shortName = "Pendre";
    p.documentName = "Pendrel";
    p.commandItems = {
        MenuCommand(32776, "設計(&D)"),
        MenuPopup("入出力信号波形/周波数特性(&S)",
                  {MenuPopup("入出力信号波形(&T)",
                             {MenuCommand(32773, "ｲﾝﾊﾟﾙｽ応答(&I)"), MenuCommand(32774, "ｽﾃｯﾌﾟ応答(&U)"),
                              MenuCommand(32775, "正弦波の応答(&S)")}),
                   MenuCommand(32771, "周波数特性(&R)")}),
        MenuPopup("拡大/縮小(&Z)", {MenuCommand(32777, "拡大(&U)"), MenuCommand(32778, "縮小(&D)")}),
    };
    p.commandStrings = {
        {32771, "周波数特性を表示します\n周波数特性"},
        {32773, "ｲﾝﾊﾟﾙｽ応答を表示します\nｲﾝﾊﾟﾙｽ応答"},
        {32774, "ｽﾃｯﾌﾟ応答を表示します\nｽﾃｯﾌﾟ応答"},
        {32775, "正弦波の応答を表示します\n正弦波の応答"},
        {32776, "直線位相 FIR ﾌｨﾙﾀを設計します\n直線位相 FIR ﾌｨﾙﾀの設計"},
        {32777, "表示を拡大します\n表示拡大"},
        {32778, "表示を縮小します\n表示縮小"},
    };
    p.toolbarXpm = {std::begin(pendrel_toolbar), std::end(pendrel_toolbar)};
    p.description = {"直線位相 FIR ﾌｨﾙﾀの特性", 59, 15, 86, 8};
    p.secondLine = {"", 39, 32, 124, 8};
    p.dialogs = {&PendrelDesignDialogTemplate(), &PendrelSineDialogTemplate()};
    return p;
}

}  // namespace

const ResourceSet& PendrelResources()
{
    static const ClassicResourceStore store(Pendrel());
    return store.Set();
}
