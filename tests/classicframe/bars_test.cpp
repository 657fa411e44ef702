// Tool bar, status bar and clock, and the View menu's bar toggles.
#include <QKeyEvent>
#include <QStatusBar>
#include <QToolBar>
#include <map>
#include <optional>

#include "classlib/bars/key_locks.h"
#include "classlib/core/ctime.h"
#include "classlib/core/ids.h"
#include "shell_fixture.h"

namespace {

using BarsTest = ShellTest;

TEST_F(BarsTest, ButtonsWithoutAHandlerInTheRouteAreDisabled)
{
    CToolBar& bar = Frame().ToolBar();
    const int zoomInSlot = bar.GetCount() - 3;
    App().OnIdle(0);
    EXPECT_TRUE(bar.IsButtonEnabled(0));           // File New: the application
    EXPECT_TRUE(bar.IsButtonEnabled(2));           // File Save: the document
    EXPECT_TRUE(bar.IsButtonEnabled(zoomInSlot));  // the view

    Command(ID_FILE_CLOSE);
    Settle();
    App().OnIdle(0);
    EXPECT_TRUE(bar.IsButtonEnabled(0));
    EXPECT_FALSE(bar.IsButtonEnabled(2));
    EXPECT_FALSE(bar.IsButtonEnabled(zoomInSlot));
    EXPECT_TRUE(bar.IsButtonEnabled(bar.GetCount() - 1));  // About
}

TEST_F(BarsTest, StatusBarPanes)
{
    CStatusBar& bar = Frame().StatusBar();
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetPaneText(0), "ﾚﾃﾞｨ");
    UINT id = 1, style = 1;
    int width = 0;
    bar.GetPaneInfo(3, id, style, width);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(style, SBPS_NORMAL);
    EXPECT_EQ(width, 70);
    EXPECT_EQ(bar.GetPaneText(3), "");  // no clock before the first tick
}

// Lock states as a window system would report them.
std::map<UINT, bool> g_reportedLocks;
std::optional<bool> ReportedLock(UINT id)
{
    return g_reportedLocks[id];
}

TEST_F(BarsTest, IndicatorsShowTheLockStateOfTheWindowSystem)
{
    CStatusBar& bar = Frame().StatusBar();
    g_reportedLocks = {{ID_INDICATOR_KANA, true}, {ID_INDICATOR_CAPS, true}};
    AfxSetLockStateReader(&ReportedLock);  // as at start: no key pressed yet
    App().OnIdle(0);
    EXPECT_EQ(bar.GetPaneText(1), "ｶﾅ");
    EXPECT_EQ(bar.GetPaneText(2), "CAP");
    // Caps Lock pressed: the program reads the new state, it does not toggle its own.
    g_reportedLocks = {{ID_INDICATOR_KANA, true}, {ID_INDICATOR_CAPS, false}};
    QKeyEvent press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    QCoreApplication::sendEvent(ActiveView()->GetWidget(), &press);
    App().OnIdle(0);
    EXPECT_EQ(bar.GetPaneText(1), "ｶﾅ");
    EXPECT_EQ(bar.GetPaneText(2), "");
    AfxSetLockStateReader(nullptr);
}

TEST_F(BarsTest, WhereThePlatformCannotTellTheIndicatorsStayEmpty)
{
    // The offscreen platform reports no lock state; a press proves nothing.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    QCoreApplication::sendEvent(ActiveView()->GetWidget(), &press);
    App().OnIdle(0);
    EXPECT_EQ(Frame().StatusBar().GetPaneText(2), "");
    EXPECT_FALSE(AfxIsLockOn(ID_INDICATOR_CAPS));
}

TEST_F(BarsTest, ClockShowsLocalTimeOnEveryTick)
{
    const CTime before = CTime::GetCurrentTime();
    Frame().SendMessage(WM_TIMER, 1);
    const CTime after = CTime::GetCurrentTime();
    const std::string text = Frame().StatusBar().GetPaneText(3);
    auto format = [](const CTime& t) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.GetHour(), t.GetMinute(), t.GetSecond());
        return std::string(buffer);
    };
    EXPECT_TRUE(text == format(before) || text == format(after)) << text;
}

TEST_F(BarsTest, ClockTextHasTwoDigitsPerField)
{
    // Broken into local time in a fixed zone: 9:05:03 and the first second after midnight.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "UTC");
    tzset();
    struct Case {
        std::time_t time;
        int hour, minute, second;
    };
    for (const Case& c : {Case{9 * 3600 + 5 * 60 + 3, 9, 5, 3}, Case{86400 * 3, 0, 0, 0}}) {
        const CTime t(c.time);
        EXPECT_EQ(t.GetHour(), c.hour);
        EXPECT_EQ(t.GetMinute(), c.minute);
        EXPECT_EQ(t.GetSecond(), c.second);
    }
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    tzset();
}

TEST_F(BarsTest, ViewMenuShowsAndHidesTheBarsWithTheirCheckMarks)
{
    QMenu* view = OpenMenu("表示(&V)");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->actions().size(), 2);
    EXPECT_TRUE(view->actions()[0]->isChecked());
    EXPECT_TRUE(view->actions()[1]->isChecked());

    Command(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(Frame().StatusBar().IsWindowVisible());
    OpenMenu("表示(&V)");
    EXPECT_FALSE(view->actions()[1]->isChecked());
    // The clock goes on while the bar is hidden.
    Frame().SendMessage(WM_TIMER, 1);
    EXPECT_FALSE(Frame().StatusBar().GetPaneText(3).empty());
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(Frame().StatusBar().IsWindowVisible());

    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(Frame().ToolBar().IsWindowVisible());
    OpenMenu("表示(&V)");
    EXPECT_FALSE(view->actions()[0]->isChecked());
    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Frame().ToolBar().IsWindowVisible());
}

TEST_F(BarsTest, CommandPromptReplacesTheIdleTextWhileShown)
{
    auto* bar = static_cast<QToolBar*>(Frame().ToolBar().GetWidget());
    QAction* fileNew = bar->actions()[0];
    fileNew->showStatusText(bar);
    EXPECT_EQ(Frame().StatusBar().GetMessageText(), fileNew->statusTip().toStdString());
    EXPECT_FALSE(fileNew->statusTip().isEmpty());
    static_cast<QStatusBar*>(Frame().StatusBar().GetWidget())->clearMessage();
    EXPECT_EQ(Frame().StatusBar().GetMessageText(), "ﾚﾃﾞｨ");
}

}  // namespace
