/*
 * Builds yaltic's two parameter dialog templates, input signal (130) and filter coefficients
 * (131). Small helpers fix the shared sizes: edits are 40 by 14, scroll bars are 11 high with a
 * caller-given width, and labels are static texts with a given box. Each accessor builds its
 * template once into a function-local static and returns a reference that stays valid for the
 * program's lifetime.
 */
#include "resources/classic/yaltic_dialogs.h"

#include <string>
#include <utility>

#include "resources/classic/dialog_building.h"
#include "resources/classic/yaltic_ids.h"

namespace {

using Kind = DialogControl::Kind;
using dialog_building::Frame;
using dialog_building::kEditStyle;

// Every static text of both dialogs starts a group.
DialogControl Label(std::string text, int x, int y, int cx, int cy)
{
    // All labels share id -1, so none of them can be told apart or found by id.
    return DialogItem(-1, Kind::StaticText, WS_GROUP, std::move(text), x, y, cx, cy);
}

DialogControl Edit(int id, int x, int y)
{
    // Only the position varies; every edit in both dialogs has the same size.
    return DialogItem(id, Kind::Edit, kEditStyle, "", x, y, 40, 14);
}

DialogControl Bar(int id, int x, int y, int cx)
{
    // Style 0 leaves WS_TABSTOP off, so Tab reaches the edit above a bar but never the bar itself.
    return DialogItem(id, Kind::HScrollBar, 0, "", x, y, cx, 11);
}

DialogTemplate Input()
{
    DialogTemplate t = Frame(IDD_DIALOG1, "正弦波の周波数の入力", 182, 171);
    // The group box here has no WS_GROUP, so the radio group starts at IDC_IMPULSE. It runs over
    // impulse, step and sine to the end of the list, making those three choices mutually
    // exclusive.
    t.controls = {
        DialogItem(IDOK, Kind::DefPushButton, WS_TABSTOP, "OK", 125, 7, 50, 14),
        DialogItem(IDCANCEL, Kind::PushButton, WS_TABSTOP, "ｷｬﾝｾﾙ", 125, 24, 50, 14),
        Label("標本化周波数： fs = 30kHz", 13, 96, 89, 8),
        Label("正弦波の周波数： f =", 13, 120, 68, 8),
        Edit(IDC_FREQ, 85, 117),
        Label("Hz", 128, 121, 12, 8),
        Bar(IDC_FREQ_BAR, 85, 133, 40),
        DialogItem(-1, Kind::GroupBox, 0, "入力信号", 29, 17, 75, 61),
        DialogItem(IDC_IMPULSE, Kind::AutoRadioButton, WS_GROUP, "単位ｲﾝﾊﾟﾙｽ", 41, 29, 53, 10),
        DialogItem(IDC_STEP, Kind::AutoRadioButton, 0, "単位ｽﾃｯﾌﾟ", 41, 45, 47, 10),
        DialogItem(IDC_SINE, Kind::AutoRadioButton, 0, "正弦波", 41, 61, 37, 10),
    };
    return t;
}

DialogTemplate Coefficients()
{
    DialogTemplate t = Frame(IDD_DIALOG2, "IIR ﾃﾞｨｼﾞﾀﾙﾌｨﾙﾀの乗算係数の設定", 226, 191);
    // Each coefficient has an edit with its bar 16 units beneath it (b1's edit at y 61, its bar at
    // y 77). The ids reuse the input dialog's values 1000 and 1001, which works because each
    // dialog keeps its own id space.
    t.controls = {
        DialogItem(IDOK, Kind::DefPushButton, WS_TABSTOP, "OK", 169, 6, 50, 14),
        DialogItem(IDCANCEL, Kind::PushButton, WS_TABSTOP, "ｷｬﾝｾﾙ", 169, 24, 50, 14),
        Edit(IDC_B1, 41, 61),
        Bar(IDC_B1_BAR, 33, 77, 55),
        Label("b1 =", 23, 64, 14, 8),
        Edit(IDC_B2, 41, 101),
        Bar(IDC_B2_BAR, 33, 117, 55),
        Label("b2 = ", 23, 105, 15, 8),
        Edit(IDC_A0, 135, 59),
        Edit(IDC_A1, 134, 102),
        Edit(IDC_A2, 134, 143),
        Bar(IDC_A0_BAR, 127, 75, 55),
        Bar(IDC_A1_BAR, 129, 117, 54),
        Bar(IDC_A2_BAR, 129, 159, 54),
        Label("a0 =", 117, 62, 14, 8),
        Label("a1 =", 117, 105, 14, 8),
        Label("a2 =", 116, 147, 14, 8),
        Label("差分方程式：", 14, 15, 43, 10),
        Label("v(nTs)=x(nTs)+b1v{(n-1)Ts}+b2v{(n-2)Ts}", 22, 30, 135, 8),
        Label("y(nTs)=a0v(nTs)+a1v{(n-1)Ts}+a2v{(n-2)Ts}", 22, 39, 142, 8),
    };
    return t;
}

}  // namespace

const DialogTemplate& YalticInputDialogTemplate()
{
    // Built on the first call only, and the same object is returned afterwards.
    static const DialogTemplate t = Input();
    return t;
}

const DialogTemplate& YalticCoefficientDialogTemplate()
{
    static const DialogTemplate t = Coefficients();
    return t;
}
