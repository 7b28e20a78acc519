// The media keys' contract, over the sim and over the X11 adapter on a private X server: a key
// taken alone, with Shift or with Alt and Shift reaches the handler (its modifiers and repeats
// told) and not the focused window; a key the handler lets go, a key with Ctrl or Alt alone, and
// every key after the grab is released reach the window; keys another program holds fail the
// grab. Brightness keys come with the pointer's place.

#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/input/key_codes.h"
#include "platform/linux/input/media_key_grab_x11.h"
#include "platform/sim/input/media_key_grab_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/x11/x11_test_input.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>

namespace korvane::platform {
namespace media_key_grab_contract {

namespace flag = modifier_flag;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    MediaKeyGrab& port() { return grab; }
    // Presses `key` with `flags` held (`held`: long enough to repeat, here three times); true when
    // the focused application saw its key-down.
    bool pressReaches(MediaKey key, std::uint64_t flags, bool held = false) {
        bool reached = false;
        for (int i = 0; i < (held ? 3 : 1); ++i)
            reached = !grab.press({key, flags, i > 0, pointerX, pointerY}) || reached;
        return reached;
    }
    void pointAt(int x, int y) {
        pointerX = x;
        pointerY = y;
    }
    bool tapReaches(MediaKey key) { return pressReaches(key, 0); }
    void holdElsewhere() { grab.heldElsewhere = true; }
    void holdBrightnessElsewhere() { grab.brightnessHeldElsewhere = true; }
    MediaKeyGrabSim grab;
    double pointerX = 0;
    double pointerY = 0;
};

KeySym keysymOf(MediaKey key) {
    switch (key) {
        case MediaKey::volumeUp:
            return XF86XK_AudioRaiseVolume;
        case MediaKey::volumeDown:
            return XF86XK_AudioLowerVolume;
        case MediaKey::mute:
            return XF86XK_AudioMute;
        case MediaKey::brightnessUp:
            return XF86XK_MonBrightnessUp;
        case MediaKey::brightnessDown:
            return XF86XK_MonBrightnessDown;
    }
    return NoSymbol;
}

struct X11Backend {
    static constexpr const char* kName = "X11";
    X11Backend() {
        if (xserver.name().empty())
            return;
        testing::coreApplication();
        grab = std::make_unique<MediaKeyGrabX11>(xserver.name());
        // The core keyboard, which the root window's passive grabs watch.
        input = std::make_unique<testing::X11TestInput>(xserver.name(),
                                                        testing::X11TestInput::Source::program);
        window = std::make_unique<testing::X11TestWindow>(xserver.name(), *input);
        pointAt(0, 0);
    }
    ~X11Backend() {
        if (elsewhere)
            XCloseDisplay(elsewhere);
    }
    std::string problem() const {
        return xserver.name().empty() ? "Xvfb could not be started" : "";
    }
    MediaKeyGrab& port() { return *grab; }

    bool pressReaches(MediaKey key, std::uint64_t flags, bool held = false) {
        std::vector<KeySym> modifiers;
        if (flags & flag::shift)
            modifiers.push_back(XK_Shift_L);
        if (flags & flag::option)
            modifiers.push_back(XK_Alt_L);
        if (flags & flag::command)
            modifiers.push_back(XK_Control_L);
        for (KeySym modifier : modifiers)
            input->press(modifier);
        const KeySym keysym = keysymOf(key);
        input->press(keysym);
        // Past the server's auto-repeat delay (660 ms), a held key repeats 25 times a second.
        testing::processEventsFor(held ? 1000 : 50);
        input->release(keysym);
        for (KeySym modifier : modifiers)
            input->release(modifier);
        return windowSaw(keysym);
    }
    // Presses and lets go of `key` at once, as a quick tap does.
    bool tapReaches(MediaKey key) {
        const KeySym keysym = keysymOf(key);
        input->tap(keysym);
        return windowSaw(keysym);
    }
    // Whether the focused window saw the key-down of `keysym`.
    bool windowSaw(KeySym keysym) {
        // Z typed after it: once the window has Z, it has all it will get of the key.
        input->tap(XK_z);
        QDeadlineTimer deadline(5000);
        auto sawZ = [&] {
            const auto& keys = window->keys();
            return !keys.empty() && keys.back() == testing::X11TestWindow::Key{XK_z, false};
        };
        while (!sawZ() && !deadline.hasExpired())
            testing::processEventsOrWait();
        const auto& keys = window->keys();
        const bool reached = std::any_of(keys.begin(), keys.end(), [&](const auto& seen) {
            return seen.keysym == keysym && seen.down;
        });
        window->clear();
        return reached;
    }
    void pointAt(int x, int y) { input->moveTo(x, y); }
    void holdElsewhere() { holdKeyElsewhere(XF86XK_AudioMute); }
    void holdBrightnessElsewhere() {
        holdKeyElsewhere(XF86XK_MonBrightnessUp);
        holdKeyElsewhere(XF86XK_MonBrightnessDown);
    }
    void holdKeyElsewhere(KeySym keysym) {
        if (!elsewhere)
            elsewhere = XOpenDisplay(xserver.name().c_str());
        XGrabKey(elsewhere, XKeysymToKeycode(elsewhere, keysym), AnyModifier,
                 DefaultRootWindow(elsewhere), False, GrabModeAsync, GrabModeAsync);
        XSync(elsewhere, False);
    }

    testing::PrivateDisplay xserver;
    std::unique_ptr<MediaKeyGrabX11> grab;
    std::unique_ptr<testing::X11TestInput> input;
    std::unique_ptr<testing::X11TestWindow> window;
    Display* elsewhere = nullptr;
};

template <class Backend>
class MediaKeyGrabContractTest : public testing::PortContractTest<Backend> {
protected:
    void grabAnswering(bool handled) {
        ASSERT_TRUE(this->port()
                        .grab([this, handled](const MediaKeyPress& press) {
                            seen.push_back(press);
                            return handled;
                        })
                        .ok());
    }
    std::vector<MediaKeyPress> seen;
};

using Backends = ::testing::Types<SimBackend, X11Backend>;
TYPED_TEST_SUITE(MediaKeyGrabContractTest, Backends, testing::BackendNames);

TYPED_TEST(MediaKeyGrabContractTest, TakenKeysReachTheHandlerWithTheirModifiersAndNotTheWindow) {
    this->grabAnswering(true);
    EXPECT_TRUE(this->port().isGrabbed());
    EXPECT_FALSE(this->backend().pressReaches(MediaKey::volumeUp, 0));
    EXPECT_FALSE(this->backend().pressReaches(MediaKey::volumeDown, flag::shift));
    EXPECT_FALSE(this->backend().pressReaches(MediaKey::mute, flag::option | flag::shift));
    EXPECT_EQ(this->seen, (std::vector<MediaKeyPress>{
                              {MediaKey::volumeUp, 0, false},
                              {MediaKey::volumeDown, flag::shift, false},
                              {MediaKey::mute, flag::option | flag::shift, false},
                          }));
}

TYPED_TEST(MediaKeyGrabContractTest, BrightnessKeysReachTheHandlerWithThePointersPlace) {
    this->grabAnswering(true);
    this->backend().pointAt(40, 30);
    EXPECT_FALSE(this->backend().pressReaches(MediaKey::brightnessUp, 0));
    EXPECT_FALSE(
        this->backend().pressReaches(MediaKey::brightnessDown, flag::option | flag::shift));
    EXPECT_EQ(this->seen, (std::vector<MediaKeyPress>{
                              {MediaKey::brightnessUp, 0, false, 40, 30},
                              {MediaKey::brightnessDown, flag::option | flag::shift, false, 40, 30},
                          }));
}

TYPED_TEST(MediaKeyGrabContractTest, AHeldKeyRepeats) {
    this->grabAnswering(true);
    EXPECT_FALSE(this->backend().pressReaches(MediaKey::volumeUp, 0, true));
    ASSERT_GE(this->seen.size(), 2u);
    EXPECT_EQ(this->seen[0], (MediaKeyPress{MediaKey::volumeUp, 0, false}));
    for (std::size_t i = 1; i < this->seen.size(); ++i)
        EXPECT_EQ(this->seen[i], (MediaKeyPress{MediaKey::volumeUp, 0, true})) << i;
    EXPECT_FALSE(this->backend().pressReaches(MediaKey::volumeUp, 0));
    EXPECT_FALSE(this->seen.back().isRepeat) << "a new press after the key-up is no repeat";
}

// A handler slow to answer (a busy main thread) does not hold the keyboard: the key-down is kept
// from the window, stays one press, and the keys after it go on.
TYPED_TEST(MediaKeyGrabContractTest, ATapIsOnePressThoughTheProgramIsSlowToAnswer) {
    ASSERT_TRUE(this->port()
                    .grab([this](const MediaKeyPress& press) {
                        this->seen.push_back(press);
                        if (this->seen.size() == 1)
                            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
                        return true;
                    })
                    .ok());
    EXPECT_FALSE(this->backend().tapReaches(MediaKey::volumeDown));
    EXPECT_EQ(this->seen, (std::vector<MediaKeyPress>{{MediaKey::volumeDown, 0, false}}));
}

TYPED_TEST(MediaKeyGrabContractTest, AKeyTheHandlerLetsGoReachesTheWindow) {
    this->grabAnswering(false);
    EXPECT_TRUE(this->backend().pressReaches(MediaKey::mute, 0));
    EXPECT_EQ(this->seen.size(), 1u);
}

TYPED_TEST(MediaKeyGrabContractTest, WithCtrlOrAltAloneTheKeyStaysTheDesktops) {
    this->grabAnswering(true);
    EXPECT_TRUE(this->backend().pressReaches(MediaKey::volumeUp, flag::command));
    EXPECT_TRUE(this->backend().pressReaches(MediaKey::volumeUp, flag::option));
    EXPECT_TRUE(this->seen.empty());
}

TYPED_TEST(MediaKeyGrabContractTest, ReleasedKeysReachTheWindow) {
    this->grabAnswering(true);
    this->port().release();
    EXPECT_FALSE(this->port().isGrabbed());
    EXPECT_TRUE(this->backend().pressReaches(MediaKey::volumeUp, 0));
    EXPECT_TRUE(this->seen.empty());
}

TYPED_TEST(MediaKeyGrabContractTest, KeysAnotherProgramHoldsFailTheGrab) {
    this->backend().holdElsewhere();
    const auto taken = this->port().grab([](const MediaKeyPress&) { return true; });
    EXPECT_FALSE(taken.ok());
    EXPECT_FALSE(this->port().isGrabbed());
    EXPECT_TRUE(this->backend().pressReaches(MediaKey::volumeUp, 0)) << "no key is taken";
}

TYPED_TEST(MediaKeyGrabContractTest, BrightnessKeysAnotherProgramHoldsLeaveTheVolumeKeysTaken) {
    this->backend().holdBrightnessElsewhere();
    this->grabAnswering(true);
    EXPECT_TRUE(this->port().isGrabbed());
    // The brightness key goes to the program holding it, never to the handler.
    this->backend().pressReaches(MediaKey::brightnessUp, 0);
    EXPECT_FALSE(this->backend().pressReaches(MediaKey::volumeUp, 0));
    EXPECT_EQ(this->seen, (std::vector<MediaKeyPress>{{MediaKey::volumeUp, 0, false}}));
}

}  // namespace media_key_grab_contract
}  // namespace korvane::platform
