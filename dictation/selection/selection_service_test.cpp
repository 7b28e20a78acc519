#include "dictation/selection/selection_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/accessibility_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/input/synthetic_keyboard_sim.h"

namespace korvane::dictation {
namespace {

using ReadKind = SelectionRead::Kind;

class SelectionServiceTest : public ::testing::Test {
protected:
    SelectionServiceTest() { pasteboard.write({{"text/plain", "the user's"}, {"image/png", "PNG"}}); }

    std::optional<SelectionRead> read() {
        std::optional<SelectionRead> result;
        service.readSelection([&](SelectionRead read) { result = std::move(read); });
        return result;
    }
    void focusField(std::string text, platform::TextSpan selection) {
        auto field = std::make_shared<platform::SimTextField>();
        field->text = std::move(text);
        field->selection = selection;
        accessibility.systemFocus = field;
    }

    ManualScheduler mainQueue;
    platform::AccessibilitySim accessibility;
    platform::PasteboardSim pasteboard;
    platform::SyntheticKeyboardSim keyboard{&pasteboard};
    SelectionService service{accessibility, keyboard, pasteboard, mainQueue};
};

TEST_F(SelectionServiceTest, TheAccessibleSelectionIsTakenAsItIsAndBlankIsNothing) {
    focusField("say  a word  now", {3, 9});
    EXPECT_EQ(read(), (SelectionRead{ReadKind::text, "  a word "}));
    focusField("a \n b", {1, 3});
    EXPECT_EQ(read(), (SelectionRead{ReadKind::nothing, ""}));
    EXPECT_TRUE(keyboard.shortcuts.empty());
}

TEST_F(SelectionServiceTest, WithoutAccessibilityTheCopyIsReadAndTheClipboardPutBack) {
    keyboard.selectedText = "copied words";
    keyboard.fieldText = "copied words";
    const auto before = pasteboard.contents();
    std::optional<SelectionRead> result;
    service.readSelection([&](SelectionRead read) { result = std::move(read); });
    mainQueue.advanceBy(SelectionService::kPollInterval);
    EXPECT_FALSE(result);
    EXPECT_EQ(pasteboard.text(), "copied words");
    mainQueue.advanceBy(SelectionService::kRestoreDelay);
    EXPECT_EQ(result, (SelectionRead{ReadKind::text, "copied words"}));
    EXPECT_EQ(pasteboard.contents(), before);
    EXPECT_EQ(keyboard.shortcuts, std::vector{platform::SyntheticShortcut::copy});
}

TEST_F(SelectionServiceTest, AnApplicationThatCopiesNothingGivesNothingAfterTwentyPolls) {
    std::optional<SelectionRead> result;
    service.readSelection([&](SelectionRead read) { result = std::move(read); });
    mainQueue.advanceBy(SelectionService::kPollInterval * (SelectionService::kMaxPolls - 1));
    EXPECT_FALSE(result);
    mainQueue.advanceBy(SelectionService::kPollInterval);
    EXPECT_EQ(result, (SelectionRead{ReadKind::nothing, ""}));
    EXPECT_EQ(pasteboard.text(), "the user's");
}

}  // namespace
}  // namespace korvane::dictation
