// The application object: its settings, the about box and the context menus.
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "classlib/core/ids.h"
#include "classlib/framex/context_menu_manager.h"
#include "dock_fixture.h"

namespace {

using AppTest = DockShellTest;

TEST_F(AppTest, ApplicationSettings)
{
    EXPECT_TRUE(App().m_highColorIcons);
    EXPECT_EQ(App().GetAppID(), Expected().name + ".AppID.NoVersion");
    EXPECT_EQ(App().m_dwRestartManagerSupportFlags, 0x3Fu);
    EXPECT_EQ(App().m_pszRegistryKey, "アプリケーション ウィザードで生成されたローカル アプリケーション");
    EXPECT_NE(App().GetProfilePath().find("/アプリケーション ウィザードで生成されたローカル アプリケーション/" +
                                          Expected().name + ".ini"),
              std::string::npos);
    ASSERT_NE(App().GetRecentFileList(), nullptr);
}

TEST_F(AppTest, ContextMenusAreRegisteredByName)
{
    CContextMenuManager* menus = App().GetContextMenuManager();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->GetMenuByName("編集"), 119u);
    EXPECT_EQ(menus->GetMenuByName("エクスプローラー"), 174u);
    EXPECT_EQ(menus->GetMenuByName("ポップアップ"), 0u);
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

TEST_F(AppTest, AboutBoxNamesTheProgramWithOrWithoutADocument)
{
    for (int pass = 0; pass < 2; ++pass) {
        const AboutBoxSeen seen = RunAbout(Frame());
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.caption, "バージョン情報 " + Expected().name);
        EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), Expected().name + ", Version 1.0"),
                  seen.texts.end());
        Command(ID_FILE_CLOSE);
        Settle();
    }
}

TEST_F(AppTest, RightClickInTheViewShowsTheEditMenuAtTheMouse)
{
    QWidget* view = ActiveView()->GetWidget();
    const QPoint at(120, 80);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &release);
    QMenu* menu = App().GetContextMenuManager()->GetLastMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(ItemTexts(menu),
              (std::vector<std::string>{"切り取り(&T)\tCtrl+X", "コピー(&C)\tCtrl+C", "貼り付け(&P)\tCtrl+V"}));
    EXPECT_EQ(menu->pos(), view->mapToGlobal(at));
    // Nothing handles the three commands: they are greyed.
    for (const QAction* item : menu->actions()) EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();

    // The commands go to the view, which does nothing with them.
    menu->actions()[1]->trigger();
    menu->close();
    Settle();
    EXPECT_EQ(Frame().MDIChildren().size(), 1u);
}

}  // namespace
