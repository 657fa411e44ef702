#include "classlib/panes/child_parent.h"

#include "classlib/panes/cdockablepane.h"

QWidget* AfxChildParentWidget(CWnd* pParentWnd)
{
    if (!pParentWnd) return nullptr;
    if (auto* pane = dynamic_cast<CDockablePane*>(pParentWnd)) return pane->GetClientWidget();
    return pParentWnd->GetWidget();
}
