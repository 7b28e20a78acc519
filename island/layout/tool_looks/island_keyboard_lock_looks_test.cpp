// The keyboard-lock tool's looks: the button for each lock state, the strip's sizes for its
// height, the menu's selection and header, and the Escape ring's fill over the two-second hold.

#include "island/layout/tool_looks/island_keyboard_lock_looks.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/time/iso8601.h"

namespace korvane {
namespace keyboard_lock_looks_test {

constexpr const char* kEnglish = "en_US";

WallTime at(double seconds) {
    return *parseIso8601("2026-06-11T09:30:00Z") +
           std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

// A lock of `duration` that started at 0.
KeyboardLockSession lockOf(KeyboardLockDuration duration, bool cleansScreen = false) {
    return keyboardLockSession(duration, cleansScreen, at(0));
}

TEST(IslandKeyboardLockLooksTest, TheButtonShowsTheLockAndWhatIsLeftOfIt) {
    using Status = IslandKeyboardLockStatus;
    struct Case {
        const char* name;
        std::optional<KeyboardLockSession> session;
        std::optional<WallTime> escapeHeldSince;
        double now;
        IslandKeyboardLockButtonLook look;
    };
    const Case cases[] = {
        {"free",
         std::nullopt,
         std::nullopt,
         5,
         {false, Status::none, "", "Lock Keyboard — hold to choose how long", "Off"}},
        {"until unlocked",
         lockOf(KeyboardLockDuration::untilUnlocked),
         std::nullopt,
         5,
         {true, Status::infinity, "", "Keyboard locked — click to unlock", "Until Unlocked"}},
        {"30 s, 12 s left",
         lockOf(KeyboardLockDuration::thirtySeconds),
         std::nullopt,
         18,
         {true, Status::timeLeft, "12s", "Keyboard locked — click to unlock", "12 sec left"}},
        {"past its end",
         lockOf(KeyboardLockDuration::thirtySeconds),
         std::nullopt,
         40,
         {true, Status::timeLeft, "0s", "Keyboard locked — click to unlock", "0 sec left"}},
        {"Escape held",
         lockOf(KeyboardLockDuration::oneMinute),
         at(3),
         4,
         {true, Status::escapeRing, "", "Keyboard locked — click to unlock", "56 sec left"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(islandKeyboardLockButtonLook(c.session, c.escapeHeldSince, at(c.now), kEnglish),
                  c.look)
            << c.name;
}

TEST(IslandKeyboardLockLooksTest, TheStripsGlyphAndRingFitItsHeightButNeverShrinkBelowOnePoint) {
    const struct {
        double height;
        double glyph;
        double ring;
    } cases[] = {{30, 13, 13}, {26, 11, 9}, {16, 1, 1}, {10, 1, 1}, {0, 1, 1}};
    for (const auto& c : cases) {
        const IslandKeyboardLockStripLook look =
            islandKeyboardLockStripLook(std::nullopt, std::nullopt, c.height, at(0), kEnglish);
        EXPECT_EQ(look.glyphSize, c.glyph) << c.height;
        EXPECT_EQ(look.ringDiameter, c.ring) << c.height;
    }
}

TEST(IslandKeyboardLockLooksTest, TheStripsTrailingFieldShowsTheRingTheTimeOrInfinity) {
    const auto timed = lockOf(KeyboardLockDuration::twoMinutes);
    const IslandKeyboardLockStripLook left =
        islandKeyboardLockStripLook(timed, std::nullopt, 30, at(10), kEnglish);
    EXPECT_EQ(left.status, IslandKeyboardLockStatus::timeLeft);
    EXPECT_EQ(left.timeText, "2m");
    EXPECT_EQ(islandKeyboardLockStripLook(timed, at(9), 30, at(10), kEnglish).status,
              IslandKeyboardLockStatus::escapeRing);
    EXPECT_EQ(islandKeyboardLockStripLook(lockOf(KeyboardLockDuration::untilUnlocked), std::nullopt,
                                          30, at(10), kEnglish)
                  .status,
              IslandKeyboardLockStatus::infinity);
}

TEST(IslandKeyboardLockLooksTest, TheMenuSelectsTheRunningLengthButNotForACleaningLock) {
    const auto selected = [](const std::optional<KeyboardLockSession>& session) {
        std::vector<KeyboardLockDuration> durations;
        for (const IslandKeyboardLockChoice& choice : islandKeyboardLockChoices(session, kEnglish))
            if (choice.selected)
                durations.push_back(choice.duration);
        return durations;
    };
    const auto choices = islandKeyboardLockChoices(std::nullopt, kEnglish);
    ASSERT_EQ(choices.size(), 5u);
    EXPECT_EQ(choices[0].title, "30 sec");
    EXPECT_EQ(choices[3].title, "5 min");
    EXPECT_EQ(choices[4].title, "Until Unlocked");
    EXPECT_TRUE(selected(std::nullopt).empty());
    EXPECT_EQ(selected(lockOf(KeyboardLockDuration::twoMinutes)),
              std::vector{KeyboardLockDuration::twoMinutes});
    EXPECT_EQ(selected(lockOf(KeyboardLockDuration::untilUnlocked)),
              std::vector{KeyboardLockDuration::untilUnlocked});

    const auto cleaning = lockOf(KeyboardLockDuration::untilUnlocked, true);
    EXPECT_TRUE(selected(cleaning).empty()) << "Until Unlocked is not chosen by Clean Screen";
    EXPECT_TRUE(islandKeyboardLockCleansScreen(cleaning));
    EXPECT_FALSE(islandKeyboardLockCleansScreen(lockOf(KeyboardLockDuration::untilUnlocked)));
}

TEST(IslandKeyboardLockLooksTest, TheMenuHeaderCountsDownATimedLockOnly) {
    EXPECT_EQ(islandKeyboardLockMenuTimeText(lockOf(KeyboardLockDuration::thirtySeconds), at(18),
                                             kEnglish),
              "12 sec left");
    EXPECT_EQ(islandKeyboardLockMenuTimeText(lockOf(KeyboardLockDuration::thirtySeconds), at(99),
                                             kEnglish),
              "0 sec left");
    EXPECT_EQ(islandKeyboardLockMenuTimeText(lockOf(KeyboardLockDuration::untilUnlocked), at(5),
                                             kEnglish),
              "");
    EXPECT_EQ(islandKeyboardLockMenuTimeText(std::nullopt, at(5), kEnglish), "");
}

TEST(IslandKeyboardLockLooksTest, TheEscapeRingFillsOverTwoSecondsAndStaysFull) {
    const struct {
        double now;
        double progress;
    } cases[] = {{10, 0}, {9, 0}, {10.5, 0.25}, {11, 0.5}, {12, 1}, {20, 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(islandEscapeRingProgress(at(10), at(c.now)), c.progress) << c.now;
}

}  // namespace keyboard_lock_looks_test
}  // namespace korvane
