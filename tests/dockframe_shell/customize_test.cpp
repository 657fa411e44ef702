// Customised tool bars: commands dropped on a bar, Alt+drags of buttons,
// user images, reset, and all of it kept across a restart.
#include <QBuffer>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolTip>

#include "classlib/framex/messages_ex.h"
#include "classlib/framex/toolbar_images.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dock_fixture.h"

namespace {

// kAbout and kUndo are the command ids the tests drop onto bars and look for in them.
constexpr UINT kAbout = 57664;
constexpr UINT kUndo = 57643;

class CustomizeTest : public DockShellTest {
protected:
    // The images are loaded and installed before DockShellTest::SetUp starts the application, so
    // the tool bars have them from the start; 48 by 15 gives three 16 by 15 images.
    void SetUp() override
    {
        // Three user images in a file of the user's.
        QImage strip(48, 15, QImage::Format_RGB32);
        strip.fill(Qt::red);
        // The file lives in the fixture's temporary folder.
        const QString path = m_folder.path() + "/UserImages.bmp";
        ASSERT_TRUE(strip.save(path, "BMP"));
        ASSERT_TRUE(m_images.Load(path.toUtf8().constData()));
        CMFCToolBar::SetUserImages(&m_images);
        DockShellTest::SetUp();
    }
    void TearDown() override
    {
        // The application is stopped before the user images are unset, so no later test sees this
        // fixture's images.
        DockShellTest::TearDown();
        CMFCToolBar::SetUserImages(nullptr);
    }

    static QToolBar* Widget(CMFCToolBar* bar) { return static_cast<QToolBar*>(WidgetOf(bar)); }
    // Separators appear in the result as id 0.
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
        // The command id is carried as decimal text under the application/x-afx-command format.
        data.setData(QStringLiteral("application/x-afx-command"), QByteArray::number(id));
        DropData(bar, &data, pos);
    }
    static void DropData(CMFCToolBar* bar, const QMimeData* data, QPoint pos)
    {
        // A drag enter is sent before the drop and must be accepted; the drop is then sent
        // straight to the bar's widget with the same data and position.
        QDragEnterEvent enter(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Widget(bar), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Widget(bar), &drop);
        EXPECT_TRUE(drop.isAccepted());
    }
    static QWidget* Button(CMFCToolBar* bar, int index)
    {
        // Maps an action's index on the bar to the widget that shows it.
        return Widget(bar)->widgetForAction(Widget(bar)->actions()[index]);
    }
    // Alt+drag of button index released at global.
    static void AltDrag(CMFCToolBar* bar, int index, QPoint global)
    {
        // The press is made at the button's centre with Alt held; the release is sent straight to
        // the button with only its global position, with no move events between.
        QWidget* button = Button(bar, index);
        const QPoint from = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, Qt::AltModifier, from);
        QMouseEvent release(QEvent::MouseButtonRelease, button->mapFromGlobal(global), global, Qt::LeftButton,
                            Qt::NoButton, Qt::AltModifier);
        QCoreApplication::sendEvent(button, &release);
    }

    QDialog* OpenDialog()
    {
        // Command 126 is the customise command the bars report.
        Command(126);
        Settle();
        return Window().findChild<QDialog*>("afx_customize_dialog");
    }
    static std::vector<std::string> Texts(const QListWidget* list)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
        return texts;
    }
    // Types name into the open name prompt and confirms it.
    static void AnswerNamePrompt(QDialog* dialog, const QString& name)
    {
        // Settling first lets the prompt opened by the preceding click appear; settling after
        // accept lets the bar be made or renamed.
        Settle();
        auto* prompt = dialog->findChild<QDialog*>("afx_toolbar_name");
        ASSERT_NE(prompt, nullptr);
        prompt->findChild<QLineEdit*>()->setText(name);
        prompt->accept();
        Settle();
    }

    QTemporaryDir m_folder;
    CMFCToolBarImages m_images;
};

TEST_F(CustomizeTest, AUserToolBarWithItsButtonAndImageSurvivesARestart)
{
    const std::string name = "私のツール バー";
    // The bar's name is passed as a pointer to its characters in the message's second parameter.
    auto* bar = reinterpret_cast<CMFCToolBar*>(
        Frame().SendMessage(AFX_WM_CREATETOOLBAR, 0, reinterpret_cast<LPARAM>(name.c_str())));
    ASSERT_NE(bar, nullptr);
    DropCommand(bar, kAbout, QPoint(1, 1));
    Settle();
    // Both drops are at (1, 1); the second puts kUndo before kAbout.
    DropCommand(bar, kUndo, QPoint(1, 1));  // before the first button
    ASSERT_EQ(Ids(bar), (std::vector<UINT>{kUndo, kAbout}));
    // Button 1, kAbout, takes user image 2 of the three.
    ASSERT_TRUE(bar->SetButtonUserImage(1, 2));
    // Removing the main bar's first button and moving the user bar to the bottom area are also
    // checked after the restart.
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
    // The main bar keeps its slots after the first, without the removed one.
    EXPECT_EQ(Ids(&Frame().ToolBar()), (std::vector<UINT>{57601, 57603, 0, 57635, 57634, 57637, 0, 57607, kAbout}));

    // Deleted and reset, the bars stay so at the next start.
    ASSERT_TRUE(Frame().DeleteToolBar(restored));
    // After deleting the user bar and resetting the main bar, the next start must show no user bar
    // and ten slots, with image 0 back in slot 0.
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
    // A point 2 pixels in from a button's right edge, near its top; a button dropped there goes in
    // after that button.
    auto globalRight = [](QWidget* button) { return button->mapToGlobal(QPoint(button->width() - 2, 2)); };

    // Slot 0 is dropped on the right part of slot 2, so it moves behind the second button.
    AltDrag(&main, 0, globalRight(Button(&main, 2)));  // New behind Save
    EXPECT_EQ(Ids(&main), (std::vector<UINT>{57601, 57603, 57600, 0, 57635, 57634, 57637, 0, 57607, kAbout}));
    // Dropped on the user bar, slot 9 is moved, not copied: the main bar loses it.
    AltDrag(&main, 9, Widget(user)->mapToGlobal(Widget(user)->rect().center()));  // About onto the user bar
    EXPECT_EQ(Ids(&main), (std::vector<UINT>{57601, 57603, 57600, 0, 57635, 57634, 57637, 0, 57607}));
    EXPECT_EQ(Ids(user), std::vector<UINT>{kAbout});
    Settle();
    // Released over the window's centre, away from every bar, the button is removed.
    AltDrag(user, 0, Window().mapToGlobal(Window().rect().center()));  // onto the documents: removed
    EXPECT_EQ(user->GetCount(), 0);

    // Without Alt a press is an ordinary click; a locked pane bar keeps its buttons.
    QTest::mouseClick(Button(&main, 4), Qt::LeftButton);  // Cut, disabled here
    EXPECT_EQ(main.GetCount(), 9);
    // The properties pane's bar keeps its buttons after an Alt+drag off the bars.
    CMFCToolBar& paneBar = Frame().PropertiesPane().GetToolBar();
    const int paneButtons = paneBar.GetCount();
    AltDrag(&paneBar, 0, Window().mapToGlobal(Window().rect().center()));
    EXPECT_EQ(paneBar.GetCount(), paneButtons);
}

TEST_F(CustomizeTest, TheCommandsPageListsTheMenuCommandsByCategoryWithoutMarkers)
{
    QDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    auto* pages = dialog->findChild<QTabWidget*>("pages");
    std::vector<std::string> titles;
    for (int i = 0; i < pages->count(); ++i) titles.push_back(pages->tabText(i).toStdString());
    // The dialog has four pages, named in this order.
    EXPECT_EQ(titles, (std::vector<std::string>{"コマンド", "ツール バー", "イメージ", "オプション"}));

    auto* categories = dialog->findChild<QListWidget*>("categories");
    auto* commands = dialog->findChild<QListWidget*>("commands");
    EXPECT_EQ(Texts(categories), (std::vector<std::string>{"ファイル", "表示", "ヘルプ", "編集", "ウィンドウ"}));
    const std::map<std::string, std::vector<std::string>> expected = {
        {"ファイル",
         {"新規作成", "開く...", "閉じる", "プリンターの設定...", "アプリケーションの終了", "上書き保存",
          "名前を付けて保存...", "印刷...", "印刷プレビュー"}},
        {"表示",
         {"ステータス バー", "Windows 2000", "Office XP", "Windows XP", "Office 2003", "Visual Studio 2005",
          "Visual Studio 2008", "ブルー スタイル", "ブラック スタイル", "シルバー スタイル", "アクア スタイル"}},
        {"ヘルプ", {"バージョン情報 rud..."}},
        {"編集", {"元に戻す", "切り取り", "コピー", "貼り付け"}},
        {"ウィンドウ", {"新しいウィンドウを開く"}},
    };
    for (int row = 0; row < categories->count(); ++row) {
        // Selecting a category refills the command list with that category's commands.
        categories->setCurrentRow(row);
        const std::string name = categories->item(row)->text().toStdString();
        EXPECT_EQ(Texts(commands), expected.at(name)) << name;
    }
    // No label shows a mnemonic marker.
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains('&')) << label->text().toStdString();
    }

    // A command dragged from the list lands on the bar it is dropped on.
    categories->setCurrentRow(2);
    // Category 2 lists only the About command; the drag data comes from the list's model and
    // belongs to the test, so it is deleted after the drop.
    QMimeData* data = commands->model()->mimeData({commands->model()->index(0, 0)});
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat("application/x-afx-command")) << data->formats().join(',').toStdString();
    CMFCToolBar& main = Frame().ToolBar();
    DropData(&main, data, QPoint(1, 1));
    delete data;
    // The drop at (1, 1) puts kAbout before the ten slots, making eleven.
    EXPECT_EQ(main.GetCount(), 11);
    EXPECT_EQ(main.GetItemID(0), kAbout);
}

TEST_F(CustomizeTest, TheToolBarsAndImagePagesMakeRenameImageResetAndDeleteBars)
{
    QDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    auto* bars = dialog->findChild<QListWidget*>("toolbars");
    auto button = [dialog](const char* name) { return dialog->findChild<QPushButton*>(name); };
    // The page opens on its first bar, the standard one, which can be reset.
    ASSERT_EQ(bars->count(), 1);
    EXPECT_EQ(bars->currentRow(), 0);
    EXPECT_TRUE(button("reset_toolbar")->isEnabled());
    bars->setCurrentRow(bars->count() - 1);  // the standard bar
    EXPECT_FALSE(button("rename_toolbar")->isEnabled());
    EXPECT_FALSE(button("delete_toolbar")->isEnabled());
    EXPECT_TRUE(button("reset_toolbar")->isEnabled());

    // New and rename each open a name prompt, answered by AnswerNamePrompt.
    button("new_toolbar")->click();
    AnswerNamePrompt(dialog, QStringLiteral("作業用"));
    CMFCToolBar* user = Frame().GetUserToolBarByIndex(0);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetWindowText(), "作業用");
    EXPECT_EQ(user->GetCustomizeCommand(), 126);
    // The new bar becomes the current row, and rename is enabled for it.
    ASSERT_EQ(bars->currentItem()->text().toStdString(), "作業用");
    EXPECT_TRUE(button("rename_toolbar")->isEnabled());
    button("rename_toolbar")->click();
    AnswerNamePrompt(dialog, QStringLiteral("計測"));
    EXPECT_EQ(user->GetWindowText(), "計測");

    // A user image for the main bar's Save button.
    auto* imageBars = dialog->findChild<QComboBox*>("image_toolbars");
    imageBars->setCurrentIndex(imageBars->findText(QStringLiteral("標準")));
    auto* buttons = dialog->findChild<QListWidget*>("buttons");
    // The image page lists the main bar's eight buttons without its separators; row 2 is slot 2
    // because no separator comes before it.
    ASSERT_EQ(buttons->count(), 8);
    buttons->setCurrentRow(2);
    // User image 1 is assigned to the chosen button, and the default button takes it off again,
    // giving -1.
    dialog->findChild<QListWidget*>("user_images")->setCurrentRow(1);
    button("assign_image")->click();
    EXPECT_EQ(Frame().ToolBar().GetButtonUserImage(2), 1);
    button("default_image")->click();
    EXPECT_EQ(Frame().ToolBar().GetButtonUserImage(2), -1);

    // Reset gives the standard bar its resource's buttons back.
    Frame().ToolBar().RemoveButton(0);
    Frame().ToolBar().SetButtonUserImage(0, 2);
    // User bars are listed after the standard bar, so with one user bar the standard bar is second
    // to last.
    bars->setCurrentRow(bars->count() - 2);  // the standard bar
    ASSERT_EQ(bars->currentItem()->text().toStdString(), "標準");
    button("reset_toolbar")->click();
    EXPECT_EQ(Frame().ToolBar().GetCount(), 10);
    EXPECT_EQ(Frame().ToolBar().GetButtonUserImage(1), -1);

    // The last row is the user bar; deleting it leaves only the standard bar listed.
    bars->setCurrentRow(bars->count() - 1);
    button("delete_toolbar")->click();
    EXPECT_EQ(Frame().GetUserToolBarByIndex(0), nullptr);
    EXPECT_EQ(Texts(bars), std::vector<std::string>{"標準"});
}

TEST_F(CustomizeTest, TheOptionsApplyToEveryToolBarOfTheFrame)
{
    auto* user = reinterpret_cast<CMFCToolBar*>(Frame().SendMessage(AFX_WM_CREATETOOLBAR, 0, 0));
    ASSERT_NE(user, nullptr);
    QDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    auto* tips = dialog->findChild<QCheckBox*>("show_tooltips");
    auto* labels = dialog->findChild<QCheckBox*>("text_labels");
    ASSERT_TRUE(tips->isChecked());
    ASSERT_FALSE(labels->isChecked());
    tips->setChecked(false);
    labels->setChecked(true);
    // Both options take effect on the main bar and on the user bar alike.
    for (CMFCToolBar* bar : {&Frame().ToolBar(), user}) {
        EXPECT_EQ(bar->GetPaneStyle() & CBRS_TOOLTIPS, 0u);
        EXPECT_EQ(Widget(bar)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    // No tip shows over a button now.
    QWidget* print = Button(&Frame().ToolBar(), 8);
    // A tool tip request is sent straight to the Print button: with tips off no tip shows, with
    // tips on the button's tip appears.
    QHelpEvent help(QEvent::ToolTip, print->rect().center(), print->mapToGlobal(print->rect().center()));
    QCoreApplication::sendEvent(print, &help);
    EXPECT_FALSE(QToolTip::isVisible());
    tips->setChecked(true);
    QCoreApplication::sendEvent(print, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "印刷");
    // The tip is hidden so it does not carry over into later tests.
    QToolTip::hideText();
}

TEST_F(CustomizeTest, TheOptionsSurviveARestart)
{
    QDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QCheckBox*>("show_tooltips")->setChecked(false);
    dialog->findChild<QCheckBox*>("text_labels")->setChecked(true);
    // The dialog is closed before Restart, and both options must be read back at the next start.
    dialog->close();
    Restart();
    EXPECT_EQ(Frame().ToolBar().GetPaneStyle() & CBRS_TOOLTIPS, 0u);
    EXPECT_EQ(Widget(&Frame().ToolBar())->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

}  // namespace
