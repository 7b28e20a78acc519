#include "dictation/injection/injected_text_insertion.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "dictation/injection/text_injector.h"
#include "platform/sim/input/own_text_focus_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/input/synthetic_keyboard_sim.h"

namespace korvane::dictation {
namespace {

class InjectedTextInsertionTest : public ::testing::Test {
protected:
    InjectedTextInsertionTest() { keyboard.fieldText = "Other app: "; }

    ManualScheduler mainQueue;
    platform::PasteboardSim pasteboard;
    platform::SyntheticKeyboardSim keyboard{&pasteboard};
    platform::OwnTextFocusSim ownText;
    TextInjector injector{keyboard, pasteboard, ownText, mainQueue};
    InjectedTextInsertion insertion{injector, ownText};
};

TEST_F(InjectedTextInsertionTest, AnOwnFocusedItemGivesItsCaretContextAndTakesTheTextDirectly) {
    ownText.focused = true;
    ownText.text = u"Caf\u00E9 au lait, merci";
    ownText.selection = {4, 8};  // " au lait" selected after "Café"
    const auto context = insertion.ownFieldCaretContext();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->before, "Caf\u00E9");
    EXPECT_EQ(context->after, ", merci");
    EXPECT_FALSE(context->language);

    // One character before the caret is replaced along with the selection; no key is posted.
    ASSERT_TRUE(insertion.insert("e cr\u00E8me", 1, true, true).ok());
    EXPECT_EQ(ownText.text, u"Cafe cr\u00E8me, merci");
    EXPECT_EQ(keyboard.presses(), 0);
    EXPECT_EQ(pasteboard.changeCount(), 0);
}

TEST_F(InjectedTextInsertionTest, WithoutAnOwnItemTheKeysGoToTheFocusedWindowAsTheFlagsSay) {
    struct Case {
        const char* name;
        std::string text;
        int deleteBefore;
        bool directInput;
        bool keepOnClipboard;
        std::string field;
        // The clipboard's text once the restore delay has passed.
        std::string clipboardAfter;
    };
    const std::vector<Case> cases = {
        {"typed key by key", "dictated", 2, true, false, "Other appdictated", "user's"},
        {"pasted, the user's clipboard put back", "dictated", 0, false, false,
         "Other app: dictated", "user's"},
        {"pasted and kept on the clipboard", "dictated", 0, false, true, "Other app: dictated",
         "dictated"},
    };
    for (const auto& c : cases) {
        keyboard.fieldText = "Other app: ";
        pasteboard.writeText("user's");
        EXPECT_FALSE(insertion.ownFieldCaretContext()) << c.name;
        ASSERT_TRUE(insertion.insert(c.text, c.deleteBefore, c.directInput, c.keepOnClipboard))
            << c.name;
        mainQueue.advanceBy(TextInjector::kRestoreDelay);
        EXPECT_EQ(keyboard.fieldText, c.field) << c.name;
        EXPECT_EQ(pasteboard.text(), c.clipboardAfter) << c.name;
    }
}

TEST_F(InjectedTextInsertionTest, ATextThatDidNotArriveWholeIsAnErrorAndWaitsOnTheClipboard) {
    keyboard.failAfterPresses(3);
    const auto inserted = insertion.insert("typed in part", 0, true, false);
    ASSERT_FALSE(inserted.ok());
    EXPECT_EQ(inserted.error().code, TextInjector::kLeftOnClipboard);
    EXPECT_EQ(pasteboard.text(), "typed in part");
}

}  // namespace
}  // namespace korvane::dictation
