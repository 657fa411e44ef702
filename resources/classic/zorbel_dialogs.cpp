/*
 * Builds zorbel's single settings dialog (130), which holds three amplitude combos, two frequency
 * edits with scroll bars, and a frequency-resolution list. The template is built once into a
 * function-local static on the first call, and the same reference is returned afterwards.
 */
#include "resources/classic/zorbel_dialogs.h"

#include <string>
#include <utility>

#include "resources/classic/dialog_building.h"
#include "resources/classic/zorbel_ids.h"

namespace {

using Kind = DialogControl::Kind;
using dialog_building::Frame;
using dialog_building::kEditStyle;

constexpr DWORD kLbsNotify = 0x0001;
constexpr DWORD kLbsNoIntegralHeight = 0x0100;

// Unlike pendrel's combo style, this one lacks CBS_NOINTEGRALHEIGHT, so each always-shown list may
// be shortened to a whole number of items.
constexpr DWORD kComboStyle = CBS_SIMPLE | CBS_SORT | CBS_DISABLENOSCROLL | WS_VSCROLL | WS_TABSTOP;
// The list box is created with no items. LBS_SORT orders whatever strings are added to it later.
constexpr DWORD kListStyle = kLbsNotify | LBS_SORT | kLbsNoIntegralHeight | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

DialogControl AmplitudeCombo(int id, int x, int y, int cy)
{
    // Width is fixed at 48; the callers pass heights 46, 44 and 42.
    DialogControl c = DialogItem(id, Kind::ComboBox, kComboStyle, "", x, y, 48, cy);
    // Seven values that are already in ascending text order, so CBS_SORT keeps them as listed.
    c.items = {"0.0", "0.0025", "0.01", "0.1", "0.25", "0.5", "1.0"};
    return c;
}

// Every static text starts a group.
DialogControl Label(std::string text, int x, int y, int cx)
{
    // Height is fixed at 8; callers give only the text, position and width.
    return DialogItem(-1, Kind::StaticText, WS_GROUP, std::move(text), x, y, cx, 8);
}

DialogTemplate Settings()
{
    DialogTemplate t = Frame(IDD_DIALOG1, "離散時間信号と周波数分解能の設定", 335, 190);
    // Here OK sits below Cancel (y 169 against 151). The list box comes last, so it is the last
    // tab stop.
    t.controls = {
        DialogItem(IDOK, Kind::DefPushButton, WS_TABSTOP, "OK", 278, 169, 50, 14),
        DialogItem(IDCANCEL, Kind::PushButton, WS_TABSTOP, "ｷｬﾝｾﾙ", 278, 151, 50, 14),
        AmplitudeCombo(IDC_A0, 47, 40, 46),
        AmplitudeCombo(IDC_A1, 47, 92, 44),
        AmplitudeCombo(IDC_A2, 140, 93, 42),
        DialogItem(IDC_F1, Kind::Edit, kEditStyle, "", 56, 139, 40, 14),
        DialogItem(IDC_F2, Kind::Edit, kEditStyle, "", 148, 139, 40, 14),
        DialogItem(IDC_F1_BAR, Kind::HScrollBar, 0, "", 56, 155, 40, 11),
        DialogItem(IDC_F2_BAR, Kind::HScrollBar, 0, "", 148, 155, 40, 11),
        Label("A0=", 29, 41, 14),
        Label("A1=", 29, 95, 14),
        Label("A2=", 123, 93, 14),
        Label("f1（Hz）：", 26, 142, 27),
        Label("f2（Hz）：", 118, 143, 27),
        Label("周波数分解能（分割数）：", 218, 27, 81),
        Label("離散時間信号： f(nTs) = A0 + A1sin(2πf1nTs)　+　A2sin(2πf2nTs)", 23, 15, 219),
        DialogItem(IDC_RESOLUTION, Kind::ListBox, kListStyle, "", 238, 39, 79, 40),
    };
    return t;
}

}  // namespace

const DialogTemplate& ZorbelSettingsDialogTemplate()
{
    static const DialogTemplate t = Settings();
    return t;
}
