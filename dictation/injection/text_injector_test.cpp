#include "dictation/injection/text_injector.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/own_text_focus_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/input/synthetic_keyboard_sim.h"

namespace korvane::dictation {
namespace {

using TextInjectorStep = TextInjector::Step;
using StepKind = TextInjectorStep::Kind;
using platform::PasteboardRepresentation;

class TextInjectorTest : public ::testing::Test {
protected:
    TextInjectorTest() { keyboard.fieldText = "before "; }

    std::vector<PasteboardRepresentation> usersClipboard() const {
        return {{"text/plain", "the user's"},
                {"image/png", std::string("\x89PNG\0\1", 6)},
                {"application/x-custom", "bytes"}};
    }

    ManualScheduler mainQueue;
    platform::PasteboardSim pasteboard;
    platform::SyntheticKeyboardSim keyboard{&pasteboard};
    platform::OwnTextFocusSim ownText;
    TextInjector injector{keyboard, pasteboard, ownText, mainQueue};
};

TEST_F(TextInjectorTest, PlansTypingOrPastingFromTheTextAndTheSettings) {
    struct Case {
        std::string text;
        int deletingBefore;
        bool directInput;
        std::vector<TextInjectorStep> steps;
    };
    const std::vector<Case> cases = {
        {"", 3, true, {}},
        {"word", 0, false, {{StepKind::paste, 0, "word"}}},
        {" word", 0, false, {{StepKind::type, 0, " word"}}},
        {"word\n", 0, false, {{StepKind::type, 0, "word\n"}}},
        {"word", 0, true, {{StepKind::type, 0, "word"}}},
        {"word", 2, false, {{StepKind::deleteBackward, 2, ""}, {StepKind::paste, 0, "word"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextInjector::steps(c.text, c.deletingBefore, c.directInput), c.steps) << c.text;
}

TEST_F(TextInjectorTest, ChunksNeverSplitACharacter) {
    const std::string text45(45, 'x');
    const auto pieces = TextInjector::chunks(text45, 20);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[2], std::string(5, 'x'));
    // A family emoji is several code points and one character.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const auto mixed = TextInjector::chunks(std::string(19, 'a') + family + "b", 20);
    EXPECT_EQ(mixed, (std::vector<std::string>{std::string(19, 'a') + family, "b"}));
}

TEST_F(TextInjectorTest, AnEmptyTextTouchesNothing) {
    pasteboard.write(usersClipboard());
    const auto changes = pasteboard.changeCount();
    ownText.focused = true;
    EXPECT_TRUE(injector.insert("", {3, false, false}).ok());
    EXPECT_EQ(pasteboard.changeCount(), changes);
    EXPECT_EQ(keyboard.presses(), 0);
    EXPECT_TRUE(ownText.text.empty());
}

TEST_F(TextInjectorTest, AnOwnFocusedTextItemTakesTheTextDirectly) {
    ownText.focused = true;
    ownText.text = u"abcdef";
    ownText.selection = {1, 2};  // "bc" selected, the caret after "a"
    ASSERT_TRUE(injector.insert("\u00E9t\u00E9", {3, false, false}).ok());
    // Only the one character before the caret is replaced, with the selection.
    EXPECT_EQ(ownText.text, u"\u00E9t\u00E9def");
    EXPECT_EQ(ownText.selection, (platform::OwnTextSelection{3, 0}));
    EXPECT_EQ(keyboard.presses(), 0);
    EXPECT_EQ(pasteboard.changeCount(), 0);
}

TEST_F(TextInjectorTest, DeletesThenTypesInPiecesOfTwentyCharacters) {
    ASSERT_TRUE(
        injector.insert(" a dictated text of more than twenty characters", {2, true, false}).ok());
    EXPECT_EQ(keyboard.fieldText, "befor a dictated text of more than twenty characters");
    EXPECT_TRUE(keyboard.shortcuts.empty());
    EXPECT_FALSE(keyboard.inSession());
}

TEST_F(TextInjectorTest, APasteRestoresEveryFormatOfTheClipboardAfterADelay) {
    pasteboard.write(usersClipboard());
    ASSERT_TRUE(injector.insert("pasted", {0, false, false}).ok());
    EXPECT_EQ(keyboard.fieldText, "before pasted");
    EXPECT_EQ(pasteboard.text(), "pasted");
    mainQueue.advanceBy(std::chrono::milliseconds(399));
    EXPECT_EQ(pasteboard.text(), "pasted");
    mainQueue.advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(pasteboard.contents(), usersClipboard());
}

TEST_F(TextInjectorTest, AnEmptyClipboardIsEmptyAgainAndASavedTextStays) {
    ASSERT_TRUE(injector.insert("first", {0, false, false}).ok());
    mainQueue.advanceBy(TextInjector::kRestoreDelay);
    EXPECT_TRUE(pasteboard.types().empty());
    ASSERT_TRUE(injector.insert("second", {0, false, true}).ok());
    mainQueue.advanceBy(TextInjector::kRestoreDelay * 2);
    EXPECT_EQ(pasteboard.text(), "second");
}

TEST_F(TextInjectorTest, TwoQuickPastesGiveBackTheUsersClipboardNotThePreviousText) {
    pasteboard.write(usersClipboard());
    ASSERT_TRUE(injector.insert("one", {0, false, false}).ok());
    mainQueue.advanceBy(std::chrono::milliseconds(200));
    ASSERT_TRUE(injector.insert("two", {0, false, false}).ok());
    EXPECT_EQ(keyboard.fieldText, "before onetwo");
    mainQueue.advanceBy(std::chrono::milliseconds(300));
    EXPECT_EQ(pasteboard.text(), "two");
    mainQueue.advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(pasteboard.contents(), usersClipboard());
}

// The program's quit runs while the clipboard is still there; the shared injector goes only after
// the platform, so it must have nothing left to write back by then.
TEST(TextInjectorQuitTest, AQuitPutsTheWaitingClipboardBackAndLeavesNothingForLater) {
    ManualScheduler mainQueue;
    auto pasteboard = std::make_unique<platform::PasteboardSim>();
    platform::SyntheticKeyboardSim keyboard{pasteboard.get()};
    platform::OwnTextFocusSim ownText;
    auto injector = std::make_unique<TextInjector>(keyboard, *pasteboard, ownText, mainQueue);
    pasteboard->write({{"text/plain", "the user's"}});
    ASSERT_TRUE(injector->insert("pasted", {0, false, false}).ok());
    ASSERT_EQ(pasteboard->text(), "pasted");

    injector->finishPendingRestore();
    EXPECT_EQ(pasteboard->text(), "the user's");
    pasteboard->write({{"text/plain", "copied after the quit began"}});
    mainQueue.advanceBy(TextInjector::kRestoreLimit);
    EXPECT_EQ(pasteboard->text(), "copied after the quit began");

    pasteboard.reset();
    injector.reset();  // touches no clipboard: the sanitizer build fails here otherwise
}

// xterm pastes the clipboard on no shortcut: the text is typed, and the user's clipboard is never
// touched, unless the text is to stay on it.
TEST_F(TextInjectorTest, AWindowThatPastesWithNoShortcutGetsTheTextTyped) {
    keyboard.setFocusTakesPaste(false);
    pasteboard.write(usersClipboard());
    const auto changes = pasteboard.changeCount();
    ASSERT_TRUE(injector.insert("pasted", {0, false, false}).ok());
    EXPECT_EQ(keyboard.fieldText, "before pasted");
    EXPECT_TRUE(keyboard.shortcuts.empty()) << "no literal Ctrl+V reaches the window";
    EXPECT_EQ(pasteboard.changeCount(), changes);
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u) << "nothing to restore";

    ASSERT_TRUE(injector.insert("kept", {0, false, true}).ok());
    EXPECT_EQ(keyboard.fieldText, "before pastedkept");
    EXPECT_EQ(pasteboard.text(), "kept");
}

TEST_F(TextInjectorTest, APasteThatCannotBePostedPutsTheUsersClipboardBackAtOnce) {
    pasteboard.write(usersClipboard());
    keyboard.failAfterPresses(0);
    const auto inserted = injector.insert("lost?", {0, false, false});
    ASSERT_FALSE(inserted.ok());
    EXPECT_EQ(inserted.error().code, TextInjector::kPasteFailed);
    EXPECT_EQ(pasteboard.contents(), usersClipboard());
    EXPECT_EQ(keyboard.fieldText, "before ");
}

TEST_F(TextInjectorTest, TypingOrDeletingThatFailsPartWayStopsAndLeavesTheTextOnTheClipboard) {
    struct Case {
        const char* name;
        int deletingBefore;
        std::function<void()> fault;
        std::string field;
    };
    const std::string text = " twenty-five characters!!";
    const std::vector<Case> cases = {
        {"a key press fails while typing", 0, [&] { keyboard.failAfterPresses(22); },
         "before " + text.substr(0, 22)},
        {"the window closes while typing", 0, [&] { keyboard.closeFocusedWindowAfterPresses(21); },
         "before " + text.substr(0, 21)},
        {"a key press fails while deleting", 4, [&] { keyboard.failAfterPresses(2); }, "befor"},
    };
    for (const auto& c : cases) {
        keyboard.fieldText = "before ";
        keyboard.focusNewWindow();
        pasteboard.write(usersClipboard());
        c.fault();
        const auto inserted = injector.insert(text, {c.deletingBefore, true, false});
        ASSERT_FALSE(inserted.ok()) << c.name;
        EXPECT_EQ(inserted.error().code, TextInjector::kLeftOnClipboard) << c.name;
        EXPECT_NE(inserted.error().message.find("clipboard"), std::string::npos) << c.name;
        // Nothing after the failure reached the window.
        EXPECT_EQ(keyboard.fieldText, c.field) << c.name;
        EXPECT_EQ(pasteboard.text(), text) << c.name;
        EXPECT_FALSE(keyboard.inSession()) << c.name;
    }
}

// A clipboard whose owner quits while it is read: it still lists a type it can no longer give.
class VanishingOwnerPasteboard final : public platform::Pasteboard {
public:
    std::int64_t changeCount() const override { return held.changeCount(); }
    std::vector<std::string> types() const override {
        auto types = held.types();
        types.push_back("image/png");
        return types;
    }
    std::optional<std::string> data(std::string_view type) const override {
        return held.data(type);
    }
    std::int64_t write(std::vector<PasteboardRepresentation> contents) override {
        return held.write(std::move(contents));
    }

    platform::PasteboardSim held;
};

TEST_F(TextInjectorTest, AClipboardOwnerThatQuitsMidSnapshotLosesNothingElse) {
    VanishingOwnerPasteboard vanishing;
    vanishing.writeText("kept");
    platform::SyntheticKeyboardSim keys{&vanishing};
    TextInjector withVanishingOwner{keys, vanishing, ownText, mainQueue};
    EXPECT_EQ(TextInjector::snapshotItems(vanishing),
              (std::vector<PasteboardRepresentation>{{"text/plain", "kept"}}));
    ASSERT_TRUE(withVanishingOwner.insert("pasted", {0, false, false}).ok());
    EXPECT_EQ(keys.fieldText, "pasted");
    mainQueue.advanceBy(TextInjector::kRestoreDelay);
    EXPECT_EQ(vanishing.text(), "kept");
}

// A clipboard that tells when another window fetched what this program wrote: the window
// pastes only when the test lets it.
class FetchCountingPasteboard final : public platform::Pasteboard {
public:
    std::int64_t changeCount() const override { return held.changeCount(); }
    std::vector<std::string> types() const override { return held.types(); }
    std::optional<std::string> data(std::string_view type) const override {
        return held.data(type);
    }
    std::int64_t write(std::vector<PasteboardRepresentation> contents) override {
        fetches = 0;
        return held.write(std::move(contents));
    }
    std::optional<std::int64_t> fetchesOfOwnContent() const override { return fetches; }

    // The window handles Ctrl+V now.
    std::string pasteInWindow() {
        ++fetches;
        return held.text().value_or("");
    }

    platform::PasteboardSim held;
    std::int64_t fetches = 0;
};

TEST_F(TextInjectorTest, TheUsersClipboardWaitsForALateWindowToFetchThePastedText) {
    FetchCountingPasteboard clipboard;
    platform::SyntheticKeyboardSim keys;  // posts Ctrl+V; the window reads it later
    TextInjector late{keys, clipboard, ownText, mainQueue};

    clipboard.write(usersClipboard());
    ASSERT_TRUE(late.insert("pasted", {0, false, false}).ok());
    mainQueue.advanceBy(std::chrono::seconds(2));
    EXPECT_EQ(clipboard.pasteInWindow(), "pasted") << "still the pasted text for a slow window";
    mainQueue.advanceBy(TextInjector::kRestoreRecheck);
    EXPECT_EQ(clipboard.contents(), usersClipboard()) << "back once the window fetched it";

    // A window that never fetches it: the user's content comes back at the limit all the same.
    ASSERT_TRUE(late.insert("never fetched", {0, false, false}).ok());
    mainQueue.advanceBy(TextInjector::kRestoreLimit - TextInjector::kRestoreRecheck);
    EXPECT_EQ(clipboard.text(), "never fetched");
    mainQueue.advanceBy(TextInjector::kRestoreRecheck);
    EXPECT_EQ(clipboard.contents(), usersClipboard());
}

}  // namespace
}  // namespace korvane::dictation
