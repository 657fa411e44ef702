/*
 * Builds pendrel's two parameter dialog templates, filter design (130) and sine input (131), laid
 * out in dialog units through dialog_building::Frame. Each builder fills the control list in the
 * order that becomes the dialog's tab and grouping order. Each public accessor builds its template
 * on the first call into a function-local static and returns a reference to it. The pointers that
 * pendrel's resource data stores therefore stay valid for the rest of the program.
 */
#include "resources/classic/pendrel_dialogs.h"

#include "resources/classic/dialog_building.h"
#include "resources/classic/pendrel_ids.h"

namespace {

using Kind = DialogControl::Kind;
using dialog_building::Frame;
using dialog_building::kEditStyle;

// CBS_SIMPLE keeps the list permanently shown below the edit field. CBS_NOINTEGRALHEIGHT keeps the
// given height exactly, instead of shortening it to a whole number of items.
constexpr DWORD kComboStyle =
    CBS_SIMPLE | CBS_SORT | CBS_NOINTEGRALHEIGHT | CBS_DISABLENOSCROLL | WS_VSCROLL | WS_TABSTOP;

DialogTemplate Design()
{
    DialogTemplate t = Frame(IDD_DIALOG1, "直線位相 FIR ﾃﾞｨｼﾞﾀﾙﾌｨﾙﾀの設計", 223, 166);
    // A radio group runs from a WS_GROUP control up to the next WS_GROUP control in this list. The
    // window choice is rectangular, Hamming, Kaiser, ended by the following group box. The filter
    // type is LPF, HPF, BPF, BEF, ended by the end of the list. Reordering entries can merge or
    // split these groups.
    t.controls = {
        DialogItem(IDOK, Kind::DefPushButton, WS_TABSTOP, "OK", 164, 7, 50, 14),
        DialogItem(IDCANCEL, Kind::PushButton, WS_TABSTOP, "ｷｬﾝｾﾙ", 164, 24, 50, 14),
        DialogItem(IDC_ORDER_BAR, Kind::HScrollBar, 0, "", 57, 138, 40, 11),
        DialogItem(IDC_ORDER, Kind::Edit, kEditStyle, "", 58, 122, 40, 14),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "次数： 2M = ", 17, 125, 39, 8),
        DialogItem(IDC_ALPHA, Kind::Edit, kEditStyle, "", 127, 91, 40, 14),
        DialogItem(IDC_ALPHA_BAR, Kind::HScrollBar, 0, "", 127, 107, 40, 11),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "ｶｲｻﾞｰ窓のﾊﾟﾗﾒｰﾀ (4<α<9)：α =", 17, 94, 107, 8),
        DialogItem(-1, Kind::GroupBox, WS_GROUP, "窓関数", 90, 14, 64, 62),
        DialogItem(IDC_RECTANGULAR_WINDOW, Kind::AutoRadioButton, WS_GROUP, "方形窓", 101, 24, 39, 10),
        DialogItem(IDC_HAMMING_WINDOW, Kind::AutoRadioButton, 0, "ﾊﾐﾝｸﾞ窓", 101, 40, 42, 10),
        DialogItem(IDC_KAISER_WINDOW, Kind::AutoRadioButton, 0, "ｶｲｻﾞｰ窓", 101, 56, 43, 10),
        DialogItem(-1, Kind::GroupBox, WS_GROUP, "周波数特性", 20, 14, 52, 62),
        DialogItem(IDC_LPF, Kind::AutoRadioButton, WS_GROUP, "LPF", 32, 25, 29, 10),
        DialogItem(IDC_HPF, Kind::AutoRadioButton, 0, "HPF", 32, 37, 30, 10),
        DialogItem(IDC_BPF, Kind::AutoRadioButton, 0, "BPF", 32, 49, 30, 10),
        DialogItem(IDC_BEF, Kind::AutoRadioButton, 0, "BEF", 32, 61, 29, 10),
    };
    return t;
}

DialogControl AmplitudeCombo(int id, int x, int y, int cx)
{
    // Height 39 covers both the edit field and the always-visible list beneath it.
    DialogControl c = DialogItem(id, Kind::ComboBox, kComboStyle, "", x, y, cx, 39);
    // Eleven values from 0.0 to 1.0 in steps of 0.1. They are already in ascending text order, so
    // CBS_SORT shows them as listed.
    c.items = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
    return c;
}

DialogTemplate Sine()
{
    DialogTemplate t = Frame(IDD_DIALOG2, "正弦波の設定", 311, 193);
    // Icon 128, placed in the bottom-right corner of the 311 by 193 dialog.
    DialogControl icon = DialogItem(-1, Kind::StaticIcon, 0, "", 278, 159, 20, 20);
    icon.iconId = IDR_MAINFRAME;
    // Each frequency row pairs an edit with a scroll bar just below it (IDC_F1 at y 41, its bar at
    // y 59). Each amplitude combo sits at about the same height on the left. These ids reuse
    // values from the design dialog, which works because ids need to be distinct only within one
    // dialog.
    t.controls = {
        DialogItem(IDOK, Kind::DefPushButton, WS_TABSTOP, "OK", 254, 7, 50, 14),
        DialogItem(IDCANCEL, Kind::PushButton, WS_TABSTOP, "ｷｬﾝｾﾙ", 254, 24, 50, 14),
        DialogItem(IDC_F1, Kind::Edit, kEditStyle, "", 150, 41, 40, 14),
        DialogItem(IDC_F1_BAR, Kind::HScrollBar, 0, "", 150, 59, 40, 11),
        DialogItem(IDC_F2, Kind::Edit, kEditStyle, "", 149, 88, 40, 14),
        DialogItem(IDC_F2_BAR, Kind::HScrollBar, 0, "", 149, 106, 40, 11),
        DialogItem(IDC_F3, Kind::Edit, kEditStyle, "", 150, 135, 40, 14),
        DialogItem(IDC_F3_BAR, Kind::HScrollBar, 0, "", 149, 153, 40, 11),
        AmplitudeCombo(IDC_A1, 53, 41, 47),
        AmplitudeCombo(IDC_A2, 53, 87, 48),
        AmplitudeCombo(IDC_A3, 53, 135, 48),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "a1 =", 34, 45, 14, 8),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "a2 =", 35, 91, 14, 8),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "a3 =", 36, 139, 14, 8),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "f1 =", 131, 44, 14, 8),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "f2 =", 131, 91, 14, 8),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "f3 =", 132, 138, 14, 8),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "Hz", 194, 45, 8, 8),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "Hz", 193, 91, 8, 8),
        DialogItem(-1, Kind::StaticText, WS_GROUP, "Hz", 195, 140, 8, 8),
        DialogItem(-1, Kind::StaticText, WS_GROUP,
                   "入力信号： x(nTs)=a1sin(2πf1nTs)+a2sin(2πf2nTs)+a3sin(2πf3nTs)", 14, 22, 228, 8),
        icon,
    };
    return t;
}

}  // namespace

const DialogTemplate& PendrelDesignDialogTemplate()
{
    // A function-local static is initialized exactly once, on the first call, even if first calls
    // happen concurrently; later calls return the same object.
    static const DialogTemplate t = Design();
    return t;
}

const DialogTemplate& PendrelSineDialogTemplate()
{
    static const DialogTemplate t = Sine();
    return t;
}
