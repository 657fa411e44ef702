#pragma once

class CView;
class QPainter;
class QWidget;
struct CPrintInfo;

// The class library's print path of a view: preparation (the print dialog,
// with printing into a PDF file when no printer is set up), one page drawn
// through the view's printing members, and the print preview inside the
// main frame's window.
bool AfxPreparePrinter(CView* view, CPrintInfo* info);
void AfxPrintView(CView* view, bool direct);
void AfxPrintPreviewView(CView* view);
// The print preview shown over a frame's window, nullptr when there is none.
QWidget* AfxPrintPreviewOf(QWidget* window);
// Runs the view's printing members for one page on a painter of the printer.
void AfxPrintViewPage(CView* view, QPainter& painter, CPrintInfo* info);
