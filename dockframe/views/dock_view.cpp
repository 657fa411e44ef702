/*
 * Implements what the program views share. Drawing goes to DrawResponse once ProgramDocument
 * yields a document, the print commands go to CView's handlers, and a right click becomes a popup
 * menu shown through the application's context-menu manager.
 */
#include "dockframe/views/dock_view.h"

#include "classlib/core/ids.h"
#include "classlib/docview/cdocument.h"
#include "classlib/framex/cwinappex.h"
#include "classlib/framex/messages_ex.h"
#include "classlib/framex/view_mouse.h"
#include "resources/dock/dock_ids.h"

BEGIN_MESSAGE_MAP(CDockView, CView)
    ON_COMMAND_RANGE(ID_FILE_PRINT, ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND_RANGE(ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CDockView::OnFilePrintPreview)
    ON_WM_CONTEXTMENU()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

void CDockView::OnDraw(CDC* pDC)
{
    // ProgramDocument gives nullptr when no document is attached or the document is of another
    // class, and then nothing is drawn.
    CDocument* pDoc = ProgramDocument();
    if (!pDoc) return;
    ASSERT_VALID(pDoc);
    DrawResponse(pDC);
}

BOOL CDockView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // Uses the framework's standard print setup; OnBeginPrinting and OnEndPrinting allocate and
    // free nothing.
    return DoPreparePrinting(pInfo);
}

void CDockView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CDockView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CDockView::OnFilePrintPreview()
{
    CView::OnFilePrintPreview();
}

void CDockView::OnRButtonUp(UINT /* nFlags */, CPoint point)
{
    // OnContextMenu takes screen coordinates, so the client point is converted first.
    ClientToScreen(&point);
    OnContextMenu(this, point);
}

void CDockView::OnContextMenu(CWnd* /* pWnd */, CPoint point)
{
    // No menu appears when the application is not a CWinAppEx or has no context-menu manager.
    auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
    if (CContextMenuManager* menus = app ? app->GetContextMenuManager() : nullptr) {
        menus->ShowPopupMenu(IDR_POPUP_EDIT, point.x, point.y, this, TRUE, FALSE);
    }
}

HWND CDockView::CreateViewWindow(HWND hWndParent)
{
    return AfxCreateMouseViewWindow(this, hWndParent);
}
