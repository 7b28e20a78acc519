#include "island/pages/island_companion_windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assistant/testing/ask_bar_controller_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/pages/island_companion_stage.h"
#include "island/island_model.h"
#include "island/testing/island_reminders_window_controller_sim.h"
#include "island/testing/island_test_displays.h"
#include "meetings/testing/island_meetings_window_controller_sim.h"

namespace korvane {
namespace {

using Calls = std::vector<std::string>;
using Presentation = IslandPresentation;
using IslandMeetingsWindowControllerPlacement = IslandMeetingsWindowController::Placement;

// The island around its companion windows, in memory: an opening shows the page and, unless the
// test holds it back (a move between displays), expands at once; a fold rests at compact.
class CompanionStageFake final : public IslandCompanionStage {
public:
    explicit CompanionStageFake(IslandModel& model) : model_(model) {}

    bool started() const override { return isStarted; }
    Presentation presentation() const override { return state; }
    void fold() override {
        ++folds;
        state = Presentation::compact;
    }
    std::optional<Rect> panelFrame() const override { return panel; }
    void openTab(IslandTab tab, bool preferActiveDisplay) override {
        openings.push_back(std::string(islandTabRawValue(tab)) +
                           (preferActiveDisplay ? " kept" : " active"));
        model_.show(tab);
        if (expandsAtOnce) state = Presentation::expanded;
    }

    bool isStarted = true;
    Presentation state = Presentation::hidden;
    std::optional<Rect> panel = Rect{0, 0, 900, 700};
    bool expandsAtOnce = true;
    int folds = 0;
    Calls openings;

private:
    IslandModel& model_;
};

struct CompanionHarness {
    void showExpanded(IslandTab tab) {
        stage.state = Presentation::expanded;
        model.show(tab);
    }
    Rect pageFrame(IslandTab tab) const { return model.metrics.get().pageFrame(tab); }

    ManualScheduler scheduler;
    IslandModel model{IslandMetrics::make(testing::builtInIslandDisplay(), IslandShapeStyle::ridud,
                                          0, 0, true),
                      scheduler};
    CompanionStageFake stage{model};
    testing::AskBarControllerSim askBar;
    testing::IslandMeetingsWindowControllerSim meetings;
    testing::IslandRemindersWindowControllerSim reminders;
    std::unique_ptr<IslandCompanionWindows> windows = std::make_unique<IslandCompanionWindows>(
        model, stage, IslandCompanionWindowControllers{askBar, meetings, reminders},
        IslandMeetingsWindowController::WorkspaceMaker{}, scheduler);
};

TEST(IslandCompanionWindowsTest, TheExpandedPagesWindowShowsAtItsFrameAndTheOthersClose) {
    const struct {
        const char* name;
        Presentation presentation;
        IslandTab tab;
        bool hasPanel;
        bool animated;
        Calls askBar;
        Calls meetings;
        Calls reminders;
    } cases[] = {
        {"chat, animated", Presentation::expanded, IslandTab::chat, true, true,
         {"present delay 0.240000"}, {}, {"dismiss"}},
        {"meetings, at once", Presentation::expanded, IslandTab::meetings, true, false, {"close"},
         {"showInIsland fade 0.000000 immediately"}, {"dismiss"}},
        {"meetings, animated", Presentation::expanded, IslandTab::meetings, true, true, {"close"},
         {"showInIsland fade 0.240000"}, {"dismiss"}},
        {"reminders, animated", Presentation::expanded, IslandTab::reminders, true, true,
         {"close"}, {}, {"present after 0.240000"}},
        {"reminders, at once", Presentation::expanded, IslandTab::reminders, true, false,
         {"close"}, {}, {"present at once"}},
        {"chat page behind a peek", Presentation::peek, IslandTab::chat, true, true, {"close"}, {},
         {"dismiss"}},
        {"reminders page folded", Presentation::compact, IslandTab::reminders, true, false,
         {"close"}, {}, {"dismiss"}},
        {"chat without a panel", Presentation::expanded, IslandTab::chat, false, true, {"close"},
         {}, {"dismiss"}},
        {"another page", Presentation::expanded, IslandTab::home, true, true, {"close"}, {},
         {"dismiss"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompanionHarness test;
        test.showExpanded(c.tab);
        test.stage.state = c.presentation;
        if (!c.hasPanel) test.stage.panel.reset();

        test.windows->updateCompanionWindows(c.animated);

        EXPECT_EQ(test.askBar.calls, c.askBar);
        EXPECT_EQ(test.meetings.calls, c.meetings);
        EXPECT_EQ(test.reminders.calls, c.reminders);
        const std::optional<Rect> pageFrame = test.pageFrame(c.tab);
        EXPECT_EQ(test.askBar.presentedAt, test.askBar.presented ? pageFrame : std::nullopt);
        EXPECT_EQ(test.meetings.shownAt, test.meetings.placement ? pageFrame : std::nullopt);
        EXPECT_EQ(test.reminders.shownAt, test.reminders.presented ? pageFrame : std::nullopt);
        EXPECT_FALSE(test.askBar.key);
    }
}

TEST(IslandCompanionWindowsTest, StandaloneMeetingsWindowStaysWhileTheIslandPlacedOneGoesWithItsPage) {
    CompanionHarness test;
    test.meetings.showStandalone({});
    test.showExpanded(IslandTab::home);
    test.windows->updateCompanionWindows(true);
    test.windows->closeCompanionWindows();
    EXPECT_EQ(test.meetings.placement, IslandMeetingsWindowControllerPlacement::standalone);
    EXPECT_EQ(test.meetings.calls, (Calls{"showStandalone"}));

    CompanionHarness island;
    int hides = 0;
    island.meetings.onHide = [&] { ++hides; };
    island.showExpanded(IslandTab::meetings);
    island.windows->updateCompanionWindows(true);
    EXPECT_EQ(island.meetings.placement, IslandMeetingsWindowControllerPlacement::island);
    island.model.show(IslandTab::calculator);
    island.windows->updateCompanionWindows(true);
    EXPECT_EQ(island.meetings.placement, std::nullopt);
    EXPECT_EQ(hides, 1);

    island.model.show(IslandTab::meetings);
    island.windows->updateCompanionWindows(false);
    island.windows->closeCompanionWindows();
    EXPECT_EQ(island.meetings.placement, std::nullopt);
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(island.askBar.calls.back(), "close");
    EXPECT_EQ(island.reminders.calls.back(), "dismiss");
}

TEST(IslandCompanionWindowsTest, AttachedWindowsFollowAtOnceAndLeaveTheRemindersWindowAlone) {
    CompanionHarness test;
    test.showExpanded(IslandTab::chat);
    test.windows->updateAttachedWindows();
    test.showExpanded(IslandTab::meetings);
    test.windows->updateAttachedWindows();
    test.showExpanded(IslandTab::reminders);
    test.windows->updateAttachedWindows();

    EXPECT_EQ(test.askBar.calls, (Calls{"present", "close", "close"}));
    EXPECT_EQ(test.meetings.calls, (Calls{"showInIsland fade 0.000000 immediately", "dismiss"}));
    EXPECT_TRUE(test.reminders.calls.empty());
}

TEST(IslandCompanionWindowsTest, AWindowFinishingByItselfFoldsOnlyAnOpenUnpinnedIsland) {
    const struct {
        Presentation presentation;
        bool pinned;
        bool folds;
    } cases[] = {
        {Presentation::expanded, false, true}, {Presentation::peek, false, true},
        {Presentation::expanded, true, false}, {Presentation::peek, true, false},
        {Presentation::compact, false, false}, {Presentation::notice, false, false},
        {Presentation::hidden, false, false},
    };
    const struct {
        const char* name;
        void (*finish)(CompanionHarness&);
    } finishers[] = {
        {"ask bar", [](CompanionHarness& h) { h.askBar.finish(AskFinish::focusLost); }},
        {"meetings", [](CompanionHarness& h) {
             h.meetings.showInIsland({}, {}, false, 0, true);
             h.meetings.escape();
         }},
        {"reminders", [](CompanionHarness& h) { h.reminders.pressEscape(); }},
    };
    for (const auto& finisher : finishers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(finisher.name) + " " +
                         std::to_string(static_cast<int>(c.presentation)) +
                         (c.pinned ? " pinned" : ""));
            CompanionHarness test;
            test.stage.state = c.presentation;
            test.model.isPinned.set(c.pinned);
            finisher.finish(test);
            EXPECT_EQ(test.stage.folds, c.folds ? 1 : 0);
        }
    }
}

TEST(IslandCompanionWindowsTest, FinishCallbacksGoWithTheComponent) {
    CompanionHarness test;
    test.stage.state = Presentation::expanded;
    test.windows.reset();
    test.askBar.finish(AskFinish::dismissed);
    test.reminders.finish(IslandRemindersFinish::focusLost);
    EXPECT_EQ(test.stage.folds, 0);
}

TEST(IslandCompanionWindowsTest, AnyCompanionWindowWithTheKeyboardHoldsTheIsland) {
    const struct {
        bool askBar, meetings, reminders, held;
    } cases[] = {
        {false, false, false, false},
        {true, false, false, true},
        {false, true, false, true},
        {false, false, true, true},
    };
    for (const auto& c : cases) {
        CompanionHarness test;
        test.askBar.key = c.askBar;
        test.meetings.key = c.meetings;
        test.reminders.key = c.reminders;
        EXPECT_EQ(test.windows->companionWindowIsKey(), c.held);
    }
}

TEST(IslandCompanionWindowsTest, OpeningChatGivesItsAskBarTheKeyboard) {
    const struct {
        const char* name;
        bool started;
        Presentation before;
        IslandTab tabBefore;
        bool animated;
        Calls openings;
        Calls askBar;
    } cases[] = {
        {"before the island has started", false, Presentation::hidden, IslandTab::home, true, {},
         {}},
        {"from the resting island", true, Presentation::compact, IslandTab::home, true,
         {"chat kept"}, {"present focus delay 0.240000"}},
        {"from another open page, by shortcut", true, Presentation::expanded, IslandTab::meetings,
         false, {"chat active"}, {"present focus delay 0.240000"}},
        {"on the open Chat page", true, Presentation::expanded, IslandTab::chat, true,
         {"chat kept"}, {"present focus"}},
        {"behind a peek on the Chat page", true, Presentation::peek, IslandTab::chat, false,
         {"chat active"}, {"present focus delay 0.240000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompanionHarness test;
        test.stage.isStarted = c.started;
        test.model.show(c.tabBefore);
        test.stage.state = c.before;

        test.windows->openChat(c.animated);

        EXPECT_EQ(test.stage.openings, c.openings);
        EXPECT_EQ(test.askBar.calls, c.askBar);
        if (!c.askBar.empty()) {
            EXPECT_EQ(test.askBar.presentedAt, test.pageFrame(IslandTab::chat));
            EXPECT_TRUE(test.askBar.key);
        }
        test.scheduler.advanceBy(seconds(1));
        EXPECT_EQ(test.askBar.calls, c.askBar) << "no second try once the island expanded";
    }
}

TEST(IslandCompanionWindowsTest, ChatOpeningThatHasNotExpandedYetTriesTheAskBarAgainAfterTheOpening) {
    // Expanded on the Chat page by then: the ask bar comes up with the keyboard.
    CompanionHarness test;
    test.stage.expandsAtOnce = false;
    test.windows->openChat(true);
    EXPECT_TRUE(test.askBar.calls.empty());
    test.stage.state = Presentation::expanded;
    test.scheduler.advanceBy(seconds(0.36));
    EXPECT_TRUE(test.askBar.calls.empty());
    test.scheduler.advanceBy(seconds(0.01));
    EXPECT_EQ(test.askBar.calls, (Calls{"present focus delay 0.240000"}));

    // On another page by then, or never expanded: nothing.
    CompanionHarness elsewhere;
    elsewhere.stage.expandsAtOnce = false;
    elsewhere.windows->openChat(true);
    elsewhere.showExpanded(IslandTab::home);
    CompanionHarness closed;
    closed.stage.expandsAtOnce = false;
    closed.windows->openChat(true);
    elsewhere.scheduler.advanceBy(seconds(1));
    closed.scheduler.advanceBy(seconds(1));
    EXPECT_TRUE(elsewhere.askBar.calls.empty());
    EXPECT_TRUE(closed.askBar.calls.empty());

    // The component gone by then: nothing, and nothing touched.
    CompanionHarness gone;
    gone.stage.expandsAtOnce = false;
    gone.windows->openChat(true);
    gone.stage.state = Presentation::expanded;
    gone.windows.reset();
    gone.scheduler.advanceBy(seconds(1));
    EXPECT_TRUE(gone.askBar.calls.empty());
}

}  // namespace
}  // namespace korvane
