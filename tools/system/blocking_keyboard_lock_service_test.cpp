#include "tools/system/blocking_keyboard_lock_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/keyboard_block_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::KeyboardBlockEvent;

class BlockingKeyboardLockServiceTest : public ::testing::Test {
protected:
    ManualScheduler main;
    platform::KeyboardBlockSim block;
    BlockingKeyboardLockService lock{block, main};
};

TEST_F(BlockingKeyboardLockServiceTest, ATimedLockEndsAtItsEndAndAnOpenOneNever) {
    const struct {
        KeyboardLockDuration duration;
        std::optional<Duration> length;
    } cases[] = {
        {KeyboardLockDuration::thirtySeconds, 30s},
        {KeyboardLockDuration::oneMinute, 60s},
        {KeyboardLockDuration::twoMinutes, 120s},
        {KeyboardLockDuration::fiveMinutes, 300s},
        {KeyboardLockDuration::untilUnlocked, std::nullopt},
    };
    for (const auto& item : cases) {
        const WallTime start = main.now();
        ASSERT_TRUE(lock.lock(item.duration, false));
        ASSERT_TRUE(lock.session.get());
        EXPECT_EQ(lock.session.get()->timed.startedAt, start);
        if (!item.length) {
            EXPECT_FALSE(lock.session.get()->timed.endsAt);
            main.advanceBy(24h);
            EXPECT_TRUE(lock.isLocked()) << "an open lock never ends by itself";
            EXPECT_TRUE(block.held());
            lock.unlock();
            continue;
        }
        EXPECT_EQ(lock.session.get()->timed.endsAt,
                  start + std::chrono::duration_cast<WallTime::duration>(*item.length));
        main.advanceBy(*item.length - 1s);
        EXPECT_TRUE(lock.isLocked()) << "a second before its end";
        main.advanceBy(1s);
        EXPECT_FALSE(lock.isLocked()) << "at its end, without a key";
        EXPECT_FALSE(block.held()) << "the keyboard is given back";
    }
}

TEST_F(BlockingKeyboardLockServiceTest, HoldingEscapeTwoSecondsUnlocksAndLettingGoSoonerDoesNot) {
    ASSERT_TRUE(lock.lock(KeyboardLockDuration::untilUnlocked, true));
    const WallTime pressed = main.now();
    block.report(KeyboardBlockEvent::escapeDown);
    EXPECT_EQ(lock.escapeHeldSince.get(), pressed);
    main.advanceBy(1500ms);
    block.report(KeyboardBlockEvent::escapeUp);
    EXPECT_FALSE(lock.escapeHeldSince.get());
    main.advanceBy(5s);
    EXPECT_TRUE(lock.isLocked()) << "let go after 1.5 s, the keyboard stays locked";

    block.report(KeyboardBlockEvent::escapeDown);
    main.advanceBy(1999ms);
    EXPECT_TRUE(lock.isLocked());
    main.advanceBy(1ms);
    EXPECT_FALSE(lock.isLocked()) << "held 2 s";
    EXPECT_FALSE(lock.escapeHeldSince.get());
    EXPECT_FALSE(block.held()) << "the Escape release reaches the desktop again";
}

TEST_F(BlockingKeyboardLockServiceTest, KeyPressesAreCountedAndAStrayEscapeReleaseIsNot) {
    ASSERT_TRUE(lock.lock(KeyboardLockDuration::oneMinute, false));
    int announced = 0;
    const Subscription counting = lock.keyPresses.subscribe([&](auto) { ++announced; });
    block.report(KeyboardBlockEvent::keyPressed);
    block.report(KeyboardBlockEvent::keyPressed);
    // Escape was down before the lock began: its release is swallowed without a word.
    block.report(KeyboardBlockEvent::escapeUp);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(lock.keyPresses.get(), 2u);
    EXPECT_FALSE(lock.escapeHeldSince.get());
    EXPECT_TRUE(lock.isLocked());
}

TEST_F(BlockingKeyboardLockServiceTest, LockingAgainReplacesTheSessionAndKeepsTheKeyboardHeld) {
    ASSERT_TRUE(lock.lock(KeyboardLockDuration::thirtySeconds, false));
    main.advanceBy(20s);
    ASSERT_TRUE(lock.lock(KeyboardLockDuration::oneMinute, true));
    EXPECT_EQ(block.takes, 1) << "one hold of the keyboard throughout";
    EXPECT_TRUE(lock.session.get()->cleansScreen);
    main.advanceBy(30s);
    EXPECT_TRUE(lock.isLocked()) << "the first lock's end no longer counts";
    main.advanceBy(30s);
    EXPECT_FALSE(lock.isLocked());
    lock.unlock();
    EXPECT_EQ(block.removals, 1) << "unlocking while unlocked gives nothing back twice";
}

TEST_F(BlockingKeyboardLockServiceTest, AKeyboardThatCannotBeTakenLeavesItFree) {
    ASSERT_TRUE(lock.lock(KeyboardLockDuration::untilUnlocked, false));
    block.report(KeyboardBlockEvent::escapeDown);
    block.installAnswer = false;
    EXPECT_FALSE(lock.lock(KeyboardLockDuration::oneMinute, true));
    EXPECT_FALSE(lock.isLocked()) << "the earlier lock ended too";
    EXPECT_FALSE(lock.escapeHeldSince.get());
    EXPECT_FALSE(block.held());
    main.advanceBy(5s);
    EXPECT_FALSE(lock.isLocked());
}

}  // namespace
}  // namespace korvane
