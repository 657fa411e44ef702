// Message maps: lookup through the base maps, command ranges, extended
// handlers and update handlers that pass the element on.
#include <gtest/gtest.h>

#include "classlib/core/ccmdtarget.h"
#include "classlib/core/cmdui.h"

namespace {

// Each handler appends a tag to calls, so a test can tell which one ran.
class Base : public CCmdTarget {
public:
    void OnShared() { calls += "Base.shared "; }
    void OnOnlyBase() { calls += "Base.only "; }
    std::string calls;
    DECLARE_MESSAGE_MAP()
};

class Derived : public Base {
public:
    void OnShared() { calls += "Derived.shared "; }
    void OnRange(UINT id) { calls += "range" + std::to_string(id) + " "; }
    // The extended handler reports whether it handled the command: TRUE only for 300.
    BOOL OnMaybe(UINT id) { return id == 300; }
    // The comma operator runs both calls: the element is checked, then disabled.
    void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1), ui->Enable(FALSE); }
    // The update handler asks that the search go on past it, to the command handler's rule.
    void OnUpdatePassOn(CCmdUI* ui) { ui->ContinueRouting(); }
    void OnUpdateCheckOnly(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

// Derived maps 10 again, so its entry must be found before Base's; 11 is left to Base, and the
// range entries include both end ids.
BEGIN_MESSAGE_MAP(Base, CCmdTarget)
    ON_COMMAND(10, &Base::OnShared)
    ON_COMMAND(11, &Base::OnOnlyBase)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(Derived, Base)
    ON_COMMAND(10, &Derived::OnShared)
    ON_COMMAND_RANGE(100, 103, &Derived::OnRange)
    ON_COMMAND_EX_RANGE(300, 301, &Derived::OnMaybe)
    ON_UPDATE_COMMAND_UI(10, &Derived::OnUpdateChecked)
    ON_UPDATE_COMMAND_UI(11, &Derived::OnUpdatePassOn)
    ON_UPDATE_COMMAND_UI(101, &Derived::OnUpdateCheckOnly)
    ON_UPDATE_COMMAND_UI(200, &Derived::OnUpdateCheckOnly)
END_MESSAGE_MAP()

TEST(MessageMap, DerivedEntriesComeBeforeTheBaseMap)
{
    struct Case {
        UINT id;
        BOOL handled;
        std::string calls;
    };
    // 300 counts as handled without touching calls, since OnMaybe appends nothing; 301 reaches
    // OnMaybe, which returns FALSE, so it is not handled.
    for (const Case& c : {Case{10, TRUE, "Derived.shared "}, Case{11, TRUE, "Base.only "}, Case{100, TRUE, "range100 "},
                          Case{103, TRUE, "range103 "}, Case{104, FALSE, ""}, Case{99, FALSE, ""},
                          Case{300, TRUE, ""}, Case{301, FALSE, ""}}) {
        // A fresh target per case keeps calls empty at the start of each.
        Derived target;
        EXPECT_EQ(target.OnCmdMsg(c.id, CN_COMMAND, nullptr), c.handled) << c.id;
        EXPECT_EQ(target.calls, c.calls) << c.id;
    }
}

TEST(MessageMap, ProbingFindsHandlersWithoutCallingThem)
{
    Derived target;
    // With the extra true argument the lookup only answers whether a handler exists; 11 has one in
    // Base, 12 none, and no handler runs.
    EXPECT_TRUE(target.OnCmdMsg(11, CN_COMMAND, nullptr, true));
    EXPECT_FALSE(target.OnCmdMsg(12, CN_COMMAND, nullptr, true));
    EXPECT_EQ(target.calls, "");
}

// An element that records what the update set.
class RecordingCmdUI : public CCmdUI {
public:
    using CCmdUI::CCmdUI;
    // Besides recording the value, Enable raises m_bEnableChanged, which SetCheck never does; that
    // difference is what the check-only cases below rely on.
    void Enable(BOOL on) override
    {
        enabled = on;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { checked = check; }
    // -1 means the method was never called.
    BOOL enabled = -1;
    int checked = -1;
};

TEST(CmdUI, UpdateHandlerWinsOverTheHandlerRule)
{
    Derived target;
    RecordingCmdUI ui(10);
    // Both the check and the disable come from the update handler for 10, even though 10 also has
    // a command handler.
    ui.DoUpdate(&target, TRUE);
    EXPECT_EQ(ui.checked, 1);
    EXPECT_EQ(ui.enabled, FALSE);
}

TEST(CmdUI, WithoutAnUpdateHandlerTheCommandHandlerDecides)
{
    struct Case {
        UINT id;
        BOOL enabled;
    };
    // 11's update handler passes the update on and Base handles 11, 102 falls in the command
    // range, and 55 has no entry at all; calls stays empty, so no command handler runs during an
    // update.
    for (const Case& c : {Case{11, TRUE} /* handler passes the update on */, Case{102, TRUE}, Case{55, FALSE}}) {
        Derived target;
        RecordingCmdUI ui(c.id);
        ui.DoUpdate(&target, TRUE);
        EXPECT_EQ(ui.enabled, c.enabled) << c.id;
        EXPECT_EQ(target.calls, "") << c.id;
    }
    Derived target;
    RecordingCmdUI untouched(55);
    // With FALSE as the second argument, an id with no handler is left alone instead of being
    // disabled.
    untouched.DoUpdate(&target, FALSE);
    EXPECT_EQ(untouched.enabled, -1);
}

// A button greyed while no handler was in the route comes back once an update
// handler that only sets the check and a command handler are there.
TEST(CmdUI, AnUpdateHandlerThatOnlyChecksLeavesTheHandlerRule)
{
    struct Case {
        UINT id;
        BOOL enabled;
    };
    // Both ids get the check from the update handler; 101 is enabled by its range handler, while
    // 200 has no command handler and is disabled.
    for (const Case& c : {Case{101, TRUE}, Case{200, FALSE}}) {
        Derived target;
        RecordingCmdUI ui(c.id);
        ui.DoUpdate(&target, TRUE);
        EXPECT_EQ(ui.checked, 1) << c.id;
        EXPECT_EQ(ui.enabled, c.enabled) << c.id;
    }
    Derived target;
    RecordingCmdUI untouched(101);
    // The check-only update alone does not enable 101 when the handler rule is turned off.
    untouched.DoUpdate(&target, FALSE);
    EXPECT_EQ(untouched.enabled, -1);
}

}  // namespace
