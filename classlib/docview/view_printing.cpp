#include "classlib/docview/view_printing.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QStatusBar>

#include "classlib/docview/app_printer.h"
#include "classlib/docview/cdocument.h"
#include "classlib/docview/cview.h"
#include "classlib/docview/print_preview.h"
#include "classlib/gdi/printer_dc.h"
#include "classlib/wnd/app_services.h"
#include "classlib/wnd/cwnd.h"
#include "classlib/wnd/cwnd_internal.h"
#include "classlib/wnd/message_box.h"
#include "classlib/wnd/modal_loop.h"

namespace {

// The first of name, "name (2)", "name (3)", ... that names no file yet.
QString UnusedFileName(const QString& path)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName());
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString candidate = path;
    for (int n = 2; QFileInfo::exists(candidate); ++n) candidate = QString("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
    return candidate;
}

// Without any installed printer the job goes into a PDF file, named after
// the document unless a name was chosen before, and never over an existing
// file: a taken name gets a number.
void FallBackToPdf(QPrinter* printer, const CView* view)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) return;
    printer->setOutputFormat(QPrinter::PdfFormat);
    QString name = printer->outputFileName();
    if (name.isEmpty()) {
        const CDocument* doc = view->GetDocument();
        const QString title = QString::fromStdString(doc && !doc->GetTitle().empty() ? doc->GetTitle() : "output");
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QDir folder(!documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath());
        name = folder.filePath(title + ".pdf");
    }
    printer->setOutputFileName(UnusedFileName(name));
}

// Tells in the main window's status bar where a job printed into a file went.
void ReportPrintFile(const QPrinter* printer)
{
    if (printer->outputFileName().isEmpty()) return;
    QWidget* window = WidgetOf(AfxGetMainWnd());
    auto* bar = window ? window->findChild<QStatusBar*>() : nullptr;
    if (!bar) return;
    bar->showMessage(QString::fromUtf8("印刷結果を %1 に保存しました").arg(QDir::toNativeSeparators(printer->outputFileName())));
}

}  // namespace

bool AfxPreparePrinter(CView* view, CPrintInfo* info)
{
    AppServices* app = AppServices::Get();
    CAppPrinter* printer = app ? app->GetPrinter() : nullptr;
    if (!printer) return false;
    info->m_pPrinter = printer;
    FallBackToPdf(printer, view);
    if (info->m_bPreview || info->m_bDirect) return true;
    QPrintDialog dialog(printer, WidgetOf(view)->window());
    return AfxRunModalLoop(dialog) == QDialog::Accepted;
}

void AfxPrintView(CView* view, bool direct)
{
    CPrintInfo info;
    info.m_bDirect = direct ? TRUE : FALSE;
    if (!view->OnPreparePrinting(&info) || !info.m_pPrinter) return;
    QPainter painter;
    if (!painter.begin(info.m_pPrinter)) {
        AfxMessageBox("印刷を開始できません。", MB_ICONEXCLAMATION);
        return;
    }
    AfxPrintViewPage(view, painter, &info);
    painter.end();
    ReportPrintFile(info.m_pPrinter);
}

void AfxPrintPreviewView(CView* view)
{
    // The preview takes the main frame's window, as the printed pages' place;
    // without one, the window of the view's frame.
    CWnd* frame = AfxGetMainWnd();
    auto* window = qobject_cast<QMainWindow*>(WidgetOf(frame));
    if (!window) {
        frame = view->GetParentFrame();
        window = qobject_cast<QMainWindow*>(WidgetOf(frame));
    }
    if (!window || AfxPrintPreviewOf(window)) return;
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!view->OnPreparePrinting(&info) || !info.m_pPrinter) return;
    new PrintPreviewFrame(frame, window, view, info);
}

QWidget* AfxPrintPreviewOf(QWidget* window)
{
    if (!window) return nullptr;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dynamic_cast<PrintPreviewFrame*>(child) && !child->isHidden()) return child;
    }
    return nullptr;
}

void AfxPrintViewPage(CView* view, QPainter& painter, CPrintInfo* info)
{
    CPrinterDC dc(painter);
    view->OnBeginPrinting(&dc, info);
    view->OnPrepareDC(&dc, info);
    view->OnPrint(&dc, info);
    view->OnEndPrinting(&dc, info);
}
