// yaltic started in-process: its display commands sent through the main
// frame, their check marks on the tool bar and in the menu.
#include <QMenu>
#include <QToolBar>

#include "classicframe/yaltic/yaltic_view.h"
#include "resources/classic/yaltic_ids.h"
#include "shell_fixture.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// Fixture that runs yaltic in-process through the shell's main frame, so commands and idle updates
// go through the same routes as in the running program.
class YalticProgramTest : public ShellTest {
protected:
    // The tool-bar button of a command, refreshed as at idle time.
    QAction* Button(unsigned id)
    {
        // Idle processing runs the command-update handlers first, so the button's check state
        // reflects the current view and not the state before the last command.
        App().OnIdle(0);
        CToolBar& bar = Frame().ToolBar();
        auto* widget = static_cast<QToolBar*>(WidgetOf(bar));
        for (int i = 0; i < bar.GetCount(); ++i) {
            // The bar's item index is used to pick the Qt action at the same position, so the two
            // lists must stay in the same order.
            if (bar.GetItemID(i) == id) return widget->actions()[i];
        }
        // The failure is non-fatal and the test goes on with nullptr, which is why every caller
        // asserts on the result.
        ADD_FAILURE() << "no button " << id;
        return nullptr;
    }
};

TEST_F(YalticProgramTest, DisplayButtonsShowTheOneDisplayOnShowAsPressed)
{
    auto* view = dynamic_cast<CYalticView*>(ActiveView());
    ASSERT_NE(view, nullptr);
    const unsigned displays[] = {ID_WAVEFORM, ID_WIDE_AMPLITUDE, ID_AMPLITUDE, ID_PHASE};
    struct Step {
        unsigned command;  // 0: the start state
        unsigned pressed;
    };
    // The first step sends no command and checks the start state. Each later step sends one
    // display command, and then exactly one of the four buttons must be pressed.
    for (const Step s : {Step{0, ID_WAVEFORM}, Step{ID_AMPLITUDE, ID_AMPLITUDE}, Step{ID_PHASE, ID_PHASE},
                         Step{ID_WIDE_AMPLITUDE, ID_WIDE_AMPLITUDE}}) {
        if (s.command) Command(s.command);
        for (unsigned id : displays) {
            QAction* button = Button(id);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isCheckable()) << id;
            EXPECT_EQ(button->isChecked(), id == s.pressed) << "after " << s.command << ", button " << id;
        }
    }
    // The last step was the wide amplitude command, which leaves display mode 1 and response type
    // 2.
    EXPECT_EQ(view->m_displayMode, 1);
    EXPECT_EQ(view->m_responseType, 2);
}

TEST_F(YalticProgramTest, WaveformMenuItemCarriesTheCheckMarkAtStartUp)
{
    QMenu* menu = OpenMenu("入出力信号波形/周波数特性(&S)");
    ASSERT_NE(menu, nullptr);
    const auto items = ItemTexts(menu);
    // The waveform item comes second in the menu, so index 1 below is its action.
    ASSERT_EQ(items, (std::vector<std::string>{"周波数特性(&R)", "入出力信号波形(&T)"}));
    EXPECT_TRUE(menu->actions()[1]->isChecked());
    Command(ID_AMPLITUDE);
    // The return value is ignored because the checks below read the QMenu object from the first
    // opening; reopening only refreshes its check marks.
    OpenMenu("入出力信号波形/周波数特性(&S)");
    EXPECT_FALSE(menu->actions()[1]->isChecked());
}

}  // namespace
