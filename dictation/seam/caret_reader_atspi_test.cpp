// The caret read against a real application: a Qt text field on a private X server and
// accessibility bus, read through the AT-SPI adapter.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "dictation/seam/caret_reader.h"
#include "platform/linux/input/accessibility_atspi.h"
#include "platform/testing/accessibility_bus.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::testing::TestApplication;

class CaretReaderAtspiTest : public ::testing::Test {
protected:
    // The desktop comes first: libatspi connects to the bus the environment names when the
    // adapter is made.
    void SetUp() override {
        ASSERT_TRUE(platform::testing::AccessibilityDesktop::shared().ready())
            << "Xvfb or the accessibility bus could not be started";
        accessibility = std::make_unique<platform::AccessibilityAtspi>(250ms);
        reader = std::make_unique<CaretReader>(*accessibility);
    }

    // Starts the field and waits until the reader finds it.
    void startField(const std::string& text, int start, int end) {
        field = std::make_unique<TestApplication>(
            std::vector<std::string>{KORVANE_ACCESSIBLE_TEXT_FIELD, text, std::to_string(start),
                                     std::to_string(end), "lines"});
        ASSERT_TRUE(field->ready());
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!reader->focusedTextElement() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
    }

    std::unique_ptr<TestApplication> field;
    std::unique_ptr<platform::AccessibilityAtspi> accessibility;
    std::unique_ptr<CaretReader> reader;
};

TEST_F(CaretReaderAtspiTest, ReadsTheWindowsAroundTheCaretOfAQtField) {
    const std::string text = "Dear team,\nthe build is green \U0001F389 and shipping today.";
    startField(text, 30, 30);
    const auto context = reader->readCaretContext();
    EXPECT_EQ(context.before, "Dear team,\nthe build is green ");
    EXPECT_EQ(context.after, "\U0001F389 and shipping today.");
}

TEST_F(CaretReaderAtspiTest, NothingFocusedIsTheUnreadableRoad) {
    testing::LogCapture log("Seam");
    EXPECT_EQ(reader->readCaretContext(), CaretContext{});
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Caret read failed: no frontmost application"});
}

TEST_F(CaretReaderAtspiTest, HungApplicationNeverStallsTheRead) {
    startField("Hello", 5, 5);
    ASSERT_TRUE(reader->focusedTextElement());
    ::kill(field->pid(), SIGSTOP);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(reader->readCaretContext(), CaretContext{});
    // Its calls end at the adapter's limit (a quarter of a second each), far sooner than at the
    // bus's own time-out (25 s) that a stalled read would wait for.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    ::kill(field->pid(), SIGCONT);
}

}  // namespace
}  // namespace korvane
