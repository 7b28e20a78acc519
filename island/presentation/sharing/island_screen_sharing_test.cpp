#include "island/presentation/sharing/island_screen_sharing.h"

#include <gtest/gtest.h>

#include <map>

#include "core/scheduling/manual_scheduler.h"
#include "island/notices/island_notice.h"
#include "island/testing/island_test_screens.h"
#include "platform/sim/windows/island_panel_window_sim.h"

namespace korvane {
namespace {

using platform::IslandPanelWindow;
using platform::IslandPanelWindowSim;
using platform::WindowSharingType;
using P = IslandPresentation;

// The island panel in memory: a replacement takes the old window's frame and shows in front; the
// fake counts replacements by sharing type and drops.
class ReplaceableIslandPanelFake final : public ReplaceableIslandPanel {
public:
    IslandPanelWindow* window() const override { return current.get(); }
    void replace(WindowSharingType type) override {
        replacements.push_back(type);
        auto fresh = std::make_unique<IslandPanelWindowSim>(current->frame());
        fresh->setSharingType(type);
        fresh->orderFront();
        current = std::move(fresh);
    }
    void release() override {
        ++drops;
        current.reset();
    }

    std::unique_ptr<IslandPanelWindowSim> current;
    std::vector<WindowSharingType> replacements;
    int drops = 0;
};

class IslandScreenSharingTest : public ::testing::Test {
protected:
    IslandScreenSharingTest() {
        sharing.rebuildRidudWindows();
        panel = std::make_unique<IslandPanelWindowSim>(Rect{10, 10, 100, 50});
        number(*panel);
    }

    std::vector<IslandDisplay> displays() const {
        return islandDisplays(testing::builtInAndExternalScreens(), 24, position, shape);
    }
    IslandDisplay external() const { return displays()[1]; }
    IslandPanelWindowSim& standIn(std::size_t index) {
        return static_cast<IslandPanelWindowSim&>(*sharing.standIns().at(index).panel);
    }
    std::uint32_t number(const IslandPanelWindow& window) {
        auto [it, added] = numbers.try_emplace(&window, nextNumber);
        if (added)
            ++nextNumber;
        return it->second;
    }
    // The island shows its private meeting notice, then folds to its strip.
    void showMeetingNoticeThenFold() {
        inputs.presentation = P::notice;
        inputs.notice = &meetingNotice;
        sharing.updateSharing();
        ASSERT_EQ(panel->sharingType(), WindowSharingType::none);
        inputs.presentation = P::compact;
        inputs.notice = nullptr;
        sharing.updateSharing();
    }

    ManualScheduler mainQueue;
    IslandPosition position = IslandPosition::top;
    IslandShapeStyle shape = IslandShapeStyle::ridud;
    bool started = true;
    std::optional<IslandDisplay> activeDisplay;
    IslandSharingInputs inputs;
    const IslandNotice meetingNotice{Uuid::random(), IslandMeetingAlert{}};
    ReplaceableIslandPanelFake panelFake;
    std::unique_ptr<IslandPanelWindowSim>& panel = panelFake.current;
    std::vector<WindowSharingType>& replacements = panelFake.replacements;
    int& drops = panelFake.drops;
    std::optional<std::uint32_t> recordingFrame;
    std::uint32_t remindersWindow = 0;
    std::map<const IslandPanelWindow*, std::uint32_t> numbers;
    std::uint32_t nextNumber = 100;

    IslandScreenSharing sharing{
        {
            .inputs = [this] { return inputs; },
            .isStarted = [this] { return started; },
            .displays = [this] { return displays(); },
            .activeDisplay = [this] { return activeDisplay; },
            .position = [this] { return position; },
            .shape = [this] { return shape; },
        },
        {
            .panel = panelFake,
            .makeStandIn = [](const IslandDisplay&,
                              const IslandMetrics&) -> std::unique_ptr<IslandPanelWindow> {
                return std::make_unique<IslandPanelWindowSim>();
            },
            .standInSize =
                [](const IslandMetrics&) {
                    return Size{200, 32};
                },
            .windowNumber = [this](const IslandPanelWindow& window) { return number(window); },
            .recordingFrameWindow = [this] { return recordingFrame; },
            .remindersWindow = [this] { return remindersWindow; },
        },
        mainQueue};
};

TEST_F(IslandScreenSharingTest, DrawnRidudWindowsServeTheNotchlessDisplayAndStepAsideForTheIsland) {
    ASSERT_EQ(sharing.standIns().size(), 1u) << "the built-in display has its camera housing";
    EXPECT_EQ(sharing.standIns()[0].displayFrame, external().frame);
    const Rect frame = standIn(0).frame();
    EXPECT_EQ(frame.width, 200);
    EXPECT_DOUBLE_EQ(frame.midX(), external().standInRidud->midX());
    EXPECT_DOUBLE_EQ(frame.maxY(), external().frame.maxY()) << "hangs from the top edge";
    EXPECT_TRUE(standIn(0).isVisible());
    EXPECT_EQ(standIn(0).sharingType(), WindowSharingType::readOnly);

    activeDisplay = external();
    inputs.presentation = P::compact;
    sharing.updateRidudWindowVisibility();
    EXPECT_FALSE(standIn(0).isVisible()) << "the island itself shows there";
    activeDisplay = displays()[0];
    sharing.updateRidudWindowVisibility();
    EXPECT_TRUE(standIn(0).isVisible());
    inputs.presentation = P::hidden;
    activeDisplay = external();
    sharing.updateRidudWindowVisibility();
    EXPECT_TRUE(standIn(0).isVisible()) << "a hidden island leaves the drawn ridud in front";
}

TEST_F(IslandScreenSharingTest, RebuildingFollowsPositionShapeAndStart) {
    const struct {
        const char* what;
        bool started;
        IslandPosition position;
        IslandShapeStyle shape;
        std::size_t windows;
    } cases[] = {
        {"not started", false, IslandPosition::top, IslandShapeStyle::ridud, 0},
        {"the pill at the top", true, IslandPosition::top, IslandShapeStyle::pill, 0},
        {"the free position", true, IslandPosition::free, IslandShapeStyle::ridud, 0},
        {"the bottom edge", true, IslandPosition::bottom, IslandShapeStyle::ridud, 2},
    };
    for (const auto& test : cases) {
        started = test.started;
        position = test.position;
        shape = test.shape;
        sharing.rebuildRidudWindows();
        EXPECT_EQ(sharing.standIns().size(), test.windows) << test.what;
    }
    // Sitting on the bottom edge, each window's bottom is the island's edge above the dock.
    EXPECT_DOUBLE_EQ(standIn(0).frame().minY(),
                     IslandMetrics::make(displays()[0], shape, 0, 0, true).edgeY);
}

TEST_F(IslandScreenSharingTest,
       AskingOrListeningHidesPanelAndDrawnRidudsPrivateContentOnlyThePanel) {
    inputs.presentation = P::notice;
    inputs.notice = &meetingNotice;
    sharing.hideFromCapture();
    EXPECT_EQ(panel->sharingType(), WindowSharingType::none);
    EXPECT_EQ(standIn(0).sharingType(), WindowSharingType::readOnly);

    inputs.assistantListening = true;
    const int before = sharing.sharingGeneration();
    sharing.hideFromCapture();
    EXPECT_EQ(standIn(0).sharingType(), WindowSharingType::none);
    EXPECT_EQ(sharing.sharingGeneration(), before + 1);
}

TEST_F(IslandScreenSharingTest, AfterAPrivateNoticeTheFoldedIslandIsShareableAgain037sLater) {
    panel->orderFront();
    showMeetingNoticeThenFold();
    mainQueue.advanceBy(std::chrono::milliseconds(369));
    EXPECT_TRUE(replacements.empty());
    mainQueue.advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(replacements, std::vector{WindowSharingType::readOnly});
    EXPECT_EQ(panel->sharingType(), WindowSharingType::readOnly);
    EXPECT_EQ(panel->frame(), (Rect{10, 10, 100, 50})) << "the new panel takes the old frame";
}

TEST_F(IslandScreenSharingTest, APendingRestoreGivesWayToWhatHappensMeanwhile) {
    const struct {
        const char* what;
        std::function<void()> meanwhile;
    } cases[] = {
        {"a newer decision", [this] { sharing.hideFromCapture(); }},
        {"the island opened", [this] { inputs.presentation = P::expanded; }},
        {"the meeting prompt came", [this] { inputs.meetingPromptActive = true; }},
    };
    for (const auto& test : cases) {
        panel = std::make_unique<IslandPanelWindowSim>();
        inputs = {};
        replacements.clear();
        showMeetingNoticeThenFold();
        test.meanwhile();
        mainQueue.advanceBy(std::chrono::seconds(1));
        EXPECT_TRUE(replacements.empty()) << test.what;
    }
}

TEST_F(IslandScreenSharingTest, APanelStillHiddenIsDroppedWhenHiddenAndKeptWhileOpen) {
    panel->setSharingType(WindowSharingType::none);
    for (const P presentation : {P::peek, P::expanded, P::notice}) {
        inputs.presentation = presentation;
        sharing.updateSharing();
        mainQueue.advanceBy(std::chrono::seconds(1));
        EXPECT_EQ(drops, 0);
        EXPECT_TRUE(replacements.empty());
    }
    inputs.presentation = P::hidden;
    panel->orderFront();
    sharing.updateSharing();
    EXPECT_EQ(drops, 0) << "still on screen while its hide animates";
    panel->orderOut();
    sharing.updateSharing();
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(panel, nullptr);
}

TEST_F(IslandScreenSharingTest, TurningTheSettingOffBringsEverythingBackAtOnce) {
    inputs.hideFromScreenSharing = true;
    sharing.hideFromScreenSharingChanged();
    EXPECT_EQ(standIn(0).sharingType(), WindowSharingType::none);
    EXPECT_EQ(panel->sharingType(), WindowSharingType::none);

    inputs.hideFromScreenSharing = false;
    inputs.presentation = P::compact;
    panel->orderFront();
    sharing.hideFromScreenSharingChanged();
    EXPECT_EQ(standIn(0).sharingType(), WindowSharingType::readOnly) << "rebuilt shareable";
    EXPECT_EQ(replacements, std::vector{WindowSharingType::readOnly}) << "a visible panel: now";

    inputs.hideFromScreenSharing = true;
    sharing.hideFromScreenSharingChanged();
    inputs.hideFromScreenSharing = false;
    panel->orderOut();
    sharing.hideFromScreenSharingChanged();
    EXPECT_EQ(drops, 1) << "a panel not on screen is dropped";
}

TEST_F(IslandScreenSharingTest, TurningTheSettingOffKeepsThePanelHiddenWhileSomethingPrivateShows) {
    inputs.hideFromScreenSharing = true;
    sharing.hideFromScreenSharingChanged();
    inputs.hideFromScreenSharing = false;
    inputs.presentation = P::expanded;
    inputs.tab = IslandTab::notifications;
    panel->orderFront();
    sharing.hideFromScreenSharingChanged();
    EXPECT_EQ(panel->sharingType(), WindowSharingType::none);
    EXPECT_TRUE(replacements.empty());
    EXPECT_EQ(standIn(0).sharingType(), WindowSharingType::readOnly);
}

TEST_F(IslandScreenSharingTest, TeardownDropsAHiddenPanelOnceNothingPrivateRemains) {
    panel->setSharingType(WindowSharingType::none);
    inputs.meetingPromptActive = true;
    sharing.islandTornDown();
    EXPECT_EQ(drops, 0);
    inputs.meetingPromptActive = false;
    sharing.islandTornDown();
    EXPECT_EQ(drops, 1);
    sharing.islandTornDown();
    EXPECT_EQ(drops, 1) << "no panel left to drop";
}

TEST_F(IslandScreenSharingTest,
       OwnCapturesLeaveOutThePanelTheDrawnRidudsTheRemindersWindowAndTheRecordingFrame) {
    position = IslandPosition::bottom;
    sharing.rebuildRidudWindows();
    const std::vector<std::uint32_t> expected{number(*panel), number(standIn(0)),
                                              number(standIn(1))};
    EXPECT_EQ(sharing.windowsToLeaveOut(), expected);
    EXPECT_EQ(sharing.recordingWindowsToLeaveOut(), expected);
    recordingFrame = 555;
    auto withFrame = expected;
    withFrame.push_back(555);
    EXPECT_EQ(sharing.recordingWindowsToLeaveOut(), withFrame);

    // The Reminders window over the open page, while it is up, whatever the page shows.
    remindersWindow = 777;
    auto withReminders = expected;
    withReminders.push_back(777);
    EXPECT_EQ(sharing.windowsToLeaveOut(), withReminders);
    withReminders.push_back(555);
    EXPECT_EQ(sharing.recordingWindowsToLeaveOut(), withReminders);
    remindersWindow = 0;

    numbers[panel.get()] = 0;
    EXPECT_EQ(sharing.windowsToLeaveOut(), (std::vector<std::uint32_t>{expected[1], expected[2]}))
        << "a window without a number is left out of the list";
    panel.reset();
    EXPECT_EQ(sharing.windowsToLeaveOut().size(), 2u);
}

}  // namespace
}  // namespace korvane
