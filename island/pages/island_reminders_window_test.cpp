#include "island/pages/island_reminders_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/time/clock.h"
#include "island/pages/island_reminders_navigation.h"
#include "platform/sim/windows/meetings_panel_sim.h"
#include "tools/reminders/testing/reminders_service_harness.h"

namespace korvane {
namespace {

constexpr Rect kRemindersPage{320, 520, 804, 268};

class IslandRemindersWindowTest : public ::testing::Test {
protected:
    IslandRemindersWindowTest() {
        window.onFinish = [this](IslandRemindersFinish how) { finishes.push_back(how); };
        window.workspace = [this]() -> std::optional<IslandRemindersWorkspace> {
            ++builds;
            return IslandRemindersWorkspace{.service = *reminders.service,
                                            .navigation = navigation,
                                            .settings = reminders.settings,
                                            .actions = {}};
        };
    }

    IslandRemindersWindowEnvironment environment() {
        return {
            .mainQueue = queue,
            .islandPanel = [this] { return islandPanel; },
            .makePanel = [this](const Rect& frame, const IslandRemindersWorkspace&,
                                IslandFloatingLayer*) -> std::unique_ptr<platform::MeetingsPanel> {
                auto destroyed = std::make_shared<bool>(false);
                auto panel = std::make_unique<platform::MeetingsPanelSim>(frame, destroyed);
                made.push_back({panel.get(), destroyed});
                return panel;
            },
        };
    }
    platform::MeetingsPanelSim& last() { return *made.back().panel; }

    struct Made {
        platform::MeetingsPanelSim* panel;
        std::shared_ptr<bool> destroyed;
    };
    testing::RemindersServiceHarness reminders;
    IslandRemindersNavigation navigation;
    ManualScheduler queue;
    std::optional<std::uint64_t> islandPanel = 7;
    std::vector<Made> made;
    int builds = 0;
    std::vector<IslandRemindersFinish> finishes;
    IslandRemindersWindow window{environment()};
};

TEST_F(IslandRemindersWindowTest, ItShowsOverThePageAreaWithoutTakingTheKeyboardAndFollowsIt) {
    window.present(kRemindersPage, std::nullopt);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(last().frame(), kRemindersPage);
    EXPECT_EQ(last().calls, std::vector<std::string>{"orderFront"});
    EXPECT_EQ(last().alpha(), 1) << "without a delay it shows whole at once";
    EXPECT_FALSE(window.isKey());

    // Shown again over the same panel it stays as it is, or moves; over a new panel it is built
    // anew, and the old one is closed without a finish.
    window.present(kRemindersPage, 0.24);
    EXPECT_EQ(last().calls, std::vector<std::string>{"orderFront"});
    const Rect moved{300, 520, 804, 268};
    window.present(moved, 0.24);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(last().frame(), moved);
    EXPECT_EQ(last().calls, (std::vector<std::string>{"orderFront", "setFrame"}));
    auto first = made.back().destroyed;
    islandPanel = 8;
    window.present(moved, std::nullopt);
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(builds, 2);
    queue.runPending();
    EXPECT_TRUE(*first);
    EXPECT_TRUE(finishes.empty());

    window.makeKeyAndOrderFront();
    EXPECT_TRUE(window.isKey());
    last().resignKey();
    EXPECT_EQ(finishes, std::vector{IslandRemindersFinish::focusLost});
    EXPECT_TRUE(window.isOpen()) << "it stays open without the keyboard";
}

TEST_F(IslandRemindersWindowTest, AWindowShownWithADelayStaysTransparentUntilItFadesIn) {
    window.present(kRemindersPage, 0.24);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(last().isVisible());
    EXPECT_EQ(last().alpha(), 0);
    queue.advanceBy(seconds(0.23));
    EXPECT_EQ(last().calls, std::vector<std::string>{"orderFront"});
    EXPECT_EQ(last().alpha(), 0);
    queue.advanceBy(seconds(0.01));
    EXPECT_EQ(last().calls, (std::vector<std::string>{"orderFront", "fadeIn 0.15"}));
    EXPECT_EQ(last().alpha(), 1);
}

TEST_F(IslandRemindersWindowTest, AFadeDueAfterTheWindowClosedShowsNothing) {
    window.present(kRemindersPage, 0.24);
    queue.advanceBy(seconds(0.1));
    window.dismiss();
    EXPECT_EQ(queue.pendingTimerCount(), 0u) << "the delay ends with its window";
    // Opened again at once before the first delay would have run out: nothing fades it.
    window.present(kRemindersPage, std::nullopt);
    queue.advanceBy(seconds(1));
    EXPECT_EQ(last().calls, std::vector<std::string>{"orderFront"});
    EXPECT_EQ(last().alpha(), 1);
}

TEST_F(IslandRemindersWindowTest, ItsNumberIsTheOpenWindowsAndNoneWhileClosed) {
    EXPECT_EQ(window.windowNumber(), 0u);
    window.present(kRemindersPage, std::nullopt);
    last().number = 4711;
    EXPECT_EQ(window.windowNumber(), 4711u);
    window.dismiss();
    EXPECT_EQ(window.windowNumber(), 0u);
}

TEST_F(IslandRemindersWindowTest, EscapeUndoesThePagesStateBeforeItClosesTheWindow) {
    window.escapeHandler = [this] { return navigation.cancel(); };
    window.present(kRemindersPage, std::nullopt);
    navigation.draft.set("call Ann");
    last().pressEscape();
    EXPECT_EQ(navigation.draft.get(), "");
    EXPECT_TRUE(window.isOpen());
    EXPECT_TRUE(finishes.empty());

    auto destroyed = made.back().destroyed;
    last().pressEscape();
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(finishes, std::vector{IslandRemindersFinish::dismissed});
    EXPECT_FALSE(*destroyed) << "kept until its own key handling is over";
    queue.runPending();
    EXPECT_TRUE(*destroyed);
}

TEST_F(IslandRemindersWindowTest, NothingOpensWithoutAnIslandPanelOrAPage) {
    islandPanel.reset();
    window.present(kRemindersPage, std::nullopt);
    EXPECT_TRUE(made.empty());
    islandPanel = 7;
    window.workspace = nullptr;
    window.present(kRemindersPage, std::nullopt);
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(window.isOpen());
    window.dismiss();
    EXPECT_TRUE(finishes.empty());
}

}  // namespace
}  // namespace korvane
