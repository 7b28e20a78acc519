// The accessibility port's contract, over the in-memory desktop and over AT-SPI2 reading a Qt
// text field on a private X server and accessibility bus.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/input/accessibility.h"
#include "platform/linux/input/accessibility_atspi.h"
#include "platform/sim/input/accessibility_sim.h"
#include "platform/testing/accessibility_bus.h"
#include "platform/testing/port_contract.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace accessibility_contract {

using namespace std::chrono_literals;

constexpr int kFieldPid = 4242;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    Accessibility& port() { return accessibility; }

    // An application shows a text field with `text` (selection from `start` to `end`, in UTF-16
    // units, the caret at the end) and gives it focus.
    bool showField(const std::string& text, int start, int end) {
        auto field = std::make_shared<SimTextField>();
        field->text = text;
        field->selection = {start, end - start};
        // A field that numbers its lines by the line breaks before an offset; the insertion
        // point is on the line of the selection's start.
        const auto lineOf = [text](std::int64_t index) -> std::optional<std::int64_t> {
            const auto stop = text.begin() + std::min<std::int64_t>(index, text.size());
            return std::count(text.begin(), stop, '\n');
        };
        field->lineForIndex = lineOf;
        field->insertionPointLine = lineOf(start);
        accessibility.systemFocus = field;
        accessibility.applicationFocus[kFieldPid] = field;
        accessibility.frontmost = AccessibleApplication{kFieldPid, "accessible-text-field"};
        return true;
    }
    int fieldPid() const { return kFieldPid; }
    void quitField() {
        accessibility.systemFocus->gone = true;
        accessibility.systemFocus.reset();
        accessibility.applicationFocus.clear();
        accessibility.frontmost.reset();
    }

    AccessibilitySim accessibility;
};

struct AtspiBackend {
    static constexpr const char* kName = "Atspi";
    AtspiBackend() {
        if (!testing::AccessibilityDesktop::shared().ready())
            return;
        accessibility = std::make_unique<AccessibilityAtspi>(250ms);
        // A field of an earlier test in this process may take a moment to leave the bus.
        settled = testing::eventually([&] { return !accessibility->frontmostApplication(); });
    }
    std::string problem() const {
        if (!accessibility)
            return "Xvfb or the accessibility bus could not be started";
        return settled ? "" : "an earlier test's application stayed on the accessibility bus";
    }
    Accessibility& port() { return *accessibility; }

    bool showField(std::string text, int start, int end) {
        const bool multiline = text.find('\n') != std::string::npos;
        field = std::make_unique<testing::TestApplication>(std::vector<std::string>{
            KORVANE_ACCESSIBLE_TEXT_FIELD, std::move(text), std::to_string(start),
            std::to_string(end), multiline ? "lines" : "line"});
        if (!field->ready()) {
            ADD_FAILURE() << "the text field application did not start";
            return false;
        }
        if (!testing::eventually([&] { return accessibility->focusedElement() != nullptr; })) {
            ADD_FAILURE() << "the field never showed up on the accessibility bus";
            return false;
        }
        return true;
    }
    int fieldPid() const { return field->pid(); }
    // Ends the application and waits until it has left the accessibility bus.
    void quitField() {
        field.reset();
        testing::eventually([&] { return !accessibility->frontmostApplication(); });
    }

    std::unique_ptr<AccessibilityAtspi> accessibility;
    bool settled = false;
    std::unique_ptr<testing::TestApplication> field;
};

template <class Backend>
using AccessibilityContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, AtspiBackend>;
TYPED_TEST_SUITE(AccessibilityContractTest, Backends, testing::BackendNames);

TYPED_TEST(AccessibilityContractTest, ReadsTheFocusedFieldsTextAndSelectionInUtf16Units) {
    ASSERT_TRUE(this->backend().showField("first line\nsecond \U0001F600 line", 11, 17));
    Accessibility& accessibility = this->port();
    const auto element = accessibility.focusedElement();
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
    ASSERT_TRUE(element->insertionPointLineNumber().has_value()) << "lines are numbered";
    EXPECT_EQ(element->insertionPointLineNumber(), element->lineForIndex(11));
    EXPECT_LT(element->lineForIndex(0), element->lineForIndex(11)) << "a line break between";

    const auto application = accessibility.frontmostApplication();
    ASSERT_TRUE(application);
    EXPECT_EQ(application->pid, this->backend().fieldPid());
    EXPECT_EQ(application->name, "accessible-text-field");
    const auto inApplication = accessibility.focusedElement(*application);
    ASSERT_TRUE(inApplication);
    EXPECT_EQ(inApplication->selectedTextRange().value, (TextSpan{11, 6}));
    EXPECT_EQ(accessibility.exposeTree(*application), AccessibilityStatus::success);
}

TYPED_TEST(AccessibilityContractTest, OneLineFieldReportsItsCaret) {
    ASSERT_TRUE(this->backend().showField("Hello world", 5, 5));
    const auto element = this->port().focusedElement();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->selectedTextRange().value, (TextSpan{5, 0}));
    EXPECT_EQ(element->stringForRange({5, 32}), " world") << "a range past the end is cut there";
    EXPECT_EQ(element->stringForRange({5, 6}), " world");
}

TYPED_TEST(AccessibilityContractTest, ReadsOfAnElementFailOnceItsApplicationHasQuit) {
    ASSERT_TRUE(this->backend().showField("Hello world", 5, 5));
    const auto element = this->port().focusedElement();
    ASSERT_TRUE(element);
    this->backend().quitField();
    const auto selection = element->selectedTextRange();
    EXPECT_NE(selection.status, AccessibilityStatus::success) << describe(selection.status);
    EXPECT_EQ(selection.value, std::nullopt);
    EXPECT_EQ(element->numberOfCharacters(), std::nullopt);
    EXPECT_EQ(element->stringForRange({0, 5}), std::nullopt);
    EXPECT_EQ(element->value(), std::nullopt);
    EXPECT_EQ(element->role(), std::nullopt);
    EXPECT_EQ(element->insertionPointLineNumber(), std::nullopt);
}

TYPED_TEST(AccessibilityContractTest, NothingReadableWithoutAFocusedApplication) {
    EXPECT_EQ(this->port().focusedElement(), nullptr);
    EXPECT_EQ(this->port().frontmostApplication(), std::nullopt);
}

}  // namespace accessibility_contract
}  // namespace korvane::platform
