#include <iterator>

#include "resources/classic/classic_resource_set.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/images/yaltic_toolbar.xpm"
#include "resources/classic/yaltic_dialogs.h"

namespace {

ClassicResourceData Yaltic()
{
    ClassicResourceData p;
    p.name = "yaltic";
    p.shortName = "Yaltic";
    p.documentName = "Yaltic";
    p.commandItems = {
        MenuCommand(32775, "設計(&D)"),
        MenuPopup("入出力信号波形/周波数特性(&S)",
                  {MenuPopup("周波数特性(&R)",
                             {MenuPopup("0～15kHz の周波数特性(&O)",
                                        {MenuCommand(32773, "振幅特性(&A)"), MenuCommand(32774, "位相特性(&P)")}),
                              MenuCommand(32772, "-60～60kHz の振幅特性(&S)")}),
                   MenuCommand(32771, "入出力信号波形(&T)")}),
        MenuPopup("拡大/縮小(&Z)", {MenuCommand(32776, "拡大(&U)"), MenuCommand(32777, "縮小(&D)")}),
    };
    p.commandStrings = {
        {32771, "入出力信号の波形を表示します\n入出力信号波形"},
        {32772, "-60～60kHz の振幅特性を表示します\n-60～60kHz の振幅特性"},
        {32773, "振幅特性を表示します\n振幅特性"},
        {32774, "位相特性を表示します\n位相特性"},
        {32775, "設計します\n設計"},
        {32776, "表示を拡大します\n表示拡大"},
        {32777, "表示を縮小します\n表示縮小"},
    };
    p.toolbarXpm = {std::begin(yaltic_toolbar), std::end(yaltic_toolbar)};
    p.description = {"ディジタルフィルタの特性", 60, 17, 79, 8};
    p.secondLine = {"", 40, 31, 125, 8};
    p.dialogs = {&YalticInputDialogTemplate(), &YalticCoefficientDialogTemplate()};
    return p;
}

}  // namespace

const ResourceSet& YalticResources()
{
    static const ClassicResourceStore store(Yaltic());
    return store.Set();
}
