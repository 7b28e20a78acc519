// The keep-awake tool's looks: the button for each session and presence, the presence dot's ring,
// the menu's choices with the running one selected, and its header's time text.

#include "island/layout/tool_looks/island_keep_awake_looks.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/time/iso8601.h"

namespace korvane {
namespace keep_awake_looks_test {

constexpr const char* kEnglish = "en_US";

WallTime at(double seconds) {
    return *parseIso8601("2026-06-11T09:30:00Z") +
           std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

TEST(IslandKeepAwakeLooksTest, TheButtonShowsTheSessionAndWhetherTheUserIsShownAsActive) {
    const auto hour = keepAwakeSession(KeepAwakeDuration::oneHour, at(0));
    const auto open = keepAwakeSession(KeepAwakeDuration::untilStopped, at(0));
    struct Case {
        const char* name;
        std::optional<KeepAwakeSession> session;
        bool keepsActive;
        double now;
        IslandKeepAwakeButtonLook look;
    };
    const Case cases[] = {
        {"off",
         std::nullopt,
         true,
         0,
         {false, "cup.and.saucer", false, "", false, "Keep Awake — hold to choose how long",
          "Off"}},
        {"until stopped",
         open,
         false,
         0,
         {true, "cup.and.saucer.fill", true, "", false,
          "Keeping this computer awake — click to stop", "Until Stopped"}},
        {"until stopped, active",
         open,
         true,
         0,
         {true, "cup.and.saucer.fill", true, "", true, "Showing you as active — click to stop",
          "Until Stopped, showing you as active"}},
        {"42 min left",
         hour,
         false,
         18 * 60,
         {true, "cup.and.saucer.fill", false, "42m", false,
          "Keeping this computer awake — click to stop", "42 min left"}},
        {"42 min left, active",
         hour,
         true,
         18 * 60,
         {true, "cup.and.saucer.fill", false, "42m", true, "Showing you as active — click to stop",
          "42 min left, showing you as active"}},
        {"past its end",
         hour,
         false,
         4000,
         {true, "cup.and.saucer.fill", false, "0s", false,
          "Keeping this computer awake — click to stop", "0 sec left"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(islandKeepAwakeButtonLook(c.session, c.keepsActive, at(c.now), kEnglish), c.look)
            << c.name;
}

TEST(IslandKeepAwakeLooksTest, ThePresenceRingIsAQuarterOfTheDotAndAtLeastOnePoint) {
    EXPECT_DOUBLE_EQ(islandPresenceRingWidth(6), 1.5);
    EXPECT_DOUBLE_EQ(islandPresenceRingWidth(2), 1);
}

TEST(IslandKeepAwakeLooksTest, TheMenuOffersEveryLengthAndSelectsTheRunningOne) {
    const auto choices =
        islandKeepAwakeChoices(keepAwakeSession(KeepAwakeDuration::oneHour, at(0)), kEnglish);
    ASSERT_EQ(choices.size(), 6u);
    const char* titles[] = {"15 min", "30 min", "1 hr", "2 hr", "4 hr", "Until Stopped"};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(choices[i].title, titles[i]);
        EXPECT_EQ(choices[i].selected, choices[i].duration == KeepAwakeDuration::oneHour)
            << titles[i];
    }
    for (const IslandKeepAwakeChoice& choice : islandKeepAwakeChoices(std::nullopt, kEnglish))
        EXPECT_FALSE(choice.selected) << choice.title;
    EXPECT_TRUE(
        islandKeepAwakeChoices(keepAwakeSession(KeepAwakeDuration::untilStopped, at(0)), kEnglish)
            .back()
            .selected);
}

TEST(IslandKeepAwakeLooksTest, TheMenuHeaderCountsDownASessionWithAnEnd) {
    EXPECT_EQ(islandKeepAwakeMenuTimeText(keepAwakeSession(KeepAwakeDuration::oneHour, at(0)),
                                          at(18 * 60), kEnglish),
              "42 min left");
    EXPECT_EQ(islandKeepAwakeMenuTimeText(keepAwakeSession(KeepAwakeDuration::untilStopped, at(0)),
                                          at(5), kEnglish),
              "");
    EXPECT_EQ(islandKeepAwakeMenuTimeText(std::nullopt, at(5), kEnglish), "");
}

}  // namespace keep_awake_looks_test
}  // namespace korvane
