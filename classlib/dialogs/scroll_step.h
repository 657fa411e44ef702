#pragma once

#include <optional>
#include <span>
#include <string>

#include "classlib/core/types.h"

// Scroll-bar notification codes of WM_HSCROLL.
constexpr UINT SB_LINELEFT = 0;
constexpr UINT SB_LINERIGHT = 1;
constexpr UINT SB_PAGELEFT = 2;
constexpr UINT SB_PAGERIGHT = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_LEFT = 6;
constexpr UINT SB_RIGHT = 7;
constexpr UINT SB_ENDSCROLL = 8;

class CDialog;
class CScrollBar;

// The step rule of the parameter dialogs' scroll bars: one unit per arrow
// click, ten per click in the shaft, the thumb followed while it is dragged,
// clamped to the range. Every other code changes nothing. Returns the new
// position, or nothing when the bar stays where it is (pos is the thumb
// position of the message, a signed value carried as unsigned).
std::optional<int> ScrollStepPosition(UINT code, UINT pos, int minPos, int maxPos, int current);

// A bar position computed in double, truncated toward zero; a value beyond
// the int range (or NaN, taken as 0) gives the nearer int end, which the bar
// then shows at the nearer end of its range.
int TruncateScrollPosition(double value);

// Applies the rule to a bar: reads its range and position and, when the
// position changes, moves the bar and returns the new position.
std::optional<int> ApplyScrollStep(UINT code, UINT pos, CScrollBar* bar);

// The dialog's scroll bar nID with its range set and its thumb at pos.
CScrollBar* SetUpScrollBar(const CDialog& dlg, int nID, int minPos, int maxPos, int pos);

// A scroll bar, the edit control that shows its position and the text of a position.
struct ScrollBarEdit {
    CScrollBar* bar;
    int editId;
    std::string (*text)(int);
};

// Applies the rule to a bar and, when it moved, writes the text of the new
// position into the edit control paired with it.
void ApplyScrollStepToEdit(const CDialog& dlg, UINT code, UINT pos, CScrollBar* bar,
                           std::span<const ScrollBarEdit> pairs);
