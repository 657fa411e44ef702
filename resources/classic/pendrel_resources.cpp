/*
 * Supplies pendrel's part of the shared classic-frame resources: its document-menu items, their
 * prompts, the tool-bar image, the about-box lines and the two parameter dialogs. PendrelResources
 * passes this data to a ClassicResourceStore held in a function-local static. The set is built on
 * the first call, and later calls return the same reference.
 */
#include <iterator>

#include "resources/classic/classic_resource_set.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/images/pendrel_toolbar.xpm"
#include "resources/classic/pendrel_ids.h"
#include "resources/classic/pendrel_dialogs.h"

namespace {

ClassicResourceData Pendrel()
{
    ClassicResourceData p;
    p.name = "pendrel";
    // Appears only in the document-template string, in fields such as "Pendre Document".
    p.shortName = "Pendre";
    p.documentName = "Pendrel";
    p.commandItems = {
        MenuCommand(ID_DESIGN, "設計(&D)"),
        MenuPopup("入出力信号波形/周波数特性(&S)",
                  {MenuPopup("入出力信号波形(&T)",
                             {MenuCommand(ID_IMPULSE_RESPONSE, "ｲﾝﾊﾟﾙｽ応答(&I)"),
                              MenuCommand(ID_STEP_RESPONSE, "ｽﾃｯﾌﾟ応答(&U)"),
                              MenuCommand(ID_SINE_RESPONSE, "正弦波の応答(&S)")}),
                   MenuCommand(ID_FREQUENCY_RESPONSE, "周波数特性(&R)")}),
        MenuPopup("拡大/縮小(&Z)", {MenuCommand(ID_ZOOM_IN, "拡大(&U)"), MenuCommand(ID_ZOOM_OUT, "縮小(&D)")}),
    };
    p.commandStrings = {
        {ID_FREQUENCY_RESPONSE, "周波数特性を表示します\n周波数特性"},
        {ID_IMPULSE_RESPONSE, "ｲﾝﾊﾟﾙｽ応答を表示します\nｲﾝﾊﾟﾙｽ応答"},
        {ID_STEP_RESPONSE, "ｽﾃｯﾌﾟ応答を表示します\nｽﾃｯﾌﾟ応答"},
        {ID_SINE_RESPONSE, "正弦波の応答を表示します\n正弦波の応答"},
        {ID_DESIGN, "直線位相 FIR ﾌｨﾙﾀを設計します\n直線位相 FIR ﾌｨﾙﾀの設計"},
        {ID_ZOOM_IN, "表示を拡大します\n表示拡大"},
        {ID_ZOOM_OUT, "表示を縮小します\n表示縮小"},
    };
    // Copies the pointers to the XPM image's lines, not the text they point at.
    p.toolbarXpm = {std::begin(pendrel_toolbar), std::end(pendrel_toolbar)};
    p.description = {"直線位相 FIR ﾌｨﾙﾀの特性", 59, 15, 86, 8};
    // The text is left empty, so the store fills in "pendrel Version 1.0"; only the position and
    // size given here are used.
    p.secondLine = {"", 39, 32, 124, 8};
    p.dialogs = {&PendrelDesignDialogTemplate(), &PendrelSineDialogTemplate()};
    return p;
}

}  // namespace

const ResourceSet& PendrelResources()
{
    // Pendrel() returns a temporary. The store copies out what it keeps, and the dialog pointers
    // refer to the statics in pendrel_dialogs.cpp, so nothing dangles when the temporary goes
    // away.
    static const ClassicResourceStore store(Pendrel());
    return store.Set();
}
