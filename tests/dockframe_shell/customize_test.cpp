// Customised tool bars: commands dropped on a bar, Alt+drags of buttons,
// user images, reset, and all of it kept across a restart.
#include <QBuffer>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "classlib/framex/messages_ex.h"
#include "classlib/framex/toolbar_images.h"
#include "dock_fixture.h"

namespace {

constexpr UINT kAbout = 57664;
constexpr UINT kUndo = 57643;

class CustomizeTest : public DockShellTest {
protected:
    void SetUp() override
    {
        // Three user images in a file of the user's.
        QImage strip(48, 15, QImage::Format_RGB32);
        strip.fill(Qt::red);
        const QString path = m_folder.path() + "/UserImages.bmp";
        ASSERT_TRUE(strip.save(path, "BMP"));
        ASSERT_TRUE(m_images.Load(path.toUtf8().constData()));
        CMFCToolBar::SetUserImages(&m_images);
        DockShellTest::SetUp();
    }
    void TearDown() override
    {
        DockShellTest::TearDown();
        CMFCToolBar::SetUserImages(nullptr);
    }

    static QToolBar* Widget(CMFCToolBar* bar) { return static_cast<QToolBar*>(bar->GetWidget()); }
    static std::vector<UINT> Ids(CMFCToolBar* bar)
    {
        std::vector<UINT> ids;
        for (int i = 0; i < bar->GetCount(); ++i) ids.push_back(bar->GetItemID(i));
        return ids;
    }
    // A command dragged from the customisation dialog and dropped at pos on the bar.
    static void DropCommand(CMFCToolBar* bar, UINT id, QPoint pos)
    {
        QMimeData data;
        data.setData(QStringLiteral("application/x-afx-command"), QByteArray::number(id));
        QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Widget(bar), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Widget(bar), &drop);
        EXPECT_TRUE(drop.isAccepted());
    }
    static QWidget* Button(CMFCToolBar* bar, int index)
    {
        return Widget(bar)->widgetForAction(Widget(bar)->actions()[index]);
    }
    // Alt+drag of button index released at global.
    static void AltDrag(CMFCToolBar* bar, int index, QPoint global)
    {
        QWidget* button = Button(bar, index);
        const QPoint from = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, Qt::AltModifier, from);
        QMouseEvent release(QEvent::MouseButtonRelease, button->mapFromGlobal(global), global, Qt::LeftButton,
                            Qt::NoButton, Qt::AltModifier);
        QCoreApplication::sendEvent(button, &release);
    }

    QTemporaryDir m_folder;
    CMFCToolBarImages m_images;
};

TEST_F(CustomizeTest, AUserToolBarWithItsButtonAndImageSurvivesARestart)
{
    const std::string name = "私のツール バー";
    auto* bar = reinterpret_cast<CMFCToolBar*>(
        Frame().SendMessage(AFX_WM_CREATETOOLBAR, 0, reinterpret_cast<LPARAM>(name.c_str())));
    ASSERT_NE(bar, nullptr);
    DropCommand(bar, kAbout, QPoint(1, 1));
    Settle();
    DropCommand(bar, kUndo, QPoint(1, 1));  // before the first button
    ASSERT_EQ(Ids(bar), (std::vector<UINT>{kUndo, kAbout}));
    ASSERT_TRUE(bar->SetButtonUserImage(1, 2));
    Frame().ToolBar().RemoveButton(0);
    Window().addToolBar(Qt::BottomToolBarArea, Widget(bar));

    Restart();
    CMFCToolBar* restored = Frame().GetUserToolBarByIndex(0);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetDlgCtrlID(), 59432u);
    EXPECT_EQ(restored->GetWindowText(), name);
    EXPECT_EQ(Ids(restored), (std::vector<UINT>{kUndo, kAbout}));
    EXPECT_EQ(restored->GetButtonUserImage(0), -1);
    EXPECT_EQ(restored->GetButtonUserImage(1), 2);
    EXPECT_EQ(restored->GetCustomizeCommand(), 126);
    EXPECT_EQ(Window().toolBarArea(Widget(restored)), Qt::BottomToolBarArea);
    EXPECT_EQ(Ids(&Frame().ToolBar()), (std::vector<UINT>{57601, 57603, 0, 57635, 57634, 57637, 0, 57607, kAbout}));

    // Deleted and reset, the bars stay so at the next start.
    ASSERT_TRUE(Frame().DeleteToolBar(restored));
    ASSERT_TRUE(Frame().ToolBar().RestoreOriginalState());
    Restart();
    EXPECT_EQ(Frame().GetUserToolBarByIndex(0), nullptr);
    EXPECT_EQ(Frame().ToolBar().GetCount(), 10);
    EXPECT_EQ(Frame().ToolBar().GetItemImage(0), 0);
}

TEST_F(CustomizeTest, AltDragMovesAButtonAlongABarOntoAnotherAndOffTheBars)
{
    CMFCToolBar& main = Frame().ToolBar();
    auto* user = reinterpret_cast<CMFCToolBar*>(Frame().SendMessage(AFX_WM_CREATETOOLBAR, 0, 0));
    ASSERT_NE(user, nullptr);
    Settle();
    auto globalRight = [](QWidget* button) { return button->mapToGlobal(QPoint(button->width() - 2, 2)); };

    AltDrag(&main, 0, globalRight(Button(&main, 2)));  // New behind Save
    EXPECT_EQ(Ids(&main), (std::vector<UINT>{57601, 57603, 57600, 0, 57635, 57634, 57637, 0, 57607, kAbout}));
    AltDrag(&main, 9, Widget(user)->mapToGlobal(Widget(user)->rect().center()));  // About onto the user bar
    EXPECT_EQ(Ids(&main), (std::vector<UINT>{57601, 57603, 57600, 0, 57635, 57634, 57637, 0, 57607}));
    EXPECT_EQ(Ids(user), std::vector<UINT>{kAbout});
    Settle();
    AltDrag(user, 0, Window().mapToGlobal(Window().rect().center()));  // onto the documents: removed
    EXPECT_EQ(user->GetCount(), 0);

    // Without Alt a press is an ordinary click; a locked pane bar keeps its buttons.
    QTest::mouseClick(Button(&main, 4), Qt::LeftButton);  // Cut, disabled here
    EXPECT_EQ(main.GetCount(), 9);
    CMFCToolBar& paneBar = Frame().PropertiesPane().GetToolBar();
    const int paneButtons = paneBar.GetCount();
    AltDrag(&paneBar, 0, Window().mapToGlobal(Window().rect().center()));
    EXPECT_EQ(paneBar.GetCount(), paneButtons);
}

}  // namespace
