// The island tools' keyboard capture on a private X server: a consumed key never reaches the
// focused window (neither down nor up), a declined one does, characters follow the layout with
// and without Shift, a release lets keys through again, also to another tool's keyboard taken at
// once; and where another client holds a key grab, the whole keyboard is taken and a declined
// key is sent on to the window.

#include "platform/linux/input/calculator_keyboard_x11.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>

#include "platform/testing/event_wait.h"
#include "platform/testing/x11/keyboard_layout.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/x11/x11_test_input.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

using testing::PrivateDisplay;
using testing::X11TestInput;
using testing::X11TestWindow;

void ensureKeyboardTestApplication() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

class CalculatorKeyboardX11Test : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
        ensureKeyboardTestApplication();
        // Beside another client's grab the whole core keyboard is taken, which is the one a
        // desktop's user types on: the keys come through it here too.
        user = std::make_unique<X11TestInput>(xserver.name(), GetParam()
                                                                  ? X11TestInput::Source::program
                                                                  : X11TestInput::Source::user);
        ASSERT_TRUE(user->display());
        window = std::make_unique<X11TestWindow>(xserver.name(), *user);
        if (GetParam()) {
            // Another client holds one key grab, as a window manager does.
            other = XOpenDisplay(xserver.name().c_str());
            ASSERT_TRUE(other);
            XGrabKey(other, XKeysymToKeycode(other, XK_F12), Mod1Mask, DefaultRootWindow(other),
                     False, GrabModeAsync, GrabModeAsync);
            XSync(other, False);
        }
        keyboard = std::make_unique<CalculatorKeyboardX11>(xserver.name());
    }
    void TearDown() override {
        keyboard.reset();
        if (other)
            XCloseDisplay(other);
    }

    template <class Condition>
    bool waitFor(Condition condition) {
        return testing::processEventsUntil(condition);
    }
    bool windowSaw(KeySym keysym, bool down) {
        const auto& keys = window->keys();
        return std::find(keys.begin(), keys.end(), X11TestWindow::Key{keysym, down}) != keys.end();
    }
    // The window and the capture settle: a marker key the handler declines reaches the window.
    bool settledWith(KeySym marker) {
        user->tap(marker);
        return waitFor([&] { return windowSaw(marker, false); });
    }

    PrivateDisplay xserver;
    std::unique_ptr<X11TestInput> user;
    std::unique_ptr<X11TestWindow> window;
    Display* other = nullptr;
    std::unique_ptr<CalculatorKeyboardX11> keyboard;
    std::vector<CalculatorKeyPress> seen;
};

TEST_P(CalculatorKeyboardX11Test, ConsumedKeysStayAndDeclinedKeysReachTheFocusedWindow) {
    ASSERT_TRUE(keyboard->take([this](const CalculatorKeyPress& press) {
        seen.push_back(press);
        // Digits and Shift+8 are the tool's; anything else goes on (and ends the capture, as
        // the calculator does).
        const bool mine = !press.characters.empty() &&
                          (std::isdigit(static_cast<unsigned char>(press.characters[0])) ||
                           press.characters == "*");
        if (!mine)
            keyboard->release();
        return mine;
    }));
    user->tap(XK_7);
    user->press(XK_Shift_L);
    user->tap(XK_8);
    user->release(XK_Shift_L);
    ASSERT_TRUE(waitFor([&] { return seen.size() >= 2; }));
    EXPECT_EQ(seen[0].characters, "7");
    EXPECT_EQ(seen[0].keyCode, 26) << "the 7 key's place";
    EXPECT_FALSE(seen[0].shift);
    const auto star = std::find_if(seen.begin(), seen.end(),
                                   [](const CalculatorKeyPress& p) { return p.characters == "*"; });
    ASSERT_NE(star, seen.end());
    EXPECT_TRUE(star->shift);
    EXPECT_EQ(star->charactersIgnoringModifiers, "8");

    // The declined key reaches the window, and from then on the capture is gone.
    ASSERT_TRUE(settledWith(XK_q));
    EXPECT_TRUE(windowSaw(XK_q, true));
    EXPECT_FALSE(windowSaw(XK_7, true) || windowSaw(XK_7, false)) << "consumed, down and up";
    EXPECT_FALSE(windowSaw(XK_8, true) || windowSaw(XK_8, false));
    user->tap(XK_5);
    ASSERT_TRUE(waitFor([&] { return windowSaw(XK_5, false); }));
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(),
                             [](const CalculatorKeyPress& p) { return p.characters == "5"; }));
}

// A key the tool declines only after the user has let it go (a slow answer, a quick tap) goes on
// to the window whole, down and up: sent on as a press alone, with its release already taken by
// the whole keyboard's grab, it stayed down and typed itself over and over ("vvvv..." after a
// Ctrl+V on the Emoji search).
TEST_P(CalculatorKeyboardX11Test, AKeyDeclinedAfterItWentUpReachesTheWindowDownAndUp) {
    ASSERT_TRUE(keyboard->take([this](const CalculatorKeyPress&) {
        user->release(XK_w);
        keyboard->release();
        return false;
    }));
    user->press(XK_w);
    ASSERT_TRUE(waitFor([&] { return windowSaw(XK_w, true); }));
    ASSERT_TRUE(settledWith(XK_q));
    EXPECT_TRUE(windowSaw(XK_w, false)) << "the declined key stayed down";
    const auto& keys = window->keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), X11TestWindow::Key{XK_w, true}), 1)
        << "the declined key repeated";
}

// A page change hands the keys from one tool to the next: the second tool's keyboard is taken
// while the first one's, just given back, still holds its grab.
TEST_P(CalculatorKeyboardX11Test, AKeyboardGivenBackMakesWayForAnotherToolAtOnce) {
    CalculatorKeyboardX11 next(xserver.name());
    ASSERT_TRUE(keyboard->take([](const CalculatorKeyPress&) { return true; }));
    keyboard->release();
    std::vector<std::string> nextSaw;
    ASSERT_TRUE(next.take([&](const CalculatorKeyPress& press) {
        nextSaw.push_back(press.characters);
        return true;
    }));
    user->tap(XK_7);
    ASSERT_TRUE(waitFor([&] { return !nextSaw.empty(); }));
    EXPECT_EQ(nextSaw.front(), "7");
    next.release();
    ASSERT_TRUE(settledWith(XK_q));
    EXPECT_FALSE(windowSaw(XK_7, true)) << "the next tool's key";
}

TEST_P(CalculatorKeyboardX11Test, ModifiersFollowTheProgramsMapping) {
    ASSERT_TRUE(keyboard->take([this](const CalculatorKeyPress& press) {
        seen.push_back(press);
        return true;
    }));
    user->press(XK_Control_L);
    user->tap(XK_c);
    user->release(XK_Control_L);
    user->press(XK_Alt_L);
    user->tap(XK_minus);
    user->release(XK_Alt_L);
    user->tap(XK_Return);
    ASSERT_TRUE(waitFor([&] { return seen.size() >= 3; }));
    EXPECT_TRUE(seen[0].command);
    EXPECT_EQ(seen[0].charactersIgnoringModifiers, "c");
    EXPECT_TRUE(seen[1].option);
    EXPECT_EQ(seen[1].keyCode, 27);
    EXPECT_EQ(seen[2].keyCode, 36);
    EXPECT_EQ(seen[2].characters, "") << "Return gives no character";
    keyboard->release();
    ASSERT_TRUE(settledWith(XK_z));
    EXPECT_FALSE(windowSaw(XK_c, true));
}

// On a layout chosen after the keyboard was made whose first group is not Latin, Ctrl+V is the V
// key, as the program's shortcuts read it: it read as Ctrl+м on a Russian group, which the
// Calculator gave on to the front program.
TEST_P(CalculatorKeyboardX11Test, ACommandKeyReadsByItsLatinLetterOnAnotherLayout) {
    testing::KeyboardLayoutRestored restored(xserver.name());
    ASSERT_TRUE(testing::setKeyboardLayout(xserver.name(), "ru,us"));
    ASSERT_TRUE(keyboard->take([this](const CalculatorKeyPress& press) {
        seen.push_back(press);
        return true;
    }));
    user->press(XK_Control_L);
    user->tap(XK_v);
    user->release(XK_Control_L);
    ASSERT_TRUE(waitFor([&] { return !seen.empty(); }));
    EXPECT_TRUE(seen[0].command);
    EXPECT_EQ(seen[0].charactersIgnoringModifiers, "v");
    keyboard->release();
}

INSTANTIATE_TEST_SUITE_P(Grabs, CalculatorKeyboardX11Test, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? std::string("BesideAnotherClientsKeyGrab")
                                               : std::string("AloneOnTheServer");
                         });

}  // namespace
}  // namespace korvane::platform
