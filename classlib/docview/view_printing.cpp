#include "classlib/docview/view_printing.h"

#include <QDir>
#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "classlib/app/cwinapp.h"
#include "classlib/app/message_box.h"
#include "classlib/docview/cdocument.h"
#include "classlib/docview/cview.h"
#include "classlib/docview/print_preview.h"
#include "classlib/frame/cframewnd.h"

namespace {

// Without any installed printer the job goes into a PDF file, named after
// the document unless a name was chosen before.
void FallBackToPdf(QPrinter* printer, const CView* view)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) return;
    printer->setOutputFormat(QPrinter::PdfFormat);
    if (!printer->outputFileName().isEmpty()) return;
    const CDocument* doc = view->GetDocument();
    const QString title = QString::fromStdString(doc && !doc->GetTitle().empty() ? doc->GetTitle() : "output");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir folder(!documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath());
    printer->setOutputFileName(folder.filePath(title + ".pdf"));
}

}  // namespace

bool AfxPreparePrinter(CView* view, CPrintInfo* info)
{
    CWinApp* app = AfxGetApp();
    QPrinter* printer = app ? app->GetPrinter() : nullptr;
    if (!printer) return false;
    info->m_pPrinter = printer;
    FallBackToPdf(printer, view);
    if (info->m_bPreview || info->m_bDirect) return true;
    QPrintDialog dialog(printer, view->GetWidget());
    return dialog.exec() == QDialog::Accepted;
}

void AfxPrintView(CView* view, bool direct)
{
    CPrintInfo info;
    info.m_bDirect = direct ? TRUE : FALSE;
    if (!view->OnPreparePrinting(&info) || !info.m_pPrinter) return;
    QPainter painter;
    if (!painter.begin(info.m_pPrinter)) {
        AfxMessageBox("Printing could not start.", MB_ICONEXCLAMATION);
        return;
    }
    view->PrintPage(painter, &info);
    painter.end();
}

void AfxPrintPreviewView(CView* view)
{
    // The preview takes the main frame's window, as the printed pages' place.
    CWinApp* app = AfxGetApp();
    auto* frame = dynamic_cast<CFrameWnd*>(app ? app->m_pMainWnd : nullptr);
    if (!frame) frame = view->GetParentFrame();
    auto* window = frame ? qobject_cast<QMainWindow*>(frame->GetWidget()) : nullptr;
    if (!window || frame->IsInPrintPreview()) return;
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!view->OnPreparePrinting(&info) || !info.m_pPrinter) return;
    frame->SetPrintPreview(new PrintPreviewFrame(frame, window, view, info));
}
