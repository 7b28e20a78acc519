// The keyboard block on a private X server, typed on by a master keyboard of the test's own and by
// the core keyboard: while it holds the keyboard no key reaches the focused window, each real
// press other than Escape and the modifiers is reported once, Escape's press and release are
// reported; once removed, keys reach the window again. Beside another client's grab of the
// keyboard it cannot hold it, and says so.

#include "platform/linux/input/keyboard_block_x11.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <vector>

#include "platform/testing/event_wait.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/x11/x11_test_input.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

using testing::PrivateDisplay;
using testing::X11TestInput;
using testing::X11TestWindow;

void ensureBlockTestApplication() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

// Typed on by the test's own master keyboard (false) or the core one (true).
class KeyboardBlockX11Test : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
        ensureBlockTestApplication();
        user = std::make_unique<X11TestInput>(xserver.name(), GetParam()
                                                                  ? X11TestInput::Source::program
                                                                  : X11TestInput::Source::user);
        ASSERT_TRUE(user->display());
        window = std::make_unique<X11TestWindow>(xserver.name(), *user);
        block = std::make_unique<KeyboardBlockX11>(xserver.name());
    }

    template <class Condition>
    bool waitFor(Condition condition) {
        return testing::processEventsUntil(condition);
    }
    // Types a marker key and waits for its report: the server delivers keys in order, so a
    // report that the keys before it made (or made twice) has come by then.
    void settle() {
        const std::size_t before = reports.size();
        user->tap(XK_z);
        EXPECT_TRUE(waitFor([&] { return reports.size() > before; })) << "the marker went unheard";
    }
    bool windowSaw(KeySym keysym) {
        const auto& keys = window->keys();
        return std::any_of(keys.begin(), keys.end(),
                           [&](const X11TestWindow::Key& key) { return key.keysym == keysym; });
    }
    bool install() {
        return block->install([this](KeyboardBlockEvent event) { reports.push_back(event); });
    }

    PrivateDisplay xserver;
    std::unique_ptr<X11TestInput> user;
    std::unique_ptr<X11TestWindow> window;
    std::unique_ptr<KeyboardBlockX11> block;
    std::vector<KeyboardBlockEvent> reports;
};

TEST_P(KeyboardBlockX11Test, HeldKeysReachNoWindowAndEachPressIsReportedOnce) {
    ASSERT_TRUE(install());
    user->tap(XK_a);
    user->press(XK_Shift_L);
    user->tap(XK_b);
    user->release(XK_Shift_L);
    user->tap(XK_Escape);
    ASSERT_TRUE(waitFor([&] { return reports.size() >= 4; }));
    settle();
    EXPECT_EQ(reports, (std::vector<KeyboardBlockEvent>{
                           KeyboardBlockEvent::keyPressed, KeyboardBlockEvent::keyPressed,
                           KeyboardBlockEvent::escapeDown, KeyboardBlockEvent::escapeUp,
                           KeyboardBlockEvent::keyPressed}))
        << "a press each for a and b, none for Shift, Escape down and up, then the marker";
    EXPECT_TRUE(window->keys().empty()) << "the focused window got keys under the block";

    block->remove();
    user->tap(XK_c);
    ASSERT_TRUE(waitFor([&] { return windowSaw(XK_c); })) << "keys reach the window again";
    EXPECT_FALSE(windowSaw(XK_a) || windowSaw(XK_b) || windowSaw(XK_Escape));
    EXPECT_EQ(reports.size(), 5u) << "nothing is reported once removed";
}

TEST_P(KeyboardBlockX11Test, AKeyDownBeforeTheBlockEndsWithoutAReport) {
    user->press(XK_Escape);
    ASSERT_TRUE(waitFor([&] { return windowSaw(XK_Escape); }));
    ASSERT_TRUE(install());
    user->release(XK_Escape);
    user->tap(XK_x);
    ASSERT_TRUE(waitFor([&] { return !reports.empty(); }));
    settle();
    EXPECT_EQ(reports, (std::vector<KeyboardBlockEvent>{KeyboardBlockEvent::keyPressed,
                                                        KeyboardBlockEvent::keyPressed}))
        << "Escape's release under the block has no press there: x, then the marker";
}

TEST_P(KeyboardBlockX11Test, AKeyboardAnotherClientHoldsCannotBeBlocked) {
    Display* other = XOpenDisplay(xserver.name().c_str());
    ASSERT_TRUE(other);
    // The core keyboard, as a menu or a screen locker holds it.
    ASSERT_EQ(XGrabKeyboard(other, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync,
                            CurrentTime),
              GrabSuccess);
    XSync(other, False);
    EXPECT_FALSE(install());
    XUngrabKeyboard(other, CurrentTime);
    XSync(other, False);
    ASSERT_TRUE(install()) << "once the other client lets go";
    block->remove();
    XCloseDisplay(other);
}

INSTANTIATE_TEST_SUITE_P(Keyboards, KeyboardBlockX11Test, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Core" : "OwnMaster"; });

}  // namespace
}  // namespace korvane::platform
