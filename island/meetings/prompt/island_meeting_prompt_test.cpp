#include "island/meetings/prompt/island_meeting_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/testing/island_meeting_harness.h"

namespace korvane {
namespace {

using Presentation = IslandPresentation;
using Steps = std::vector<std::string>;

// The island's meeting prompt as the countdown's surface, over an in-memory island.
struct PromptHarness : testing::IslandMeetingHarness {
    PromptHarness() {
        countdown.surface = &prompt;
        countdown.countdown = MeetingCountdownController::Countdown{};
        promptWatch = model.meetingPromptActive.subscribe([this](bool active) {
            promptChanges.push_back({active, model.animation()});
        });
    }

    // The countdown presents its prompt, offering it to the island first.
    void countdownShows() { countdown.show(true); }

    struct PromptChange {
        bool active = false;
        IslandAnimation animation;
    };

    IslandMeetingPrompt prompt{model, stage, stage, settings, countdown, alerts};
    std::vector<PromptChange> promptChanges;
    Subscription promptWatch;
};

class IslandMeetingPromptTest : public ::testing::Test, protected PromptHarness {};

TEST_F(IslandMeetingPromptTest, TheIslandRefusesThePromptItCannotCarry) {
    struct Case {
        const char* name;
        bool started = true;
        bool promptsOn = true;
        IslandPosition position = IslandPosition::top;
        bool noDisplay = false;
        bool fullScreen = false;
        bool showOverFullScreen = true;
        bool taken = true;
    };
    const Case cases[] = {
        {.name = "at rest", .taken = true},
        {.name = "at the bottom edge", .position = IslandPosition::bottom, .taken = true},
        {.name = "not started", .started = false, .taken = false},
        {.name = "prompts off", .promptsOn = false, .taken = false},
        {.name = "free position", .position = IslandPosition::free, .taken = false},
        {.name = "no display", .noDisplay = true, .taken = false},
        {.name = "full screen, not shown over it",
         .fullScreen = true,
         .showOverFullScreen = false,
         .taken = false},
        {.name = "full screen, shown over it",
         .fullScreen = true,
         .showOverFullScreen = true,
         .taken = true},
    };
    for (const Case& c : cases) {
        PromptHarness h;
        h.stage.isStarted = c.started;
        h.settings.islandMeetingPromptsEnabled.set(c.promptsOn);
        h.settings.islandPosition.set(c.position);
        h.settings.islandShowOverFullScreen.set(c.showOverFullScreen);
        h.stage.fullScreen = c.fullScreen;
        if (c.noDisplay)
            h.stage.screenDisplay.reset();
        h.stage.apply(Presentation::compact);

        h.countdownShows();

        EXPECT_EQ(h.countdown.isOnSurface, c.taken) << c.name;
        EXPECT_EQ(h.countdown.ownWindowShown, !c.taken) << c.name;
        EXPECT_EQ(h.model.meetingPromptActive.get(), c.taken) << c.name;
        EXPECT_EQ(h.model.presentation.get(), c.taken ? Presentation::peek : Presentation::compact)
            << c.name;
    }
}

TEST_F(IslandMeetingPromptTest, TheOpenIslandShowsThePromptInPlaceWithoutAPeek) {
    stage.apply(Presentation::expanded);
    countdownShows();

    EXPECT_TRUE(countdown.isOnSurface);
    EXPECT_EQ(model.presentation.get(), Presentation::expanded);
    EXPECT_EQ(stage.steps, (Steps{"hideFromCapture"}));
    ASSERT_EQ(promptChanges.size(), 1u);
    EXPECT_EQ(promptChanges[0].animation, IslandAnimation{kIslandSpringC});

    EXPECT_TRUE(prompt.showMeetingPrompt()) << "already on the island";
    EXPECT_EQ(promptChanges.size(), 1u);
}

TEST_F(IslandMeetingPromptTest, EndingAPeekingPromptFoldsAndLooksAtTheHoverAgain) {
    stage.apply(Presentation::compact);
    countdownShows();
    ASSERT_EQ(model.presentation.get(), Presentation::peek);
    stage.steps.clear();

    countdown.hide();

    EXPECT_FALSE(model.meetingPromptActive.get());
    EXPECT_EQ(model.presentation.get(), Presentation::compact);
    EXPECT_EQ(stage.steps, (Steps{"fold"}));
    EXPECT_EQ(stage.hoverRechecks, (std::vector<double>{0.32}));

    prompt.endMeetingPrompt();
    EXPECT_EQ(stage.steps, (Steps{"fold"})) << "a second end does nothing";
}

TEST_F(IslandMeetingPromptTest, EndingThePromptElsewhereOnlyUpdatesScreenSharing) {
    for (Presentation where : {Presentation::expanded, Presentation::notice}) {
        PromptHarness h;
        h.stage.apply(where);
        h.model.meetingPromptActive.set(true);

        h.prompt.endMeetingPrompt();

        EXPECT_FALSE(h.model.meetingPromptActive.get());
        EXPECT_EQ(h.model.presentation.get(), where);
        EXPECT_EQ(h.stage.steps, (Steps{"updateSharing"}));
        EXPECT_EQ(h.promptChanges.back().animation, where == Presentation::expanded
                                                        ? IslandAnimation{kIslandSpringC}
                                                        : IslandAnimation{});
    }
}

TEST_F(IslandMeetingPromptTest, TurningPromptsOffHandsThePromptBackToTheCountdownWindow) {
    stage.apply(Presentation::compact);
    countdownShows();
    stage.steps.clear();

    settings.islandMeetingPromptsEnabled.set(false);

    EXPECT_FALSE(model.meetingPromptActive.get());
    EXPECT_FALSE(countdown.isOnSurface);
    EXPECT_TRUE(countdown.ownWindowShown);
    EXPECT_EQ(model.presentation.get(), Presentation::compact);
    EXPECT_EQ(stage.steps, (Steps{"foldWithoutAnimation"}));
}

TEST_F(IslandMeetingPromptTest, TurningPromptsOffInTheOpenIslandReleasesInSpringC) {
    stage.apply(Presentation::expanded);
    countdownShows();
    stage.steps.clear();

    settings.islandMeetingPromptsEnabled.set(false);

    EXPECT_TRUE(countdown.ownWindowShown);
    EXPECT_EQ(promptChanges.back().animation, IslandAnimation{kIslandSpringC});
    EXPECT_EQ(model.presentation.get(), Presentation::expanded);
    EXPECT_TRUE(stage.steps.empty());
}

TEST_F(IslandMeetingPromptTest, ReleasingWithNothingToCountShowsNoWindow) {
    stage.apply(Presentation::compact);
    countdownShows();
    countdown.countdown.reset();

    prompt.releaseMeetingPrompt();

    EXPECT_FALSE(countdown.isOnSurface);
    EXPECT_FALSE(countdown.ownWindowShown);
    EXPECT_FALSE(model.meetingPromptActive.get());
}

}  // namespace
}  // namespace korvane
