/*
 * Supplies yaltic's part of the shared classic-frame resources: document-menu items, their
 * prompts, the tool-bar image, about-box lines and the input and coefficient dialogs.
 * YalticResources passes this data to a ClassicResourceStore held in a function-local static, so
 * the set is built once, on the first call.
 */
#include <iterator>

#include "resources/classic/classic_resource_set.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/images/yaltic_toolbar.xpm"
#include "resources/classic/yaltic_ids.h"
#include "resources/classic/yaltic_dialogs.h"

namespace {

ClassicResourceData Yaltic()
{
    ClassicResourceData p;
    p.name = "yaltic";
    p.shortName = "Yaltic";
    p.documentName = "Yaltic";
    // The menu nests three levels deep: the second popup holds a frequency-response popup, which
    // in turn holds the 0 to 15 kHz popup with the amplitude and phase items.
    p.commandItems = {
        MenuCommand(ID_DESIGN, "設計(&D)"),
        MenuPopup("入出力信号波形/周波数特性(&S)",
                  {MenuPopup("周波数特性(&R)",
                             {MenuPopup("0～15kHz の周波数特性(&O)",
                                        {MenuCommand(ID_AMPLITUDE, "振幅特性(&A)"), MenuCommand(ID_PHASE, "位相特性(&P)")}),
                              MenuCommand(ID_WIDE_AMPLITUDE, "-60～60kHz の振幅特性(&S)")}),
                   MenuCommand(ID_WAVEFORM, "入出力信号波形(&T)")}),
        MenuPopup("拡大/縮小(&Z)", {MenuCommand(ID_ZOOM_IN, "拡大(&U)"), MenuCommand(ID_ZOOM_OUT, "縮小(&D)")}),
    };
    // Every command id used in the items above has a prompt here, in the form "status text\ntool
    // tip".
    p.commandStrings = {
        {ID_WAVEFORM, "入出力信号の波形を表示します\n入出力信号波形"},
        {ID_WIDE_AMPLITUDE, "-60～60kHz の振幅特性を表示します\n-60～60kHz の振幅特性"},
        {ID_AMPLITUDE, "振幅特性を表示します\n振幅特性"},
        {ID_PHASE, "位相特性を表示します\n位相特性"},
        {ID_DESIGN, "設計します\n設計"},
        {ID_ZOOM_IN, "表示を拡大します\n表示拡大"},
        {ID_ZOOM_OUT, "表示を縮小します\n表示縮小"},
    };
    p.toolbarXpm = {std::begin(yaltic_toolbar), std::end(yaltic_toolbar)};
    p.description = {"ディジタルフィルタの特性", 60, 17, 79, 8};
    // Empty text, so the store supplies "yaltic Version 1.0".
    p.secondLine = {"", 40, 31, 125, 8};
    // Both templates are function-local statics, so these pointers outlive the store that keeps
    // them.
    p.dialogs = {&YalticInputDialogTemplate(), &YalticCoefficientDialogTemplate()};
    return p;
}

}  // namespace

const ResourceSet& YalticResources()
{
    // The temporary from Yaltic() only feeds the constructor; the store keeps its own copies.
    static const ClassicResourceStore store(Yaltic());
    return store.Set();
}
