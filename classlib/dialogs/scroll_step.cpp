#include "classlib/dialogs/scroll_step.h"

#include <climits>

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
    case SB_THUMBTRACK: p = static_cast<int>(pos); break;
    default: return std::nullopt;
    }
    if (p < minPos)
        p = minPos;
    else if (p > maxPos)
        p = maxPos;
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

int TruncateScrollPosition(double value)
{
    if (const std::optional<int> p = TruncateToDeviceCoord(value)) return *p;
    if (value > 0) return INT_MAX;
    if (value < 0) return INT_MIN;
    return 0;
}
