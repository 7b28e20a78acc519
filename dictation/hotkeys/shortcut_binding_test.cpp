#include "dictation/hotkeys/shortcut_binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "platform/input/key_codes.h"

namespace korvane {
namespace {

namespace code = platform::key_code;
namespace flag = platform::modifier_flag;
constexpr std::int64_t kBindingKeyH = 4;
constexpr std::uint64_t kCapsLock = 0x10000;

Shortcut modifierShortcut(ShortcutMode mode, HotKeyModifier modifier, ModifierSide side) {
    return Shortcut{mode, -1, {}, "", modifier, side};
}

Shortcut bindingCombo(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers) {
    return Shortcut{ShortcutMode::keyCombo,  keyCode,
                    std::move(modifiers),    "H",
                    HotKeyModifier::command, ModifierSide::either};
}

class ShortcutBindingTest : public ::testing::Test {
protected:
    ShortcutBindingTest() {
        binding.onTrigger = [this] { fired.push_back("trigger"); };
        binding.onHoldBegin = [this] { fired.push_back("holdBegin"); };
        binding.onHoldEnd = [this] { fired.push_back("holdEnd"); };
    }

    void advance(double secondsToPass) { scheduler.advanceBy(seconds(secondsToPass)); }
    // A modifier key going down or up, with the flag word after the change.
    void modifier(std::int64_t keyCode, std::uint64_t flagsAfter) {
        binding.handleFlagsChanged(keyCode, flagsAfter);
    }
    // A tap of the right Command key: down, then up 50 ms later.
    void tapRightCommand() {
        modifier(code::rightCommand, flag::command);
        advance(0.05);
        modifier(code::rightCommand, 0);
    }

    ManualScheduler scheduler;
    ShortcutBinding binding{scheduler};
    std::vector<std::string> fired;
};

TEST_F(ShortcutBindingTest, StartsAsAnEnabledDoubleTapOfCommand) {
    EXPECT_EQ(binding.shortcut(), Shortcut::doubleTapCommand());
    EXPECT_TRUE(binding.isEnabled());
    EXPECT_FALSE(binding.holdsCombo);
}

TEST_F(ShortcutBindingTest, DoubleTapFiresOnTheSecondQuickTapAndReArmsAfterIt) {
    binding.setShortcut(
        modifierShortcut(ShortcutMode::doubleTap, HotKeyModifier::command, ModifierSide::right));
    tapRightCommand();
    EXPECT_TRUE(fired.empty()) << "the first tap after start never fires";
    for (int tap = 0; tap < 3; ++tap) {
        advance(0.1);
        tapRightCommand();
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"trigger", "trigger"}))
        << "four quick taps fire on the second and the fourth";
}

TEST_F(ShortcutBindingTest, DoubleTapWindowRunsFromPressToPress) {
    binding.setShortcut(
        modifierShortcut(ShortcutMode::doubleTap, HotKeyModifier::command, ModifierSide::either));
    // A long first press, released after 0.25 s, and a second press 0.3 s after the first.
    modifier(code::leftCommand, flag::command);
    advance(0.25);
    modifier(code::leftCommand, 0);
    advance(0.05);
    modifier(code::leftCommand, flag::command);
    EXPECT_EQ(fired.size(), 1u);

    modifier(code::leftCommand, 0);
    advance(0.5);
    modifier(code::leftCommand, flag::command);
    modifier(code::leftCommand, 0);
    advance(0.31);
    modifier(code::leftCommand, flag::command);
    EXPECT_EQ(fired.size(), 1u) << "presses 0.31 s apart are two single taps";
}

TEST_F(ShortcutBindingTest, DoubleTapSides) {
    struct Case {
        ModifierSide side;
        std::int64_t first, second;
        bool fires;
    };
    const Case cases[] = {
        {ModifierSide::either, code::leftCommand, code::rightCommand, true},
        {ModifierSide::right, code::leftCommand, code::rightCommand, false},
        {ModifierSide::right, code::rightCommand, code::rightCommand, true},
        {ModifierSide::left, code::leftCommand, code::leftCommand, true},
        // Another modifier's keys are not looked at.
        {ModifierSide::either, code::leftOption, code::leftOption, false},
    };
    for (const auto& c : cases) {
        ShortcutBinding fresh(scheduler);
        int triggers = 0;
        fresh.onTrigger = [&] { ++triggers; };
        fresh.setShortcut(
            modifierShortcut(ShortcutMode::doubleTap, HotKeyModifier::command, c.side));
        const auto flagOf = [](std::int64_t key) {
            return key == code::leftOption ? flag::option : flag::command;
        };
        fresh.handleFlagsChanged(c.first, flagOf(c.first));
        fresh.handleFlagsChanged(c.first, 0);
        advance(0.1);
        fresh.handleFlagsChanged(c.second, flagOf(c.second));
        EXPECT_EQ(triggers, c.fires ? 1 : 0)
            << "side " << rawValue(c.side) << ", keys " << c.first << " then " << c.second;
    }
}

TEST_F(ShortcutBindingTest, HoldBeginsAfterTheGraceTimeAndEndsOnRelease) {
    binding.setShortcut(
        modifierShortcut(ShortcutMode::hold, HotKeyModifier::shift, ModifierSide::right));
    modifier(code::rightShift, flag::shift);
    advance(0.3);
    modifier(code::rightShift, 0);
    advance(1);
    EXPECT_TRUE(fired.empty()) << "a release after 0.3 s fires neither begin nor end";

    modifier(code::rightShift, flag::shift);
    advance(0.4);
    EXPECT_TRUE(binding.isHoldActive());
    modifier(code::rightShift, 0);
    EXPECT_EQ(fired, (std::vector<std::string>{"holdBegin", "holdEnd"}));
}

TEST_F(ShortcutBindingTest, SideBoundHoldEndsWhenTheModifierFlagClears) {
    binding.setShortcut(
        modifierShortcut(ShortcutMode::hold, HotKeyModifier::command, ModifierSide::right));
    modifier(code::leftCommand, flag::command);
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u) << "the left key does not count for the right";
    modifier(code::rightCommand, flag::command);
    advance(0.4);
    // Releasing the right key while the left one is still down leaves the flag set.
    modifier(code::rightCommand, flag::command);
    EXPECT_EQ(fired, (std::vector<std::string>{"holdBegin"}));
    modifier(code::leftCommand, 0);
    EXPECT_EQ(fired, (std::vector<std::string>{"holdBegin", "holdEnd"}));
}

TEST_F(ShortcutBindingTest, BrokenHoldFiresNoEndOnRelease) {
    binding.setShortcut(
        modifierShortcut(ShortcutMode::hold, HotKeyModifier::command, ModifierSide::either));
    modifier(code::leftCommand, flag::command);
    advance(0.2);
    binding.breakPendingGesture();  // a key typed during the grace time
    advance(0.5);
    modifier(code::leftCommand, 0);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ShortcutBindingTest, KeyCombinationNeedsItsExactModifiers) {
    binding.setShortcut(
        bindingCombo(kBindingKeyH, {HotKeyModifier::option, HotKeyModifier::command}));
    struct Case {
        std::int64_t keyCode;
        std::uint64_t flags;
        bool fires;
    };
    const Case cases[] = {
        {kBindingKeyH, flag::option | flag::command, true},
        {kBindingKeyH, flag::option | flag::command | kCapsLock, true},
        {kBindingKeyH, flag::option | flag::command | flag::control, false},
        {kBindingKeyH, flag::command, false},
        {kBindingKeyH + 1, flag::option | flag::command, false},
    };
    for (const auto& c : cases) {
        fired.clear();
        EXPECT_EQ(binding.handleKeyDown(c.keyCode, c.flags, false), c.fires)
            << "key " << c.keyCode << " flags " << std::hex << c.flags;
        EXPECT_EQ(fired.size(), c.fires ? 1u : 0u);
    }
    EXPECT_TRUE(
        binding.handleKeyDown(kBindingKeyH, flag::option | flag::command, /*isRepeat=*/true))
        << "a repeat fires a plain combination again";
}

TEST_F(ShortcutBindingTest, IncompleteCombinationsNeverFire) {
    for (const auto& shortcut :
         {bindingCombo(kBindingKeyH, {}), bindingCombo(-1, {HotKeyModifier::command})}) {
        binding.setShortcut(shortcut);
        EXPECT_FALSE(binding.handleKeyDown(shortcut.keyCode, flag::command, false));
        EXPECT_FALSE(binding.handleKeyDown(shortcut.keyCode, 0, false));
    }
    EXPECT_TRUE(fired.empty());
}

TEST_F(ShortcutBindingTest, HeldCombinationReportsItsHoldAndSwallowsRepeats) {
    binding.holdsCombo = true;
    binding.setShortcut(bindingCombo(kBindingKeyH, {HotKeyModifier::command}));
    EXPECT_TRUE(binding.handleKeyDown(kBindingKeyH, flag::command, false));
    advance(0.3);
    EXPECT_TRUE(binding.handleKeyUp(kBindingKeyH));
    EXPECT_EQ(fired, (std::vector<std::string>{"trigger"}));

    fired.clear();
    EXPECT_TRUE(binding.handleKeyDown(kBindingKeyH, flag::command, false));
    advance(0.2);
    EXPECT_TRUE(binding.handleKeyDown(kBindingKeyH, flag::command, /*isRepeat=*/true));
    advance(0.25);
    // Disabled while held: the key-up still ends the hold.
    binding.setEnabled(false);
    EXPECT_TRUE(binding.handleKeyUp(kBindingKeyH));
    EXPECT_EQ(fired, (std::vector<std::string>{"trigger", "holdEnd"}));
    EXPECT_FALSE(binding.handleKeyUp(kBindingKeyH)) << "a second key-up belongs to nobody";
}

TEST_F(ShortcutBindingTest, DisabledBindingIgnoresKeysAndModifiers) {
    binding.setShortcut(bindingCombo(kBindingKeyH, {HotKeyModifier::command}));
    binding.setEnabled(false);
    EXPECT_FALSE(binding.handleKeyDown(kBindingKeyH, flag::command, false));
    binding.setShortcut(
        modifierShortcut(ShortcutMode::hold, HotKeyModifier::command, ModifierSide::either));
    modifier(code::leftCommand, flag::command);
    advance(1);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ShortcutBindingTest, UpdateWithoutShortcutWritesTheEmptyOneAndDisables) {
    int changes = 0;
    ShortcutBinding watched(scheduler, [&] { ++changes; });
    watched.update(bindingCombo(kBindingKeyH, {HotKeyModifier::command}));
    EXPECT_TRUE(watched.isEnabled());
    watched.update(std::nullopt);
    EXPECT_FALSE(watched.isEnabled());
    EXPECT_EQ(watched.shortcut(), ShortcutBinding::emptyShortcut());
    EXPECT_EQ(watched.shortcut().mode, ShortcutMode::keyCombo);
    watched.update(std::nullopt);
    EXPECT_EQ(changes, 2) << "writing the same value again is no change";
}

}  // namespace
}  // namespace korvane
