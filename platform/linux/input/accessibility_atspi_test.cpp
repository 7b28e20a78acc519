#include "platform/linux/input/accessibility_atspi.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/testing/accessibility_bus.h"
#include "platform/testing/event_wait.h"
#include "platform/testing/threads_named.h"

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;
using testing::AccessibilityDesktop;
using testing::TestApplication;

constexpr auto kLimit = 250ms;

class AccessibilityAtspiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AccessibilityDesktop::shared().ready())
            << "Xvfb or the accessibility bus could not be started";
        accessibility = std::make_unique<AccessibilityAtspi>(kLimit);
        // A field of an earlier test in this process may take a moment to leave the bus.
        ASSERT_TRUE(testing::eventually([&] { return !accessibility->frontmostApplication(); }));
    }

    void startField(std::string text, int start, int end, bool multiline) {
        field = std::make_unique<TestApplication>(std::vector<std::string>{
            KORVANE_ACCESSIBLE_TEXT_FIELD, std::move(text), std::to_string(start),
            std::to_string(end), multiline ? "lines" : "line"});
        ASSERT_TRUE(field->ready()) << "the text field application did not start";
        ASSERT_TRUE(testing::eventually([&] { return accessibility->focusedElement() != nullptr; }))
            << "the field never showed up on the accessibility bus";
    }

    std::unique_ptr<TestApplication> field;
    std::unique_ptr<AccessibilityAtspi> accessibility;
};

// The worker thread (its name cut to 15 characters by the kernel) starts with the first request:
// an adapter nobody asks keeps no thread and no connection to the accessibility bus.
TEST_F(AccessibilityAtspiTest, StartsItsWorkerWithTheFirstRequest) {
    accessibility.reset();
    const auto before = testing::threadsNamed("app.korvane.ats");
    accessibility = std::make_unique<AccessibilityAtspi>(kLimit);
    EXPECT_FALSE(testing::hasNewThread(before, testing::threadsNamed("app.korvane.ats")));
    startField("Hello", 2, 4, /*multiline=*/false);
    EXPECT_TRUE(testing::hasNewThread(before, testing::threadsNamed("app.korvane.ats")));
    const auto element = accessibility->focusedElement();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->selectedTextRange().value, (TextSpan{2, 2}));
}

TEST_F(AccessibilityAtspiTest, HungApplicationFailsWithinTheTimeLimit) {
    // A limit far longer than any call takes on a loaded machine and far shorter than the bus's
    // own time-out (25 s), so that the three ways a call can end stand well apart.
    constexpr auto kHungLimit = 4s;
    constexpr auto kBusTimeout = 25s;
    accessibility = std::make_unique<AccessibilityAtspi>(kHungLimit);
    startField("Hello", 5, 5, /*multiline=*/false);
    const auto element = accessibility->focusedElement();
    ASSERT_TRUE(element);
    ASSERT_EQ(::kill(field->pid(), SIGSTOP), 0);

    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(element->selectedTextRange().status, AccessibilityStatus::cannotComplete);
    EXPECT_LT(std::chrono::steady_clock::now() - started, kBusTimeout)
        << "bounded by the time limit, not by the bus's own time-out";
    started = std::chrono::steady_clock::now();
    EXPECT_EQ(element->numberOfCharacters(), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, kHungLimit)
        << "while a request hangs, the next one does not wait";

    ::kill(field->pid(), SIGCONT);
    EXPECT_TRUE(testing::eventually([&] { return element->selectedTextRange().value.has_value(); }))
        << "reads work again once the application answers";
}

// The program is on the accessibility bus too, and its windows answer on the thread that waits
// for the read: the search for the frontmost application must not ask them.
TEST_F(AccessibilityAtspiTest, TheOwnProgramOnTheBusNeitherHoldsUpNorHidesTheFrontmostApplication) {
    // On the desktop's X server, with accessibility on (AccessibilityDesktop's environment).
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static const auto* const application = new QGuiApplication(argc, argv);
    (void)application;
    QWindow own;
    own.setTitle(QStringLiteral("the program's own window"));
    own.show();
    // The program registers with the bus before the other application starts.
    testing::processEventsFor(1000);

    // A limit no search takes on a loaded machine: a search that asked the program's own
    // windows would wait it out.
    constexpr auto kSearchLimit = 4s;
    accessibility = std::make_unique<AccessibilityAtspi>(kSearchLimit);
    startField("Hello", 5, 5, /*multiline=*/false);
    const auto started = std::chrono::steady_clock::now();
    const auto frontmost = accessibility->frontmostApplication();
    ASSERT_TRUE(frontmost) << "the program's own application ran out the time limit";
    EXPECT_EQ(frontmost->pid, field->pid());
    EXPECT_LT(std::chrono::steady_clock::now() - started, kSearchLimit);
}

}  // namespace
}  // namespace korvane::platform
