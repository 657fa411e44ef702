#include "resources/classic/pendrel_dialogs.h"

#include <string>
#include <utility>

#include "resources/classic/dialog_building.h"

namespace {

using Kind = DialogControl::Kind;
using dialog_building::Control;
using dialog_building::kDialogStyle;
using dialog_building::kEditStyle;

constexpr DWORD kComboStyle =
    CBS_SIMPLE | CBS_SORT | CBS_NOINTEGRALHEIGHT | CBS_DISABLENOSCROLL | WS_VSCROLL | WS_TABSTOP;

DialogTemplate Frame(unsigned id, std::string caption, int cx, int cy)
{
    DialogTemplate t;
    t.id = id;
    t.caption = std::move(caption);
    t.style = kDialogStyle;
    t.fontFace = "ＭＳ Ｐゴシック";
    t.pointSize = 9;
    t.cx = cx;
    t.cy = cy;
    return t;
}

DialogTemplate Design()
{
    DialogTemplate t = Frame(130, "直線位相 FIR ﾃﾞｨｼﾞﾀﾙﾌｨﾙﾀの設計", 223, 166);
    t.controls = {
        Control(1, Kind::DefPushButton, WS_TABSTOP, "OK", 164, 7, 50, 14),
        Control(2, Kind::PushButton, WS_TABSTOP, "ｷｬﾝｾﾙ", 164, 24, 50, 14),
        Control(1004, Kind::HScrollBar, 0, "", 57, 138, 40, 11),
        Control(1005, Kind::Edit, kEditStyle, "", 58, 122, 40, 14),
        Control(-1, Kind::StaticText, WS_GROUP, "次数： 2M = ", 17, 125, 39, 8),
        Control(1006, Kind::Edit, kEditStyle, "", 127, 91, 40, 14),
        Control(1007, Kind::HScrollBar, 0, "", 127, 107, 40, 11),
        Control(-1, Kind::StaticText, WS_GROUP, "ｶｲｻﾞｰ窓のﾊﾟﾗﾒｰﾀ (4<α<9)：α =", 17, 94, 107, 8),
        Control(-1, Kind::GroupBox, WS_GROUP, "窓関数", 90, 14, 64, 62),
        Control(1002, Kind::AutoRadioButton, WS_GROUP, "方形窓", 101, 24, 39, 10),
        Control(1003, Kind::AutoRadioButton, 0, "ﾊﾐﾝｸﾞ窓", 101, 40, 42, 10),
        Control(1013, Kind::AutoRadioButton, 0, "ｶｲｻﾞｰ窓", 101, 56, 43, 10),
        Control(-1, Kind::GroupBox, WS_GROUP, "周波数特性", 20, 14, 52, 62),
        Control(1000, Kind::AutoRadioButton, WS_GROUP, "LPF", 32, 25, 29, 10),
        Control(1001, Kind::AutoRadioButton, 0, "HPF", 32, 37, 30, 10),
        Control(1014, Kind::AutoRadioButton, 0, "BPF", 32, 49, 30, 10),
        Control(1015, Kind::AutoRadioButton, 0, "BEF", 32, 61, 29, 10),
    };
    return t;
}

DialogControl AmplitudeCombo(int id, int x, int y, int cx)
{
    DialogControl c = Control(id, Kind::ComboBox, kComboStyle, "", x, y, cx, 39);
    c.items = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
    return c;
}

DialogTemplate Sine()
{
    DialogTemplate t = Frame(131, "正弦波の設定", 311, 193);
    DialogControl icon = Control(-1, Kind::StaticIcon, 0, "", 278, 159, 20, 20);
    icon.iconId = 128;
    t.controls = {
        Control(1, Kind::DefPushButton, WS_TABSTOP, "OK", 254, 7, 50, 14),
        Control(2, Kind::PushButton, WS_TABSTOP, "ｷｬﾝｾﾙ", 254, 24, 50, 14),
        Control(1005, Kind::Edit, kEditStyle, "", 150, 41, 40, 14),
        Control(1004, Kind::HScrollBar, 0, "", 150, 59, 40, 11),
        Control(1006, Kind::Edit, kEditStyle, "", 149, 88, 40, 14),
        Control(1007, Kind::HScrollBar, 0, "", 149, 106, 40, 11),
        Control(1008, Kind::Edit, kEditStyle, "", 150, 135, 40, 14),
        Control(1009, Kind::HScrollBar, 0, "", 149, 153, 40, 11),
        AmplitudeCombo(1010, 53, 41, 47),
        AmplitudeCombo(1011, 53, 87, 48),
        AmplitudeCombo(1012, 53, 135, 48),
        Control(-1, Kind::StaticText, WS_GROUP, "a1 =", 34, 45, 14, 8),
        Control(-1, Kind::StaticText, WS_GROUP, "a2 =", 35, 91, 14, 8),
        Control(-1, Kind::StaticText, WS_GROUP, "a3 =", 36, 139, 14, 8),
        Control(-1, Kind::StaticText, WS_GROUP, "f1 =", 131, 44, 14, 8),
        Control(-1, Kind::StaticText, WS_GROUP, "f2 =", 131, 91, 14, 8),
        Control(-1, Kind::StaticText, WS_GROUP, "f3 =", 132, 138, 14, 8),
        Control(-1, Kind::StaticText, WS_GROUP, "Hz", 194, 45, 8, 8),
        Control(-1, Kind::StaticText, WS_GROUP, "Hz", 193, 91, 8, 8),
        Control(-1, Kind::StaticText, WS_GROUP, "Hz", 195, 140, 8, 8),
        Control(-1, Kind::StaticText, WS_GROUP,
                "入力信号： x(nTs)=a1sin(2πf1nTs)+a2sin(2πf2nTs)+a3sin(2πf3nTs)", 14, 22, 228, 8),
        icon,
    };
    return t;
}

}  // namespace

const DialogTemplate& PendrelDesignDialogTemplate()
{
    static const DialogTemplate t = Design();
    return t;
}

const DialogTemplate& PendrelSineDialogTemplate()
{
    static const DialogTemplate t = Sine();
    return t;
}
