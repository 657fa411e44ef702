#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

#include "classlib/dialogs/cdialog.h"
#include "classlib/wnd/cwnd_internal.h"

// Runs a dialog modally and calls drive() from inside its modal loop. The
// drive ends the dialog through its controls; a dialog it leaves open is
// cancelled afterwards and reported through leftOpen.
inline int RunModal(CDialog& dialog, const std::function<void()>& drive, bool* leftOpen = nullptr)
{
    QTimer::singleShot(0, [&dialog, &drive, leftOpen] {
        drive();
        const bool open = WidgetOf(dialog) && WidgetOf(dialog)->isVisible();
        if (leftOpen) *leftOpen = open;
        if (open) dialog.EndDialog(IDCANCEL);
    });
    return dialog.DoModal();
}
