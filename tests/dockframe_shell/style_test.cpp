// Visual styles: commands 205 to 219, the radio marks, "ApplicationLook".
#include <QActionGroup>
#include <QPalette>
#include <QSettings>
#include <QStyle>
#include <functional>
#include <set>

#include "classlib/framex/visual_manager.h"
#include "dock_fixture.h"

namespace {

using StyleTest = DockShellTest;

struct StyleCase {
    UINT id;
    const char* manager;  // run-time class of the default manager afterwards
    int office2007Style;  // -1: not looked at
};

const StyleCase kStyles[] = {
    {205, "CMFCVisualManager", -1},
    {206, "CMFCVisualManagerOfficeXP", -1},
    {207, "CMFCVisualManagerWindows", -1},
    {208, "CMFCVisualManagerOffice2003", -1},
    {209, "CMFCVisualManagerVS2005", -1},
    {210, "CMFCVisualManagerVS2008", -1},
    {215, "CMFCVisualManagerOffice2007", CMFCVisualManagerOffice2007::Office2007_LunaBlue},
    {216, "CMFCVisualManagerOffice2007", CMFCVisualManagerOffice2007::Office2007_ObsidianBlack},
    {217, "CMFCVisualManagerOffice2007", CMFCVisualManagerOffice2007::Office2007_Silver},
    {218, "CMFCVisualManagerOffice2007", CMFCVisualManagerOffice2007::Office2007_Aqua},
    {219, "CMFCVisualManagerWindows7", -1},
};

// The setting as the settings file holds it.
int StoredLook(const CWinApp& app)
{
    QSettings settings(QString::fromStdString(app.GetProfilePath()), QSettings::IniFormat);
    return settings.value("Workspace/ApplicationLook", -1).toInt();
}

// The items of the style menus that carry a radio mark, by command.
std::set<UINT> MarkedStyles(const std::function<QMenu*(const std::vector<std::string>&)>& open)
{
    std::set<UINT> marked;
    for (QMenu* menu : {open({"表示(&V)", "アプリケーションの外観(&A)"}),
                        open({"表示(&V)", "アプリケーションの外観(&A)", "Office 2007(&7)"})}) {
        for (QAction* action : menu->actions()) {
            if (action->isChecked()) marked.insert(action->property("afx_command").toUInt());
        }
    }
    return marked;
}

TEST_F(StyleTest, FirstStartComesUpInVisualStudio2008AndStoresIt)
{
    EXPECT_EQ(App().m_visualStyle, 210u);
    EXPECT_STREQ(CMFCVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName, "CMFCVisualManagerVS2008");
    EXPECT_EQ(StoredLook(App()), 210);
    auto open = [this](const std::vector<std::string>& path) { return OpenMenu(path); };
    EXPECT_EQ(MarkedStyles(open), std::set<UINT>{210});
    QAction* item = ItemWithText(OpenMenu({"表示(&V)", "アプリケーションの外観(&A)"}), "Visual Studio 200&8");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->actionGroup(), nullptr);
    EXPECT_TRUE(item->actionGroup()->isExclusive());  // drawn as a radio mark
    EXPECT_TRUE(item->isEnabled());
}

TEST_F(StyleTest, EachStyleCommandSetsItsManagerStoresItAndMovesTheMark)
{
    auto open = [this](const std::vector<std::string>& path) { return OpenMenu(path); };
    std::set<QRgb> faces;
    for (const StyleCase& style : kStyles) {
        Command(style.id);
        EXPECT_EQ(App().m_visualStyle, style.id);
        EXPECT_STREQ(CMFCVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName, style.manager) << style.id;
        if (style.office2007Style >= 0) {
            EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), style.office2007Style);
        }
        EXPECT_EQ(StoredLook(App()), static_cast<int>(style.id));
        EXPECT_EQ(CDockingManager::GetDockingMode(), DT_SMART) << style.id;
        const std::set<UINT> marked = MarkedStyles(open);
        EXPECT_EQ(marked, style.id == 219 ? std::set<UINT>{} : std::set<UINT>{style.id}) << style.id;
        faces.insert(QApplication::palette().color(QPalette::Window).rgb());
    }
    // Every look differs visibly from the others.
    EXPECT_EQ(faces.size(), std::size(kStyles));
}

TEST_F(StyleTest, AquaIsKeptForTheNextStart)
{
    Command(218);
    Restart();
    EXPECT_EQ(App().m_visualStyle, 218u);
    EXPECT_STREQ(CMFCVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName, "CMFCVisualManagerOffice2007");
    EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), CMFCVisualManagerOffice2007::Office2007_Aqua);
    EXPECT_EQ(StoredLook(App()), 218);
}

TEST_F(StyleTest, StoredValuesWithoutAMenuItemStartWithoutAMark)
{
    auto open = [this](const std::vector<std::string>& path) { return OpenMenu(path); };
    struct Stored {
        int value;
        const char* manager;
    };
    for (const Stored& stored : {Stored{219, "CMFCVisualManagerWindows7"}, Stored{212, "CMFCVisualManagerOffice2007"},
                                 Stored{7, "CMFCVisualManagerOffice2007"}, Stored{-1, "CMFCVisualManagerOffice2007"}}) {
        App().WriteInt("ApplicationLook", stored.value);
        Restart();
        EXPECT_EQ(static_cast<int>(App().m_visualStyle), stored.value);
        EXPECT_STREQ(CMFCVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName, stored.manager)
            << stored.value;
        EXPECT_TRUE(MarkedStyles(open).empty()) << stored.value;
        EXPECT_EQ(StoredLook(App()), stored.value);
    }
}

TEST_F(StyleTest, PlainStylesLeaveSmartDockingOn)
{
    for (UINT id : {205u, 206u, 207u}) {
        Command(218);
        Command(id);
        EXPECT_EQ(CDockingManager::GetDockingMode(), DT_SMART) << id;
        EXPECT_TRUE(Window().dockOptions() & QMainWindow::AnimatedDocks) << id;
    }
    EXPECT_TRUE(CMFCVisualManagerWindows::m_b3DTabsXPTheme);
}

}  // namespace
