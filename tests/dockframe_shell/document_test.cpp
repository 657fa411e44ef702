// The document holds nothing: save writes an empty file, open reads nothing,
// and the view draws its fixed graph in its document window.
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>

#include "classlib/core/ids.h"
#include "classlib/gdi/image_dc.h"
#include "dock_fixture.h"

namespace {

using DocumentTest = DockShellTest;

// The view as its window shows it, and as it draws on an image of that size.
QImage Shown(CView* view)
{
    return view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Drawn(CView* view, QSize size)
{
    CImageDC dc(size.width(), size.height());
    view->OnDraw(&dc);
    return dc.Image().convertToFormat(QImage::Format_RGB32);
}

int BlackPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(0, 0, 0);
    }
    return count;
}

TEST_F(DocumentTest, TheViewDrawsItsGraphInItsDocumentWindow)
{
    CView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    QWidget* widget = view->GetWidget();
    widget->window()->resize(1000, 800);
    Settle();
    const QImage shown = Shown(view);
    EXPECT_EQ(shown, Drawn(view, shown.size()));
    EXPECT_GT(BlackPixels(shown), 50);
}

TEST_F(DocumentTest, SavingWritesAnEmptyFile)
{
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/saved.dat").toStdString();
    CDocument* doc = ActiveView()->GetDocument();
    ASSERT_TRUE(doc->DoSave(path.c_str()));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), 0);
    EXPECT_EQ(doc->GetTitle(), "saved.dat");
    EXPECT_EQ(Frame().GetWindowText(), "saved.dat - " + Expected().name);
}

TEST_F(DocumentTest, OpeningAnyFileGivesTheSameGraph)
{
    QTemporaryDir folder;
    for (const std::string& content : {std::string(), std::string("not a document\n"), std::string(5000, '\xff')}) {
        const std::string path = (folder.path() + "/input.dat").toStdString();
        std::ofstream(path, std::ios::binary) << content;
        CDocument* opened = App().OpenDocumentFile(path.c_str());
        ASSERT_NE(opened, nullptr);
        Settle();
        CView* view = ActiveView();
        ASSERT_EQ(view->GetDocument(), opened);
        const QImage shown = Shown(view);
        EXPECT_EQ(shown, Drawn(view, shown.size()));
        EXPECT_GT(BlackPixels(shown), 50);
    }
}

}  // namespace
