#include "platform/linux/accessibility_atspi.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/testing/accessibility_bus.h"

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;
using testing::AccessibilityDesktop;
using testing::TestApplication;

constexpr auto kLimit = 250ms;

// Polls `condition` for up to ten seconds: a new application registers with the accessibility
// bus a little after its window shows.
template <class Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

class AccessibilityAtspiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AccessibilityDesktop::shared().ready())
            << "Xvfb or the accessibility bus could not be started";
        accessibility = std::make_unique<AccessibilityAtspi>(kLimit);
        // A field of an earlier test in this process may take a moment to leave the bus.
        ASSERT_TRUE(eventually([&] { return !accessibility->frontmostApplication(); }));
    }

    void startField(std::string text, int start, int end, bool multiline) {
        field = std::make_unique<TestApplication>(std::vector<std::string>{
            KORVANE_ACCESSIBLE_TEXT_FIELD, std::move(text), std::to_string(start),
            std::to_string(end), multiline ? "lines" : "line"});
        ASSERT_TRUE(field->ready()) << "the text field application did not start";
        ASSERT_TRUE(eventually([&] { return accessibility->focusedElement() != nullptr; }))
            << "the field never showed up on the accessibility bus";
    }

    std::unique_ptr<TestApplication> field;
    std::unique_ptr<AccessibilityAtspi> accessibility;
};

TEST_F(AccessibilityAtspiTest, ReadsTheFocusedFieldsTextAndSelectionInUtf16Units) {
    startField("first line\nsecond \U0001F600 line", 11, 17, /*multiline=*/true);
    const auto element = accessibility->focusedElement();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->role(), "text");
    EXPECT_EQ(element->offsetUnit(), TextOffsetUnit::utf16);
    const auto selection = element->selectedTextRange();
    EXPECT_EQ(selection.status, AccessibilityStatus::success);
    EXPECT_EQ(selection.value, (TextSpan{11, 6}));
    EXPECT_EQ(element->numberOfCharacters(), 25) << "the emoji is two units";
    EXPECT_EQ(element->stringForRange({11, 6}), "second");
    EXPECT_EQ(element->stringForRange({18, 2}), "\U0001F600");
    EXPECT_EQ(element->value(), "first line\nsecond \U0001F600 line");
    EXPECT_EQ(element->insertionPointLineNumber(), element->lineForIndex(11));

    const auto application = accessibility->frontmostApplication();
    ASSERT_TRUE(application);
    EXPECT_EQ(application->pid, field->pid());
    EXPECT_EQ(application->name, "accessible-text-field");
    const auto inApplication = accessibility->focusedElement(*application);
    ASSERT_TRUE(inApplication);
    EXPECT_EQ(inApplication->selectedTextRange().value, (TextSpan{11, 6}));
    EXPECT_EQ(accessibility->exposeTree(*application), AccessibilityStatus::success);
}

TEST_F(AccessibilityAtspiTest, OneLineFieldReportsItsCaret) {
    startField("Hello world", 5, 5, /*multiline=*/false);
    const auto element = accessibility->focusedElement();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->selectedTextRange().value, (TextSpan{5, 0}));
    EXPECT_EQ(element->stringForRange({5, 32}), " world") << "a range past the end is cut there";
    EXPECT_EQ(element->stringForRange({5, 6}), " world");
}

TEST_F(AccessibilityAtspiTest, NothingReadableWithoutAFocusedApplication) {
    EXPECT_EQ(accessibility->focusedElement(), nullptr);
    EXPECT_EQ(accessibility->frontmostApplication(), std::nullopt);
}

TEST_F(AccessibilityAtspiTest, HungApplicationFailsWithinTheTimeLimit) {
    startField("Hello", 5, 5, /*multiline=*/false);
    const auto element = accessibility->focusedElement();
    ASSERT_TRUE(element);
    ASSERT_EQ(::kill(field->pid(), SIGSTOP), 0);

    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(element->selectedTextRange().status, AccessibilityStatus::cannotComplete);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 900ms)
        << "bounded by the time limit, not by the bus's own time-out";
    started = std::chrono::steady_clock::now();
    EXPECT_EQ(element->numberOfCharacters(), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, kLimit)
        << "while a request hangs, the next one does not wait";

    ::kill(field->pid(), SIGCONT);
    EXPECT_TRUE(eventually([&] { return element->selectedTextRange().value.has_value(); }))
        << "reads work again once the application answers";
}

}  // namespace
}  // namespace korvane::platform
