// Tool bar, status bar and clock, and the View menu's bar toggles.
#include <QKeyEvent>
#include <QStatusBar>
#include <QToolBar>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>

#include "classlib/bars/key_locks.h"
#include "classlib/core/ids.h"
#include "classlib/wnd/cwnd_internal.h"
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
    QCoreApplication::sendEvent(WidgetOf(ActiveView()), &press);
    App().OnIdle(0);
    EXPECT_EQ(bar.GetPaneText(1), "ｶﾅ");
    EXPECT_EQ(bar.GetPaneText(2), "");
    AfxSetLockStateReader(nullptr);
}

TEST_F(BarsTest, WhereThePlatformCannotTellTheIndicatorsStayEmpty)
{
    // The offscreen platform reports no lock state; a press proves nothing.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    QCoreApplication::sendEvent(WidgetOf(ActiveView()), &press);
    App().OnIdle(0);
    EXPECT_EQ(Frame().StatusBar().GetPaneText(2), "");
    EXPECT_FALSE(AfxIsLockOn(ID_INDICATOR_CAPS));
}

// Puts the local time now at `seconds` after midnight by choosing the zone,
// and brings the zone back afterwards.
class LocalTimeNow {
public:
    explicit LocalTimeNow(int seconds) : saved_(qgetenv("TZ")), start_(std::time(nullptr))
    {
        int ahead = static_cast<int>(((seconds - start_ % 86400) % 86400 + 86400) % 86400);  // local minus UTC
        if (ahead > 43200) ahead -= 86400;
        const int west = std::abs(ahead);  // a zone's offset counts west of Greenwich
        char zone[32];
        std::snprintf(zone, sizeof zone, "LOC%c%d:%d:%d", ahead > 0 ? '-' : '+', west / 3600, west / 60 % 60, west % 60);
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalTimeNow()
    {
        saved_.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved_);
        tzset();
    }
    // Whole seconds gone since the zone was chosen.
    int Elapsed() const { return static_cast<int>(std::time(nullptr) - start_); }

private:
    QByteArray saved_;
    std::time_t start_;
};

TEST_F(BarsTest, ClockShowsTheLocalTimeWithTwoDigitsPerField)
{
    struct Case {
        int seconds;         // local time after midnight
        const char* prefix;  // the text up to the seconds' last digit
        int lastDigit;
    };
    for (const Case& c : {Case{9 * 3600 + 5 * 60 + 3, "09:05:0", 3}, Case{0, "00:00:0", 0},
                          Case{23 * 3600 + 59 * 60 + 50, "23:59:5", 0}}) {
        const LocalTimeNow zone(c.seconds);
        Frame().SendMessage(WM_TIMER, 1);
        const std::string text = Frame().StatusBar().GetPaneText(3);
        const int elapsed = zone.Elapsed();
        ASSERT_LE(elapsed, 6) << "the machine stalled too long to tell";
        ASSERT_EQ(text.size(), 8u) << text;
        EXPECT_EQ(text.substr(0, 7), c.prefix) << text;
        EXPECT_GE(text[7] - '0', c.lastDigit) << text;
        EXPECT_LE(text[7] - '0', c.lastDigit + elapsed) << text;
    }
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
    auto* bar = static_cast<QToolBar*>(WidgetOf(Frame().ToolBar()));
    QAction* fileNew = bar->actions()[0];
    fileNew->showStatusText(bar);
    EXPECT_EQ(Frame().StatusBar().GetMessageText(), fileNew->statusTip().toStdString());
    EXPECT_FALSE(fileNew->statusTip().isEmpty());
    static_cast<QStatusBar*>(WidgetOf(Frame().StatusBar()))->clearMessage();
    EXPECT_EQ(Frame().StatusBar().GetMessageText(), "ﾚﾃﾞｨ");
}

}  // namespace
