/*
 * Moves the parameter dialogs' scroll bars by one step rule and carries the result to their
 * controls. ScrollStepPosition computes the clamped target from a scroll code. ApplyScrollStep
 * reads and moves a real bar around that rule. ApplyScrollStepToEdit then writes the new position
 * as text into the edit paired with the bar.
 */
#include "classlib/dialogs/scroll_step.h"

#include <climits>

#include "classlib/dialogs/cdialog.h"
#include "classlib/dialogs/controls.h"
#include "classlib/gdi/device_coord.h"

std::optional<int> ScrollStepPosition(UINT code, UINT pos, int minPos, int maxPos, int current)
{
    int p = current;
    switch (code) {
    case SB_LINELEFT: p = current - 1; break;
    case SB_LINERIGHT: p = current + 1; break;
    case SB_PAGELEFT: p = current - 10; break;
    case SB_PAGERIGHT: p = current + 10; break;
    // The unsigned thumb position is cast back to int, so a range below zero gives negative
    // positions.
    case SB_THUMBTRACK: p = static_cast<int>(pos); break;
    default: return std::nullopt;
    }
    if (p < minPos)
        p = minPos;
    else if (p > maxPos)
        p = maxPos;
    // Clamping can leave the bar in place: a line-right at current 100 with max 100 gives 100, so
    // no change is reported.
    if (p == current) return std::nullopt;
    return p;
}

std::optional<int> ApplyScrollStep(UINT code, UINT pos, CScrollBar* bar)
{
    int minPos = 0;
    int maxPos = 0;
    bar->GetScrollRange(&minPos, &maxPos);
    const std::optional<int> p = ScrollStepPosition(code, pos, minPos, maxPos, bar->GetScrollPos());
    if (p) bar->SetScrollPos(*p, TRUE);
    return p;
}

CScrollBar* SetUpScrollBar(const CDialog& dlg, int nID, int minPos, int maxPos, int pos)
{
    auto* bar = static_cast<CScrollBar*>(dlg.GetDlgItem(nID));
    bar->SetScrollRange(minPos, maxPos, TRUE);
    bar->SetScrollPos(pos, TRUE);
    return bar;
}

void ApplyScrollStepToEdit(const CDialog& dlg, UINT code, UINT pos, CScrollBar* bar,
                           std::span<const ScrollBarEdit> pairs)
{
    const std::optional<int> p = ApplyScrollStep(code, pos, bar);
    if (!p) return;
    for (const ScrollBarEdit& pair : pairs) {
        if (bar == pair.bar) {
            dlg.GetDlgItem(pair.editId)->SetWindowText(pair.text(*p));
            return;
        }
    }
}

int TruncateScrollPosition(double value)
{
    if (const std::optional<int> p = TruncateToDeviceCoord(value)) return *p;
    if (value > 0) return INT_MAX;
    if (value < 0) return INT_MIN;
    return 0;
}
