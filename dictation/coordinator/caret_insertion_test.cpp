// The final text at the caret: the seam rules' plan applied, the caret memory, and the clipboard
// when the text does not arrive.

#include "dictation/coordinator/caret_insertion.h"

#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

class CaretInsertionTest : public testing::CoordinatorFixture {};

TEST_F(CaretInsertionTest, TextThatCouldNotBeTypedStaysOnTheClipboardAndTheStatusSaysSo) {
    coordinator_->start();
    insertion_.result = fail("xtest", "The focused window went away.");
    dictate();
    EXPECT_EQ(pasteboard_.data(platform::Pasteboard::kTextType), "hello world");
    EXPECT_EQ(coordinator_->statusMessage.get(),
              "The text could not be typed; it is on the clipboard.");
    EXPECT_EQ(coordinator_->state.get(), State::idle);
    EXPECT_EQ(history_.records.get().size(), 1u) << "the dictation is kept in the history too";
}

// A recording stopped on a key combination, or on Escape with the hold key still down, is done
// while the user holds a modifier: keys posted then would be shortcuts in the window.
TEST_F(CaretInsertionTest, TheTextWaitsForHeldModifiersToBeLetGo) {
    coordinator_->start();
    insertion_.heldModifiers = true;
    dictate();
    queue().advanceBy(std::chrono::milliseconds(500));
    EXPECT_TRUE(insertion_.inserted.empty()) << "typed while a modifier is held";
    EXPECT_EQ(coordinator_->state.get(), State::processing);

    insertion_.heldModifiers = false;
    queue().advanceBy(CaretInsertion::kModifierPoll);
    EXPECT_EQ(insertion_.inserted.size(), 1u) << "the text goes in once the modifiers are up";
    EXPECT_EQ(coordinator_->state.get(), State::idle);

    // The program's own field takes the text without posting keys: nothing to wait for.
    insertion_.heldModifiers = true;
    insertion_.own = CaretContext{};
    dictate();
    EXPECT_EQ(insertion_.inserted.size(), 2u);
    EXPECT_EQ(coordinator_->state.get(), State::idle);
}

TEST_F(CaretInsertionTest, AModifierHeldPastTheWaitLeavesTheTextOnTheClipboard) {
    coordinator_->start();
    insertion_.heldModifiers = true;
    dictate();
    queue().advanceBy(CaretInsertion::kModifierWait + CaretInsertion::kModifierPoll);
    EXPECT_TRUE(insertion_.inserted.empty());
    EXPECT_EQ(pasteboard_.data(platform::Pasteboard::kTextType), "hello world");
    EXPECT_EQ(coordinator_->statusMessage.get(),
              "The text could not be typed; it is on the clipboard.");
    EXPECT_EQ(coordinator_->state.get(), State::idle);
}

TEST_F(CaretInsertionTest, TheCaretMemoryBridgesAnUnreadableCaretUntilOtherInput) {
    coordinator_->start();
    transcriber_->liveResult = std::string("First part.");
    focusField("");
    dictate();
    ASSERT_EQ(insertion_.inserted.back(), "First part.");

    accessibility_.systemFocus.reset();  // the caret can no longer be read
    transcriber_->liveResult = std::string("second part.");
    dictate();
    EXPECT_EQ(insertion_.inserted.back(), " Second part.") << "joined to the remembered tail";

    coordinator_->hotKeys().onForeignInput();
    dictate();
    EXPECT_EQ(insertion_.inserted.back(), "second part.") << "nothing known before the caret";

    dictate();
    accessibility_.frontmost = platform::AccessibleApplication{7, "org.example.Other"};
    dictate();
    EXPECT_EQ(insertion_.inserted.back(), "second part.") << "another application";
}

TEST(ComposeInsertionTest, AppliesThePlanToTheText) {
    using Plan = InsertionSeam::Plan;
    using Sep = InsertionSeam::Separator;
    using Case = InsertionSeam::LetterCase;
    using End = InsertionSeam::TerminatorAction;
    // The plan's separators, case and terminator; a plan is made per row (nothing uncertain).
    struct Row {
        std::string text;
        Sep separator;
        Sep trailingSeparator;
        Case letterCase;
        End terminator;
        std::string expected;
    };
    const Row rows[] = {
        {"Done.", Sep::none, Sep::none, Case::keep, End::drop, "Done"},
        {".", Sep::none, Sep::none, Case::keep, End::drop, "."},
        {"wait;", Sep::none, Sep::none, Case::keep, End::drop, "wait;"},
        {"What?!", Sep::none, Sep::none, Case::keep, End::drop, "What?"},
        {"ßtraße", Sep::none, Sep::none, Case::upper, End::keep, "SStraße"},
        {"Hello", Sep::space, Sep::space, Case::lower, End::keep, " hello "},
        {"?", Sep::narrowNoBreakSpace, Sep::none, Case::keep, End::keep, "\u202F?"},
        {"", Sep::space, Sep::none, Case::upper, End::drop, " "},
    };
    for (const Row& row : rows) {
        const Plan plan{
            row.separator, row.trailingSeparator, row.letterCase, row.terminator, 0, {}};
        EXPECT_EQ(CaretInsertion::composeInsertion(row.text, plan), row.expected) << row.text;
    }
}

}  // namespace
}  // namespace korvane
