// The print preview inside the main window and the return to the frame.
#include <QDialog>
#include <QDockWidget>
#include <QMdiArea>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "classlib/app/cwinapp_internal.h"
#include "classlib/core/ids.h"
#include "classlib/panes/pane_widgets.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dock_fixture.h"

namespace {

// Sets the printer to write PDF after the base SetUp has started the program, so every test opens
// the preview with a PDF printer.
class PreviewTest : public DockShellTest {
protected:
    void SetUp() override
    {
        DockShellTest::SetUp();
        // Needs the application started by the base SetUp, so the order of these two lines
        // matters.
        App().GetPrinter()->setOutputFormat(QPrinter::PdfFormat);
    }

    // Null when no preview widget exists, which the tests use to check that closing removed it.
    QPrintPreviewWidget* Pages() const { return Window().findChild<QPrintPreviewWidget*>(); }

    // Searches everything under the preview widget's parent for a tool button with exactly this
    // text; returns null when none matches.
    QToolButton* Button(const std::string& text) const
    {
        for (QToolButton* button : Pages()->parentWidget()->findChildren<QToolButton*>()) {
            if (button->text().toStdString() == text) return button;
        }
        return nullptr;
    }

    // isVisibleTo counts buttons that would show with the parent, whether or not the parent itself
    // is on screen; hidden buttons are left out.
    std::vector<std::string> ButtonTexts() const
    {
        std::vector<std::string> texts;
        for (const QToolButton* button : Pages()->parentWidget()->findChildren<QToolButton*>()) {
            if (button->isVisibleTo(Pages()->parentWidget())) texts.push_back(button->text().toStdString());
        }
        return texts;
    }
};

TEST_F(PreviewTest, PreviewTakesTheWindowAboveTheStatusBarAndClosingRestoresTheFrame)
{
    // The MDI area's place before the preview, compared after closing to show the frame is laid
    // out as before.
    QWidget* area = WidgetOf(Frame().GetMDIClient());
    const QRect areaPlace = area->geometry();
    Command(ID_FILE_PRINT_PREVIEW);
    Settle();
    ASSERT_TRUE(Frame().IsInPrintPreview());
    ASSERT_NE(Pages(), nullptr);
    EXPECT_TRUE(Pages()->isVisible());
    EXPECT_EQ(Pages()->pageCount(), 1);
    const QWidget* status = WidgetOf(Frame().StatusBar());
    EXPECT_TRUE(status->isVisible());
    // The preview's container must fill the window from (0, 0) across its whole width, down to the
    // top of the status bar.
    EXPECT_EQ(Pages()->parentWidget()->geometry(), QRect(0, 0, Window().width(), status->geometry().top()));
    EXPECT_FALSE(Window().menuBar()->isEnabled());
    EXPECT_FALSE(DockWidgetOf(&Frame().OutputPane())->isEnabled());

    EXPECT_EQ(ButtonTexts(), (std::vector<std::string>{"印刷(&P)...", "次ページ(&N)", "前ページ(&V)", "2 ページ(&T)",
                                                       "拡大(&I)", "縮小(&O)", "閉じる(&C)"}));
    EXPECT_EQ(Button("閉じる(&C)")->toolTip().toStdString(), "プレビューのキャンセル");
    // One page: no paging and no second page; zoom steps in twice and back.
    for (const char* off : {"次ページ(&N)", "前ページ(&V)", "2 ページ(&T)", "縮小(&O)"}) {
        // With a single page there is nothing to page through and no second page, and at the
        // starting zoom there is nothing to zoom out of.
        EXPECT_FALSE(Button(off)->isEnabled()) << off;
    }
    // Each step in shows the page larger, the last at its actual size at least.
    const qreal whole = Pages()->zoomFactor();
    // Zooming in twice reaches the last step, which disables zoom in; zooming out twice must
    // return exactly to the starting factor.
    Button("拡大(&I)")->click();
    EXPECT_TRUE(Button("縮小(&O)")->isEnabled());
    const qreal middle = Pages()->zoomFactor();
    EXPECT_GT(middle, whole);
    Button("拡大(&I)")->click();
    EXPECT_FALSE(Button("拡大(&I)")->isEnabled());
    EXPECT_GT(Pages()->zoomFactor(), middle);
    EXPECT_GE(Pages()->zoomFactor(), 1.0);
    Button("縮小(&O)")->click();
    Button("縮小(&O)")->click();
    EXPECT_EQ(Pages()->zoomFactor(), whole);

    // Escape closes it, as the Close button does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape is sent to the focused widget, as a real key press would be, and the settle lets the
    // frame rebuild.
    Settle();
    EXPECT_FALSE(Frame().IsInPrintPreview());
    EXPECT_EQ(Pages(), nullptr);
    // The MDI area is the central widget again and back at its old place.
    EXPECT_EQ(Window().centralWidget(), area);
    EXPECT_EQ(area->geometry(), areaPlace);
    EXPECT_TRUE(Window().menuBar()->isEnabled());
    // The output and properties panes must come back both enabled and shown.
    for (CDockablePane* pane : {static_cast<CDockablePane*>(&Frame().OutputPane()),
                                static_cast<CDockablePane*>(&Frame().PropertiesPane())}) {
        EXPECT_TRUE(DockWidgetOf(pane)->isEnabled());
        EXPECT_TRUE(DockWidgetOf(pane)->isVisible());
    }
    EXPECT_TRUE(Frame().ToolBar().IsWindowVisible());
}

TEST_F(PreviewTest, PrintButtonLeavesThePreviewForThePrintDialog)
{
    Command(ID_FILE_PRINT_PREVIEW);
    Settle();
    ASSERT_NE(Pages(), nullptr);
    // The queued call runs while Settle processes events; if a modal dialog is up by then, it
    // records whether the preview was still on and rejects the dialog so the test goes on.
    Button("印刷(&P)...")->click();
    bool dialogShown = false;
    bool previewOpen = true;
    QMetaObject::invokeMethod(qApp, [this, &dialogShown, &previewOpen] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            previewOpen = Frame().IsInPrintPreview();
            dialog->reject();
        }
    }, Qt::QueuedConnection);
    Settle();
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(previewOpen);
}

TEST_F(PreviewTest, ClosingTheProgramDuringThePreviewKeepsTheNormalLayout)
{
    Command(ID_FILE_PRINT_PREVIEW);
    Settle();
    ASSERT_TRUE(Frame().IsInPrintPreview());
    // WM_CLOSE during the preview must end the whole program; the restart then checks that the
    // saved layout is the normal one, with menu bar, output pane and tool bar usable.
    Frame().SendMessage(WM_CLOSE);
    Settle();
    EXPECT_EQ(App().m_pMainWnd, nullptr);  // the program ends, not only the preview
    Restart();
    ASSERT_NE(App().m_pMainWnd, nullptr);
    EXPECT_FALSE(Frame().IsInPrintPreview());
    EXPECT_TRUE(Window().menuBar()->isEnabled());
    EXPECT_TRUE(DockWidgetOf(&Frame().OutputPane())->isVisible());
    EXPECT_TRUE(Frame().ToolBar().IsWindowVisible());
}

}  // namespace
