// The synthetic keyboard's contract, over the sim and over XTest on a private X server, typing
// into another application's text field.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/key_event_tap.h"
#include "platform/input/synthetic_keyboard.h"
#include "platform/linux/input/key_event_tap_x11.h"
#include "platform/linux/input/pasteboard_qt.h"
#include "platform/linux/input/synthetic_keyboard_xtest.h"
#include "platform/linux/x11/x11_input_connection.h"
#include "platform/sim/input/key_event_tap_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/input/synthetic_keyboard_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/text_window_process.h"
#include "platform/testing/x11/x11_test_input.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace synthetic_keyboard_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    SyntheticKeyboard& port() { return keyboard; }
    Pasteboard& clipboard() { return pasteboard; }
    KeyEventTap& tap() { return keyTap; }
    bool openField(const std::string& text, bool selected) {
        keyboard.fieldText = text;
        keyboard.selectedText = selected ? text : "";
        return true;
    }
    template <class Condition>
    bool eventually(Condition condition) {
        return condition();
    }
    std::string fieldText() { return keyboard.fieldText; }
    void closeField() { keyboard.closeFocusedWindow(); }
    void holdShift(bool down) { keyboard.heldModifiers = down; }

    PasteboardSim pasteboard;
    KeyEventTapSim keyTap;
    SyntheticKeyboardSim keyboard{&pasteboard, &keyTap};
};

struct XTestBackend {
    static constexpr const char* kName = "XTest";
    XTestBackend() : problem_(testing::guiApplicationOnPrivateDisplay()) {
        if (!problem_.empty())
            return;
        const std::string display = std::getenv("DISPLAY");
        pasteboard = std::make_unique<PasteboardQt>();
        connection = X11InputConnection::open(display);
        keyTap = std::make_unique<KeyEventTapX11>(connection.get());
        keyboard = std::make_unique<SyntheticKeyboardXTest>(display);
    }
    std::string problem() const { return problem_; }
    SyntheticKeyboard& port() { return *keyboard; }
    Pasteboard& clipboard() { return *pasteboard; }
    KeyEventTap& tap() { return *keyTap; }
    bool openField(const std::string& text, bool selected) {
        window = std::make_unique<testing::TextWindowProcess>(text, selected);
        return window->ready();
    }
    template <class Condition>
    bool eventually(Condition condition) {
        return testing::processEventsUntil(condition);
    }
    std::string fieldText() { return window->text(); }
    // The desktop's own keyboard, as a user holds its Shift key.
    void holdShift(bool down) {
        if (!user)
            user = std::make_unique<testing::X11TestInput>(std::getenv("DISPLAY"),
                                                           testing::X11TestInput::Source::program);
        if (down)
            user->press(XK_Shift_L);
        else
            user->release(XK_Shift_L);
    }
    // Ends the window's application and waits until the server has taken its focus away.
    void closeField() {
        window->close();
        testing::processEventsUntil([&] { return !keyboard->deleteBackward(0).ok(); });
    }

    std::string problem_;
    std::unique_ptr<PasteboardQt> pasteboard;
    std::unique_ptr<X11InputConnection> connection;
    std::unique_ptr<KeyEventTapX11> keyTap;
    std::unique_ptr<SyntheticKeyboardXTest> keyboard;
    std::unique_ptr<testing::TextWindowProcess> window;
    std::unique_ptr<testing::X11TestInput> user;
};

template <class Backend>
using SyntheticKeyboardContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, XTestBackend>;
TYPED_TEST_SUITE(SyntheticKeyboardContractTest, Backends, testing::BackendNames);

TYPED_TEST(SyntheticKeyboardContractTest, TypesEveryCharacterExactly) {
    auto& backend = this->backend();
    ASSERT_TRUE(backend.openField("", false));
    SyntheticKeyboard& keyboard = this->port();
    ASSERT_TRUE(keyboard.canPost());
    ASSERT_TRUE(keyboard.begin().ok());
    const std::vector<std::string> pieces = {
        "Plain words, UPPER case & (symbols)! ",
        "Grüße, ça va? ñ ",
        // A family (several code points joined), a thumb with a skin tone, a flag.
        "\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F44D\U0001F3FD \U0001F1E9\U0001F1EA ",
        // Right-to-left: Hebrew and Arabic.
        "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 ",
        "two\nlines",
    };
    std::string expected;
    for (const auto& piece : pieces) {
        ASSERT_TRUE(keyboard.type(piece).ok()) << piece;
        expected += piece;
        EXPECT_TRUE(backend.eventually([&] { return backend.fieldText() == expected; }))
            << "expected \"" << expected << "\", got \"" << backend.fieldText() << "\"";
    }
    keyboard.end();
}

TYPED_TEST(SyntheticKeyboardContractTest, TypingAndDeletingReplaceTheSelection) {
    auto& backend = this->backend();
    ASSERT_TRUE(backend.openField("picked", true));
    SyntheticKeyboard& keyboard = this->port();
    ASSERT_TRUE(keyboard.begin().ok());
    ASSERT_TRUE(keyboard.type("xyz").ok());
    EXPECT_TRUE(backend.eventually([&] { return backend.fieldText() == "xyz"; }));
    ASSERT_TRUE(keyboard.deleteBackward(2).ok());
    EXPECT_TRUE(backend.eventually([&] { return backend.fieldText() == "x"; }));
    ASSERT_TRUE(keyboard.deleteBackward(0).ok());
    keyboard.end();
}

TYPED_TEST(SyntheticKeyboardContractTest, CopyAndPasteShortcutsGoThroughTheClipboard) {
    auto& backend = this->backend();
    ASSERT_TRUE(backend.openField("picked", true));
    SyntheticKeyboard& keyboard = this->port();
    Pasteboard& clipboard = backend.clipboard();
    EXPECT_FALSE(keyboard.focusTakesPaste()) << "outside a session";
    ASSERT_TRUE(keyboard.begin().ok());
    EXPECT_TRUE(keyboard.focusTakesPaste()) << "an ordinary text field pastes on a shortcut";
    ASSERT_TRUE(keyboard.press(SyntheticShortcut::copy).ok());
    EXPECT_TRUE(backend.eventually([&] { return clipboard.text() == "picked"; }));
    clipboard.writeText("pasted \u2713 \u05E9\u05DC\u05D5\u05DD");
    ASSERT_TRUE(keyboard.press(SyntheticShortcut::paste).ok());
    EXPECT_TRUE(backend.eventually(
        [&] { return backend.fieldText() == "pasted \u2713 \u05E9\u05DC\u05D5\u05DD"; }))
        << backend.fieldText();
    keyboard.end();
}

TYPED_TEST(SyntheticKeyboardContractTest, AFocusedWindowThatClosesFailsEveryLaterCall) {
    auto& backend = this->backend();
    ASSERT_TRUE(backend.openField("", false));
    SyntheticKeyboard& keyboard = this->port();
    ASSERT_TRUE(keyboard.begin().ok());
    ASSERT_TRUE(keyboard.type("ab").ok());
    EXPECT_TRUE(backend.eventually([&] { return backend.fieldText() == "ab"; }));
    backend.closeField();
    const auto typed = keyboard.type("cd");
    ASSERT_FALSE(typed.ok());
    EXPECT_EQ(typed.error().code, SyntheticKeyboard::kFocusLost);
    EXPECT_FALSE(typed.error().message.empty());
    EXPECT_EQ(keyboard.deleteBackward(1).error().code, SyntheticKeyboard::kFocusLost);
    EXPECT_EQ(keyboard.press(SyntheticShortcut::paste).error().code,
              SyntheticKeyboard::kFocusLost);
    keyboard.end();
}

TYPED_TEST(SyntheticKeyboardContractTest, ItsKeysReachTheKeyTapAsTheProgramsOwn) {
    auto& backend = this->backend();
    std::vector<KeyEvent> seen;
    ASSERT_TRUE(backend.tap().install([&](const KeyEvent& event) {
        if (event.type == KeyEventType::keyDown)
            seen.push_back(event);
        return false;
    }));
    ASSERT_TRUE(backend.openField("", false));
    SyntheticKeyboard& keyboard = this->port();
    ASSERT_TRUE(keyboard.begin().ok());
    ASSERT_TRUE(keyboard.type("a\u00E9").ok());
    ASSERT_TRUE(keyboard.deleteBackward(1).ok());
    EXPECT_TRUE(backend.eventually([&] { return backend.fieldText() == "a"; }))
        << "got \"" << backend.fieldText() << "\"";
    EXPECT_TRUE(backend.eventually([&] { return seen.size() >= 2; }));
    for (const auto& event : seen)
        EXPECT_EQ(event.userData, kSyntheticEventTag) << "key " << event.keyCode;
    keyboard.end();
    backend.tap().remove();
}

TYPED_TEST(SyntheticKeyboardContractTest, TellsWhetherTheUserHoldsAModifier) {
    auto& backend = this->backend();
    SyntheticKeyboard& keyboard = this->port();
    EXPECT_FALSE(keyboard.modifiersHeld());
    backend.holdShift(true);
    EXPECT_TRUE(backend.eventually([&] { return keyboard.modifiersHeld(); }));
    backend.holdShift(false);
    EXPECT_TRUE(backend.eventually([&] { return !keyboard.modifiersHeld(); }));
}

}  // namespace synthetic_keyboard_contract
}  // namespace korvane::platform
