// Typing a result into the focused window through the synthetic keyboard sim: at once while no
// modifier is held, after the user lets go of one, and after a second whatever is held; texts
// asked for while one waits follow it in order.

#include "tools/calculator/calculator_typing.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/synthetic_keyboard_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class CalculatorTypingTest : public ::testing::Test {
protected:
    ManualScheduler main;
    platform::SyntheticKeyboardSim keyboard;
    CalculatorTyping typing{keyboard, main};
};

TEST_F(CalculatorTypingTest, TypesAtOnceWhileNoModifierIsHeld) {
    typing.type("-12.5");
    EXPECT_EQ(keyboard.fieldText, "-12.5");
    EXPECT_FALSE(keyboard.inSession());
}

TEST_F(CalculatorTypingTest, WaitsUntilTheHeldModifierIsLetGoAndKeepsLaterTextsInOrder) {
    keyboard.heldModifiers = true;
    typing.type("14");
    typing.type("😀");
    main.advanceBy(200ms);
    EXPECT_EQ(keyboard.fieldText, "");
    keyboard.heldModifiers = false;
    main.advanceBy(CalculatorTyping::kModifierPoll);
    EXPECT_EQ(keyboard.fieldText, "14😀");
}

TEST_F(CalculatorTypingTest, SaysWhenTheTypedKeysHaveSettled) {
    keyboard.heldModifiers = true;
    std::vector<std::string> settled;
    typing.type("👋", [&] { settled.push_back("first"); });
    typing.type("🌊", [&] { settled.push_back("second"); });
    main.advanceBy(100ms);
    EXPECT_TRUE(settled.empty());
    keyboard.heldModifiers = false;
    main.advanceBy(CalculatorTyping::kModifierPoll);
    EXPECT_EQ(keyboard.fieldText, "👋🌊");
    EXPECT_TRUE(settled.empty());
    main.advanceBy(CalculatorTyping::kSettle);
    EXPECT_EQ(settled, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CalculatorTypingTest, TypesAfterASecondEvenWhileAModifierStaysHeld) {
    keyboard.heldModifiers = true;
    typing.type("7");
    main.advanceBy(CalculatorTyping::kModifierPoll * (CalculatorTyping::kModifierPolls - 1));
    EXPECT_EQ(keyboard.fieldText, "");
    main.advanceBy(CalculatorTyping::kModifierPoll);
    EXPECT_EQ(keyboard.fieldText, "7");
}

TEST_F(CalculatorTypingTest, AWindowThatCannotBeTypedIntoLosesNothingElse) {
    keyboard.setAvailable(false);
    typing.type("3");
    EXPECT_EQ(keyboard.fieldText, "");
    keyboard.setAvailable(true);
    typing.type("4");
    EXPECT_EQ(keyboard.fieldText, "4");
}

}  // namespace
}  // namespace korvane
