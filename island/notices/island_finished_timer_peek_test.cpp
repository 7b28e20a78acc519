#include "island/notices/island_finished_timer_peek.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(IslandFinishedTimerPeekTest, PeeksOnlyWhenTheIslandMayComeOutOnItsOwn) {
    IslandDisplay screenDisplay;
    screenDisplay.frame = {0, 0, 1440, 900};
    struct Case {
        const char* what;
        bool stale;
        bool started;
        IslandPresentation presentation;
        IslandPosition position;
        bool hasDisplay;
        bool allowed;
        bool answer;
        bool peeks;
        bool asksRule;
    };
    using P = IslandPresentation;
    using Pos = IslandPosition;
    const Case cases[] = {
        {"peeks on the active screen", false, true, P::compact, Pos::top, true, true, true, true,
         true},
        {"noticed late", true, true, P::compact, Pos::top, true, true, false, false, false},
        {"not started", false, false, P::hidden, Pos::top, true, true, false, false, false},
        {"already open: shows it there", false, true, P::expanded, Pos::top, true, false, true,
         false, false},
        {"free position", false, true, P::hidden, Pos::free, true, true, false, false, false},
        {"no display", false, true, P::hidden, Pos::bottom, false, true, false, false, false},
        {"held back by a full-screen window", false, true, P::notice, Pos::bottom, true, false,
         false, false, true},
    };
    for (const Case& test : cases) {
        int ruleAsked = 0;
        std::optional<IslandDisplay> peekedOn;
        IslandFinishedTimerPeek peek({
            .isStarted = [&] { return test.started; },
            .presentation = [&] { return test.presentation; },
            .position = [&] { return test.position; },
            .activeScreenDisplay =
                [&] { return test.hasDisplay ? std::optional(screenDisplay) : std::nullopt; },
            .allowsAppearance =
                [&](const IslandDisplay&) {
                    ++ruleAsked;
                    return test.allowed;
                },
            .showPeek = [&](const IslandDisplay& display) { peekedOn = display; },
        });
        EXPECT_EQ(peek.timerFinished(test.stale), test.answer) << test.what;
        EXPECT_EQ(peekedOn.has_value(), test.peeks) << test.what;
        if (peekedOn) {
            EXPECT_EQ(*peekedOn, screenDisplay) << test.what;
        }
        EXPECT_EQ(ruleAsked > 0, test.asksRule) << test.what;
    }
}

}  // namespace
}  // namespace korvane
