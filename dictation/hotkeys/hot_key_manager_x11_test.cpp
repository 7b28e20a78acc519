// The hot-key manager over the real X11 tap: keys typed through XTest on a private X server
// fire the bindings, combinations are kept from the focused window, and clicks count as foreign
// input. Hold and double-tap times run on virtual time.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "platform/linux/input/key_event_tap_x11.h"
#include "platform/testing/event_wait.h"
#include "platform/testing/x11/openbox_window_manager.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/x11/x11_test_input.h"
#include "settings/shortcuts/default_shortcuts.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>

namespace korvane {
namespace {

using platform::testing::X11TestInput;
using platform::testing::X11TestWindow;

class HotKeyManagerX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "dictation_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
        connection = platform::X11InputConnection::open(xserver.name());
        ASSERT_TRUE(connection);
        tap = std::make_unique<platform::KeyEventTapX11>(connection.get());
        manager = std::make_unique<HotKeyManager>(*tap, scheduler);
        // The assistant's shortcut as the program routes it.
        manager->addRoutedBinding("assistant", [this] { fired.push_back("assistant"); })
            .update(DefaultShortcuts::assistant());
        for (auto [action, name] : std::vector<std::pair<HotKeyManager::Action*, std::string>>{
                 {&manager->onToggle, "toggle"},
                 {&manager->onEditSelectionHoldBegin, "editBegin"},
                 {&manager->onEditSelectionHoldEnd, "editEnd"},
                 {&manager->onForeignInput, "foreign"}}) {
            *action = [this, name = name] { fired.push_back(name); };
        }
        ASSERT_TRUE(manager->installEventTap());
        user = std::make_unique<X11TestInput>(xserver.name(), X11TestInput::Source::user);
        window = std::make_unique<X11TestWindow>(xserver.name(), *user);
    }

    // Runs the event loop until `name` has fired `times` times (at most five seconds).
    bool firedSoon(const std::string& name, std::size_t times = 1) {
        QDeadlineTimer deadline(5000);
        const auto count = [&] { return std::count(fired.begin(), fired.end(), name); };
        while (count() < static_cast<long>(times) && !deadline.hasExpired())
            platform::testing::processEventsOrWait();
        return count() == static_cast<long>(times);
    }

    platform::testing::PrivateDisplay xserver;
    ManualScheduler scheduler;
    std::unique_ptr<platform::X11InputConnection> connection;
    std::unique_ptr<platform::KeyEventTapX11> tap;
    std::unique_ptr<HotKeyManager> manager;
    std::unique_ptr<X11TestInput> user;
    std::unique_ptr<X11TestWindow> window;
    std::vector<std::string> fired;
};

TEST_F(HotKeyManagerX11Test, DoubleTapOfCtrlAndTheAssistantCombination) {
    // Dictation starts as a double tap of Command (Ctrl) on either side.
    user->tap(XK_Control_R);
    user->tap(XK_Control_R);
    ASSERT_TRUE(firedSoon("toggle"));

    // Command-Option-H: Ctrl+Alt+H.
    user->press(XK_Control_L);
    user->press(XK_Alt_L);
    user->tap(XK_h);
    user->release(XK_Alt_L);
    user->release(XK_Control_L);
    user->tap(XK_z);
    ASSERT_TRUE(firedSoon("assistant"));
    ASSERT_TRUE(firedSoon("foreign")) << "Z is foreign input";
    const auto& keys = window->keys();
    EXPECT_TRUE(std::none_of(keys.begin(), keys.end(),
                             [](const X11TestWindow::Key& key) { return key.keysym == XK_h; }));
}

TEST_F(HotKeyManagerX11Test, HoldOfRightShiftBeginsAfterTheGraceTime) {
    manager->editSelectionEnabled = manager->editSelectionModelReady = true;
    manager->syncEditSelectionBinding();  // hold of right Shift
    user->press(XK_Shift_R);
    // The press must have reached the binding before virtual time moves.
    QDeadlineTimer deadline(5000);
    while (scheduler.pendingTimerCount() == 0 && !deadline.hasExpired())
        platform::testing::processEventsOrWait();
    scheduler.advanceBy(seconds(0.4));
    EXPECT_EQ(fired, std::vector<std::string>{"editBegin"});
    user->release(XK_Shift_R);
    ASSERT_TRUE(firedSoon("editEnd"));
}

TEST_F(HotKeyManagerX11Test, ClicksAreForeignButTheProgramsOwnTypingIsNot) {
    X11TestInput program(xserver.name(), X11TestInput::Source::program);
    program.tap(XK_a);
    user->click(Button1);
    ASSERT_TRUE(firedSoon("foreign"));
    EXPECT_EQ(fired, std::vector<std::string>{"foreign"}) << "one for the click, none for A";
}

// A window manager commonly binds Escape with a modifier (openbox: Alt+Escape), and another
// application may hold Escape itself: a recording still ends on Escape. Where only a combination
// is held, the key alone is the program's and never reaches the focused window.
TEST_F(HotKeyManagerX11Test, EscapeEndsARecordingWhileAnotherClientHoldsAGrabOnIt) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<void>()> holdEscape;
        bool keptFromTheWindow;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"openbox manages the screen (it holds Alt+Escape)",
         [&]() -> std::shared_ptr<void> {
             auto openbox =
                 std::make_shared<platform::testing::OpenboxWindowManager>(xserver.name());
             EXPECT_TRUE(openbox->ready());
             return openbox;
         },
         true,
         {"Event tap installed"}},
        {"another client holds Escape itself",
         [&]() -> std::shared_ptr<void> {
             auto other =
                 std::make_shared<X11TestInput>(xserver.name(), X11TestInput::Source::program);
             Display* display = other->display();
             XGrabKey(display, XKeysymToKeycode(display, XK_Escape), 0, DefaultRootWindow(display),
                      False, GrabModeAsync, GrabModeAsync);
             XSync(display, False);
             return other;
         },
         false,
         {"Event tap installed",
          "Escape can't be kept from other applications (held by another application); it "
          "still ends a recording."}},
    };
    const auto windowSaw = [&](KeySym keysym) {
        const auto& keys = window->keys();
        return std::any_of(keys.begin(), keys.end(),
                           [&](const X11TestWindow::Key& key) { return key.keysym == keysym; });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        const auto holder = c.holdEscape();
        manager->removeEventTap();
        window = std::make_unique<X11TestWindow>(xserver.name(), *user);
        testing::LogCapture log("HotKey");
        manager->shouldConsumeEscape = [] { return true; };
        manager->onEscape = [this] { fired.push_back("escape"); };
        ASSERT_TRUE(manager->installEventTap());
        EXPECT_EQ(log.messages(), c.log);
        user->tap(XK_Escape);
        user->tap(XK_z);
        EXPECT_TRUE(firedSoon("escape"));
        ASSERT_TRUE(firedSoon("foreign")) << "Z came after Escape";
        QDeadlineTimer deadline(5000);
        while (!windowSaw(XK_z) && !deadline.hasExpired())
            platform::testing::processEventsOrWait();
        ASSERT_TRUE(windowSaw(XK_z)) << "the window has the keyboard focus";
        if (c.keptFromTheWindow) {
            EXPECT_FALSE(windowSaw(XK_Escape)) << "Escape went to the focused window as well";
        }
        manager->removeEventTap();
        manager->shouldConsumeEscape = nullptr;
        manager->onEscape = nullptr;
    }
}

}  // namespace
}  // namespace korvane
