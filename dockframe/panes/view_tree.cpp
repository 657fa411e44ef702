#include "dockframe/panes/view_tree.h"

#include "classlib/core/debug.h"

CViewTree::CViewTree() = default;

CViewTree::~CViewTree() = default;

BEGIN_MESSAGE_MAP(CViewTree, CTreeCtrl)
END_MESSAGE_MAP()

BOOL CViewTree::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    BOOL bRes = CTreeCtrl::OnNotify(wParam, lParam, pResult);

    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    ASSERT(pNMHDR != nullptr);

    // The tooltip goes above every other window, where it is and as large as it is.
    if (pNMHDR && pNMHDR->code == TTN_SHOW && GetToolTips() != nullptr) {
        GetToolTips()->SetWindowPos(nullptr, -1, -1, -1, -1, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOSIZE);
    }

    return bRes;
}
