// What differs between the nine programs, checked for each one against its row
// of the table in expectations.cpp: classes, names, titles, settings, the about
// box and the program's own graph in its window. The shell itself is tested
// once, on rud.
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "classlib/core/ids.h"
#include "classlib/gdi/image_dc.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dock_fixture.h"

namespace {

using ProgramTable = DockShellTest;

TEST_F(ProgramTable, StartsWithOneDocumentWindowOfTheProgramsClassesAndSettings)
{
    const std::vector<CMDIChildWnd*> children = Frame().MDIChildren();
    ASSERT_EQ(children.size(), 1u);
    ASSERT_NE(ActiveView(), nullptr);
    EXPECT_STREQ(ActiveView()->GetRuntimeClass()->m_lpszClassName, Expected().viewClass.c_str());
    ASSERT_NE(ActiveView()->GetDocument(), nullptr);
    EXPECT_STREQ(ActiveView()->GetDocument()->GetRuntimeClass()->m_lpszClassName, Expected().documentClass.c_str());
    EXPECT_TRUE(Window().isVisible());
    // The document windows are tabs of the MDI area.
    EXPECT_EQ(static_cast<QMdiArea*>(WidgetOf(Frame().GetMDIClient()))->viewMode(), QMdiArea::TabbedView);

    EXPECT_TRUE(App().m_highColorIcons);
    EXPECT_EQ(App().GetAppID(), Expected().name + ".AppID.NoVersion");
    EXPECT_EQ(App().m_dwRestartManagerSupportFlags, 0x3Fu);
    EXPECT_EQ(App().m_pszRegistryKey, "アプリケーション ウィザードで生成されたローカル アプリケーション");
    EXPECT_NE(App().GetProfilePath().find("/アプリケーション ウィザードで生成されたローカル アプリケーション/" +
                                          Expected().name + ".ini"),
              std::string::npos);
    ASSERT_NE(App().GetRecentFileList(), nullptr);
}

// Runs the about box from the command and reads it while it is open.
struct AboutBoxSeen {
    std::string caption;
    std::vector<std::string> texts;
    bool modal = false;
};

AboutBoxSeen RunAbout(CMainFrame& frame)
{
    AboutBoxSeen seen;
    QTimer::singleShot(0, [&seen] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        seen.modal = box->isModal();
        seen.caption = box->windowTitle().toStdString();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) seen.texts.push_back(label->text().toStdString());
        }
        box->close();
    });
    frame.SendMessage(WM_COMMAND, ID_APP_ABOUT);
    return seen;
}

// With a document and after closing it: the titles, the Help menu's item and
// the about box name the program and its document.
TEST_F(ProgramTable, TitlesHelpItemAndAboutBoxNameTheProgram)
{
    const std::string about = "バージョン情報 " + Expected().name + "(&A)...";
    EXPECT_EQ(Frame().GetWindowText(), Expected().docTitle + " - " + Expected().name);
    EXPECT_EQ(Frame().MDIGetActive()->GetWindowText(), Expected().docTitle);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(ItemTexts(OpenMenu({"ヘルプ(&H)"})), std::vector<std::string>{about});
        const AboutBoxSeen seen = RunAbout(Frame());
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.caption, "バージョン情報 " + Expected().name);
        EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), Expected().name + ", Version 1.0"),
                  seen.texts.end());
        Command(ID_FILE_CLOSE);
        Settle();
        EXPECT_EQ(Frame().GetWindowText(), Expected().name);
    }
}

// The view as its window shows it, and as it draws on an image of that size.
QImage Shown(CView* view)
{
    return WidgetOf(view)->grab().toImage().convertToFormat(QImage::Format_RGB32);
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

TEST_F(ProgramTable, GraphIsWholeInItsFirstWindow)
{
    CView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    // Where the view draws on a canvas as large as the screen.
    CImageDC dc(1280, 1024);
    view->OnDraw(&dc);
    const QImage image = dc.Image().convertToFormat(QImage::Format_RGB32);
    const QRgb paper = image.pixel(image.width() - 1, image.height() - 1);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != paper) drawn |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(WidgetOf(view)->rect().contains(drawn))
        << "drawn " << drawn.right() << " x " << drawn.bottom() << ", window " << WidgetOf(view)->width() << " x "
        << WidgetOf(view)->height();
}

// The view draws with a document of its own program's class only: the first
// document and one opened from any file.
TEST_F(ProgramTable, TheViewDrawsItsGraphInItsDocumentWindowWhateverFileIsOpened)
{
    CView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    QWidget* widget = WidgetOf(view);
    widget->window()->resize(1000, 800);
    Settle();
    const QImage shown = Shown(view);
    EXPECT_EQ(shown, Drawn(view, shown.size()));
    EXPECT_GT(BlackPixels(shown), 50);

    QTemporaryDir folder;
    for (const std::string& content : {std::string(), std::string("not a document\n"), std::string(5000, '\xff')}) {
        const std::string path = (folder.path() + "/input.dat").toStdString();
        std::ofstream(path, std::ios::binary) << content;
        CDocument* opened = App().OpenDocumentFile(path.c_str());
        ASSERT_NE(opened, nullptr);
        Settle();
        CView* openedView = ActiveView();
        ASSERT_EQ(openedView->GetDocument(), opened);
        const QImage openedShown = Shown(openedView);
        EXPECT_EQ(openedShown, Drawn(openedView, openedShown.size()));
        EXPECT_GT(BlackPixels(openedShown), 50);
    }
}

}  // namespace
