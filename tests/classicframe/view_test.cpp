// The zoomable scroll view: zoom levels and factors, the truncating zoom
// mapping, scroll sizes, routing of commands to the view, printing.
#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "classlib/app/cwinapp_internal.h"
#include "classlib/core/ids.h"
#include "classlib/wnd/window_rect.h"
#include "classlib/wnd/cwnd_internal.h"
#include "shell_fixture.h"

namespace {

using ViewTest = ShellTest;

QWidget* DrawingArea(CClassicView* view)
{
    // The view's widget is a scroll area that paints in its viewport, so paint counts and widths
    // are taken from the viewport.
    return static_cast<QAbstractScrollArea*>(WidgetOf(view))->viewport();
}

TEST_F(ViewTest, ZoomClampsAtBothEndsAndAlwaysRepaints)
{
    CClassicView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    // An event filter on the viewport counts Paint events, so each step below can require a
    // repaint.
    PaintCounter counter(DrawingArea(view));
    struct Step {
        unsigned command;
        int level;
        double factor;
    };
    const unsigned in = Expected().zoomIn, out = Expected().zoomOut;
    // Five steps out from level 0 reach the floor, -5 (0.177), and a sixth leaves it there. Ten
    // steps in then reach the ceiling, 5 (5.64), and an extra one leaves it there. A final step
    // out drops to 4.
    const std::vector<Step> steps = {
        {out, -1, 0.71}, {out, -2, 0.5},  {out, -3, 0.354}, {out, -4, 0.25}, {out, -5, 0.177}, {out, -5, 0.177},
        {in, -4, 0.25},  {in, -3, 0.354}, {in, -2, 0.5},    {in, -1, 0.71},  {in, 0, 1.0},     {in, 1, 1.41},
        {in, 2, 2.0},    {in, 3, 2.82},   {in, 4, 4.0},     {in, 5, 5.64},   {in, 5, 5.64},    {out, 4, 4.0},
    };
    for (const Step& step : steps) {
        const int before = counter.paints;
        Command(step.command);
        Settle();
        EXPECT_EQ(view->m_zoomLevel, step.level);
        // EXPECT_EQ on doubles compares exactly, so the view's factors must equal these literals
        // bit for bit.
        EXPECT_EQ(view->m_scaleX, step.factor);
        EXPECT_EQ(view->m_scaleY, step.factor);
        // A step that hits a limit and changes nothing must still repaint.
        EXPECT_GT(counter.paints, before) << "level " << step.level;
    }
}

TEST_F(ViewTest, EachWindowKeepsItsOwnZoom)
{
    CClassicView* first = ActiveView();
    Command(ID_WINDOW_NEW);
    Settle();
    CClassicView* second = ActiveView();
    ASSERT_NE(first, second);
    // The command goes to the active view, now the second window's, so only that view's level
    // moves.
    Command(Expected().zoomIn);
    EXPECT_EQ(second->m_zoomLevel, 1);
    EXPECT_EQ(first->m_zoomLevel, 0);
}

TEST_F(ViewTest, ScrollSizesFollowTheScreenAtCreation)
{
    int mode = 0;
    SIZE total, page, line;
    ActiveView()->GetDeviceScrollSizes(mode, total, page, line);
    EXPECT_EQ(mode, MM_TEXT);
    // The scroll area is twice the screen in each direction; a page is an eighth of its width and
    // a line a hundredth of its height. For example, a 1024-pixel-wide screen gives a 2048 total
    // width and 256-pixel pages.
    EXPECT_EQ(total.cx, 2 * GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(total.cy, 2 * GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(page.cx, total.cx / 8);
    EXPECT_EQ(line.cy, total.cy / 100);
    // Scrolled to the end the area's far corner is in view.
    ActiveView()->ScrollToPosition(POINT{total.cx, total.cy});
    const CPoint pos = ActiveView()->GetScrollPosition();
    // A position past the end is limited, so the scroll position plus the viewport width comes out
    // equal to the total width.
    EXPECT_EQ(pos.x + DrawingArea(ActiveView())->width(), total.cx);
}

TEST_F(ViewTest, ZoomCommandsNeedAView)
{
    EXPECT_TRUE(Frame().IsCommandEnabled(Expected().zoomIn));
    Command(ID_FILE_CLOSE);
    Settle();
    EXPECT_FALSE(Frame().IsCommandEnabled(Expected().zoomIn));
    // With no document, File Save and the zoom command are disabled. File New and About remain
    // enabled.
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_FILE_NEW));
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_APP_ABOUT));
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_EDIT_COPY));  // no handler anywhere
}

TEST_F(ViewTest, PrintingIntoAPdfFileWhenNoPrinterIsSetUp)
{
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath("printed.pdf");
    QPrinter* printer = App().GetPrinter();
    // Pointing the printer at a PDF file needs no real device; the file's first four bytes must be
    // the PDF signature.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    bool dialogShown = false;
    // The handler is queued so it runs inside the print dialog's modal loop, records that the
    // dialog appeared and accepts it so printing goes ahead.
    QMetaObject::invokeMethod(qApp, [&dialogShown] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->accept();
        }
    }, Qt::QueuedConnection);
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(dialogShown);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
}

// A second job never overwrites the first: it gets a numbered name, and the
// status bar says where each file went.
TEST_F(ViewTest, WithoutAPrinterEachJobGoesIntoANewPdfFileNamedAfterTheDocument)
{
    // The numbered-PDF naming is checked only where no printer is set up.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is set up here";
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder is the Documents location when it exists, otherwise the home folder. Both names
    // are removed first, so the first job finds the plain name free.
    const QDir folder(!documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath());
    const QString title = QString::fromStdString(Expected().docTitle);
    const QString first = folder.filePath(title + ".pdf"), second = folder.filePath(title + " (2).pdf");
    QFile::remove(first);
    QFile::remove(second);
    auto* bar = Window().findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    // The first job writes Title.pdf and the second Title (2).pdf, e.g. Pendre1.pdf and then
    // Pendre1 (2).pdf. After each job the status bar names the file just written.
    for (const QString& pdf : {first, second}) {
        Command(ID_FILE_PRINT_DIRECT);
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
        EXPECT_TRUE(file.read(4) == "%PDF");
        EXPECT_EQ(bar->currentMessage().toStdString(), "印刷結果を " + pdf.toStdString() + " に保存しました");
    }
    // No third file shows that each job wrote exactly one file.
    EXPECT_FALSE(QFile::exists(folder.filePath(title + " (3).pdf")));
    // These files lie outside any QTemporaryDir, so they are removed by hand.
    QFile::remove(first);
    QFile::remove(second);
}

TEST_F(ViewTest, PrintDirectSkipsTheDialog)
{
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath("direct.pdf");
    App().GetPrinter()->setOutputFormat(QPrinter::PdfFormat);
    App().GetPrinter()->setOutputFileName(pdf);
    // No queued handler closes a dialog here, so the file can exist only if the command finishes
    // without a modal window.
    Command(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(ViewTest, PrintPreviewShowsThePageInsideTheMainWindowUntilClosed)
{
    App().GetPrinter()->setOutputFormat(QPrinter::PdfFormat);
    Command(ID_FILE_PRINT_PREVIEW);
    Settle();
    auto* pages = Window().findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(Frame().IsInPrintPreview());
    EXPECT_TRUE(pages->isVisible());
    EXPECT_EQ(pages->pageCount(), 1);
    // While the preview is shown, the menu bar is disabled.
    EXPECT_FALSE(Window().menuBar()->isEnabled());
    QToolButton* close = nullptr;
    for (QToolButton* button : pages->parentWidget()->findChildren<QToolButton*>()) {
        // The close button is found by its text among the tool buttons of the preview's parent.
        if (button->text() == "閉じる(&C)") close = button;
    }
    ASSERT_NE(close, nullptr);
    close->click();
    Settle();
    EXPECT_FALSE(Frame().IsInPrintPreview());
    EXPECT_EQ(Window().findChild<QPrintPreviewWidget*>(), nullptr);
    EXPECT_TRUE(Window().menuBar()->isEnabled());
    // Closing the preview shows the MDI client again.
    EXPECT_TRUE(WidgetOf(Frame().GetMDIClient())->isVisible());

    // Esc in the preview closes it too.
    Command(ID_FILE_PRINT_PREVIEW);
    Settle();
    ASSERT_TRUE(Frame().IsInPrintPreview());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Esc goes to whichever widget holds focus once the preview is open. The assertion above makes
    // sure such a widget exists.
    QTest::keyClick(focus, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(Frame().IsInPrintPreview());
}

}  // namespace
