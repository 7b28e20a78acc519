// Caps lock on a private X server, switched with the core keyboard's Caps Lock key: the state is
// read as it is, each switch is heard once, and other keys are not heard at all. Without an X
// server there is nothing to read or follow.

#include "platform/linux/input/caps_lock_indicator_x11.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <vector>

#include "platform/testing/event_wait.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/x11/x11_test_input.h"

namespace korvane::platform {
namespace {

using testing::PrivateDisplay;
using testing::X11TestInput;

void ensureCapsLockTestApplication() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

template <class Condition>
bool waitForCapsLock(Condition condition) {
    return testing::processEventsUntil(condition);
}

TEST(CapsLockIndicatorX11Test, ReadsAndFollowsTheCapsLockKey) {
    PrivateDisplay xserver;
    ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
    ensureCapsLockTestApplication();
    X11TestInput keyboard(xserver.name(), X11TestInput::Source::program);
    ASSERT_TRUE(keyboard.display());
    CapsLockIndicatorX11 capsLock(xserver.name());
    EXPECT_EQ(capsLock.isOn(), false);

    std::vector<bool> heard;
    auto watch = capsLock.onChange([&](bool on) { heard.push_back(on); });
    ASSERT_TRUE(watch);
    keyboard.tap(XK_Caps_Lock);
    ASSERT_TRUE(waitForCapsLock([&] { return heard.size() == 1; }));
    EXPECT_EQ(capsLock.isOn(), true);
    keyboard.tap(XK_a);
    keyboard.tap(XK_Shift_L);
    keyboard.tap(XK_Caps_Lock);
    ASSERT_TRUE(waitForCapsLock([&] { return heard.size() >= 2; }));
    EXPECT_EQ(capsLock.isOn(), false);
    // The server delivers keys in order: once a last Caps Lock is heard, a change that a, Shift
    // or the second Caps Lock made twice would have been heard before it.
    keyboard.tap(XK_Caps_Lock);
    ASSERT_TRUE(waitForCapsLock([&] { return heard.size() >= 3; }));
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

TEST(CapsLockIndicatorX11Test, WithoutAnXServerThereIsNothingToFollow) {
    ensureCapsLockTestApplication();
    CapsLockIndicatorX11 capsLock(":4097");
    EXPECT_EQ(capsLock.isOn(), std::nullopt);
    EXPECT_FALSE(capsLock.onChange([](bool) {}));
}

}  // namespace
}  // namespace korvane::platform
