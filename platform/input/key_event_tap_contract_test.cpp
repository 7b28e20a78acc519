// The key tap's contract, over the sim and over X11 on a private X server, typed as the user
// through XTest into an application window that records what reaches it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "platform/input/key_codes.h"
#include "platform/input/key_event_tap.h"
#include "platform/linux/input/key_event_tap_x11.h"
#include "platform/sim/input/key_event_tap_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/x11/private_display.h"

// After Qt and GoogleTest: Xlib's macros (None, Bool, Status) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "platform/testing/x11/x11_test_input.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace key_event_tap_contract {

namespace flag = modifier_flag;

constexpr std::int64_t kKeyH = 4;
constexpr std::int64_t kKeyC = 8;
constexpr std::int64_t kKeyZ = 6;
constexpr std::uint64_t kCommandOption = flag::command | flag::option;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    KeyEventTap& port() { return tap; }

    // The user holds `modifiers` (canonical modifier keys), taps `key`, and lets go, as the
    // desktop reports it.
    void type(const std::vector<std::int64_t>& modifiers, std::int64_t key) {
        std::uint64_t flags = 0;
        for (const auto modifier : modifiers) {
            flags |= flagOf(modifier);
            tap.post({KeyEventType::flagsChanged, modifier, flags, 0, false});
        }
        // A combination another application holds goes to that one, not to the focused one.
        if (!tap.post({KeyEventType::keyDown, key, flags, 0, false}) &&
            !heldElsewhere.contains({key, flags}))
            reached.push_back(key);
        tap.post({KeyEventType::keyUp, key, flags, 0, false});
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
            flags &= ~flagOf(*modifier);
            tap.post({KeyEventType::flagsChanged, *modifier, flags, 0, false});
        }
    }
    template <class Condition>
    bool eventually(Condition condition) {
        return condition();
    }
    // Key-downs that reached the focused application, in order.
    std::vector<std::int64_t> keysThatReachedTheApplication() const { return reached; }
    void holdInAnotherApplication(const ClaimableKey& key) {
        tap.takenByOtherApplication(key);
        heldElsewhere.insert(key);
    }

    static std::uint64_t flagOf(std::int64_t modifier) {
        switch (modifier) {
            case key_code::leftCommand:
                return flag::command;
            case key_code::leftOption:
                return flag::option;
            case key_code::leftShift:
                return flag::shift;
            default:
                return flag::control;
        }
    }

    KeyEventTapSim tap;
    std::vector<std::int64_t> reached;
    std::set<ClaimableKey> heldElsewhere;
};

struct X11Backend {
    static constexpr const char* kName = "X11";
    X11Backend() {
        if (xserver.name().empty())
            return;
        testing::coreApplication();
        connection = X11InputConnection::open(xserver.name());
        if (!connection)
            return;
        tap = std::make_unique<KeyEventTapX11>(connection.get());
        user = std::make_unique<testing::X11TestInput>(xserver.name(),
                                                       testing::X11TestInput::Source::user);
        window = std::make_unique<testing::X11TestWindow>(xserver.name(), *user);
    }
    std::string problem() const {
        return user && user->ready() ? "" : "Xvfb or its input devices could not be set up";
    }
    KeyEventTap& port() { return *tap; }

    void type(const std::vector<std::int64_t>& modifiers, std::int64_t key) {
        for (const auto modifier : modifiers)
            user->press(keysymOf(modifier));
        user->tap(keysymOf(key));
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
            user->release(keysymOf(*modifier));
    }
    template <class Condition>
    bool eventually(Condition condition) {
        return testing::processEventsUntil(condition);
    }
    std::vector<std::int64_t> keysThatReachedTheApplication() {
        std::vector<std::int64_t> keys;
        for (const auto& key : window->keys()) {
            for (const auto& [code, keysym] : kKeys) {
                if (key.down && key.keysym == keysym)
                    keys.push_back(code);
            }
        }
        return keys;
    }
    void holdInAnotherApplication(const ClaimableKey& key) {
        Display* display = other.display();
        unsigned modifiers = 0;
        if (key.flags && (*key.flags & flag::command))
            modifiers |= ControlMask;
        if (key.flags && (*key.flags & flag::option))
            modifiers |= Mod1Mask;
        XGrabKey(display, XKeysymToKeycode(display, keysymOf(key.keyCode)), modifiers,
                 DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync);
        XSync(display, False);
    }

    static constexpr std::pair<std::int64_t, KeySym> kKeys[] = {
        {kKeyH, XK_h},
        {kKeyC, XK_c},
        {kKeyZ, XK_z},
        {7, XK_x},
        {key_code::leftCommand, XK_Control_L},
        {key_code::leftOption, XK_Alt_L},
        {key_code::leftShift, XK_Shift_L},
        {key_code::leftControl, XK_Super_L},
    };
    static KeySym keysymOf(std::int64_t code) {
        for (const auto& [known, keysym] : kKeys) {
            if (known == code)
                return keysym;
        }
        return NoSymbol;
    }

    testing::PrivateDisplay xserver;
    std::unique_ptr<X11InputConnection> connection;
    std::unique_ptr<KeyEventTapX11> tap;
    std::unique_ptr<testing::X11TestInput> user;
    std::unique_ptr<testing::X11TestWindow> window;
    // Another client of the server, as another application holding keys.
    testing::X11TestInput other{xserver.name(), testing::X11TestInput::Source::program};
};

template <class Backend>
class KeyEventTapContractTest : public testing::PortContractTest<Backend> {
protected:
    void SetUp() override {
        testing::PortContractTest<Backend>::SetUp();
        ASSERT_TRUE(install());
    }
    bool install() {
        return this->port().install([this](const KeyEvent& event) {
            seen.push_back(event);
            return event.type == KeyEventType::keyDown && claimAnswer &&
                   claims.contains({event.keyCode, event.flags & flag::all});
        });
    }
    void typeCommandOption(std::int64_t key) {
        this->backend().type({key_code::leftCommand, key_code::leftOption}, key);
    }
    // Types Z as a marker and waits until the application, and the tap while it listens, saw
    // it: every key typed before has then reached them or never will.
    bool settle(bool tapListens = true) {
        this->backend().type({}, kKeyZ);
        return this->backend().eventually([&] {
            const auto keys = this->backend().keysThatReachedTheApplication();
            const bool applicationDone = !keys.empty() && keys.back() == kKeyZ;
            const bool tapDone = !tapListens || (!seen.empty() && seen.back().keyCode == kKeyZ &&
                                                 seen.back().type == KeyEventType::keyUp);
            return applicationDone && tapDone;
        });
    }
    bool applicationSaw(std::int64_t key) {
        const auto keys = this->backend().keysThatReachedTheApplication();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    std::vector<KeyEvent> seenOfType(KeyEventType type) const {
        std::vector<KeyEvent> result;
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(result),
                     [&](const KeyEvent& event) { return event.type == type; });
        return result;
    }

    std::set<ClaimableKey> claims{{kKeyH, kCommandOption}};
    bool claimAnswer = true;
    std::vector<KeyEvent> seen;
};
using Backends = ::testing::Types<SimBackend, X11Backend>;
TYPED_TEST_SUITE(KeyEventTapContractTest, Backends, testing::BackendNames);

TYPED_TEST(KeyEventTapContractTest, ClaimedCombinationNeverReachesTheApplication) {
    EXPECT_TRUE(this->port().isInstalled());
    ASSERT_TRUE(this->port().setClaimableKeys({this->claims.begin(), this->claims.end()}).empty());
    this->typeCommandOption(kKeyH);
    ASSERT_TRUE(this->settle());
    EXPECT_FALSE(this->applicationSaw(kKeyH));

    const auto downs = this->seenOfType(KeyEventType::keyDown);
    ASSERT_FALSE(downs.empty());
    EXPECT_EQ(downs.front(), (KeyEvent{KeyEventType::keyDown, kKeyH, kCommandOption, 0, false}));
    EXPECT_EQ(downs.back().keyCode, kKeyZ);
    EXPECT_EQ(downs.back().flags, 0u);
    EXPECT_EQ(this->seenOfType(KeyEventType::keyUp).front().keyCode, kKeyH);
    const auto changes = this->seenOfType(KeyEventType::flagsChanged);
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0], (KeyEvent{KeyEventType::flagsChanged, key_code::leftCommand,
                                    flag::command, 0, false}));
    EXPECT_EQ(changes[3].flags, 0u) << "no modifier is left held";
}

TYPED_TEST(KeyEventTapContractTest, KeysTheHandlerOrTheClaimsLetPassReachTheApplication) {
    this->port().setClaimableKeys({this->claims.begin(), this->claims.end()});
    this->claimAnswer = false;
    this->typeCommandOption(kKeyH);
    ASSERT_TRUE(this->settle());
    EXPECT_TRUE(this->applicationSaw(kKeyH)) << "the handler did not claim it";

    // A key-down the handler would claim but that was not claimable in advance passes on.
    this->claimAnswer = true;
    this->claims.insert({kKeyC, kCommandOption});
    this->typeCommandOption(kKeyC);
    ASSERT_TRUE(this->settle());
    EXPECT_TRUE(this->applicationSaw(kKeyC));
}

TYPED_TEST(KeyEventTapContractTest, RemovedOrDisabledTapSeesAndTakesNothing) {
    const auto timesTheApplicationSawH = [&] {
        const auto keys = this->backend().keysThatReachedTheApplication();
        return std::count(keys.begin(), keys.end(), kKeyH);
    };
    this->port().setClaimableKeys({this->claims.begin(), this->claims.end()});
    this->port().remove();
    EXPECT_FALSE(this->port().isInstalled());
    this->typeCommandOption(kKeyH);
    ASSERT_TRUE(this->settle(/*tapListens=*/false));
    EXPECT_EQ(timesTheApplicationSawH(), 1) << "without the tap nothing is taken";
    EXPECT_TRUE(this->seen.empty());

    ASSERT_TRUE(this->install());
    this->port().setEnabled(false);
    this->typeCommandOption(kKeyH);
    ASSERT_TRUE(this->settle(/*tapListens=*/false));
    EXPECT_EQ(timesTheApplicationSawH(), 2) << "a switched-off tap takes nothing";
    EXPECT_TRUE(this->seen.empty()) << "and hands nothing on";

    // The claimable keys were kept across remove() and install().
    this->port().setEnabled(true);
    this->typeCommandOption(kKeyH);
    ASSERT_TRUE(this->settle());
    EXPECT_EQ(timesTheApplicationSawH(), 2) << "switched on again, the tap takes its claimed key";
}

TYPED_TEST(KeyEventTapContractTest, ASecondInstallAndNewClaimsReplaceTheFirst) {
    this->port().setClaimableKeys({this->claims.begin(), this->claims.end()});
    std::vector<KeyEvent> second;
    ASSERT_TRUE(this->port().install([&](const KeyEvent& event) {
        second.push_back(event);
        return event.type == KeyEventType::keyDown;
    }));
    // Only C may be taken now: H passes although the handler would take it.
    EXPECT_TRUE(this->port().setClaimableKeys({{kKeyC, std::nullopt}}).empty());
    this->typeCommandOption(kKeyH);
    this->typeCommandOption(kKeyC);
    this->backend().type({}, kKeyZ);
    ASSERT_TRUE(this->backend().eventually([&] {
        return !second.empty() && second.back().keyCode == kKeyZ &&
               second.back().type == KeyEventType::keyUp;
    }));
    EXPECT_TRUE(this->seen.empty()) << "the first handler hears nothing more";
    EXPECT_TRUE(this->applicationSaw(kKeyH));
    EXPECT_FALSE(this->applicationSaw(kKeyC)) << "a key claimed with any modifiers";
}

TYPED_TEST(KeyEventTapContractTest, CombinationAnotherApplicationHoldsIsRefusedWithItsReason) {
    const ClaimableKey taken{kKeyH, kCommandOption};
    const ClaimableKey free{kKeyC, kCommandOption};
    this->backend().holdInAnotherApplication(taken);
    const auto refused =
        this->port().setClaimableKeys({taken, free, {kKeyZ, modifier_flag::control}});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], (UnclaimableKey{taken, "held by another application",
                                          UnclaimableReason::heldByAnotherApplication}));

    this->claims = {free};
    this->typeCommandOption(kKeyC);
    ASSERT_TRUE(this->settle());
    EXPECT_FALSE(this->applicationSaw(kKeyC)) << "the other combinations still work";
}

// A window manager holds Alt+Escape, say: the tap still takes Escape with any other modifiers,
// and the combination the other application holds stays its own, though the handler hears it.
TYPED_TEST(KeyEventTapContractTest, AKeyWithAnyModifiersLeavesOnlyTheHeldCombinationToItsHolder) {
    this->backend().holdInAnotherApplication({kKeyH, flag::option});
    EXPECT_TRUE(this->port().setClaimableKeys({{kKeyH, std::nullopt}}).empty());
    this->claims = {{kKeyH, 0}, {kKeyH, flag::option}, {kKeyH, kCommandOption}};
    this->backend().type({}, kKeyH);
    this->typeCommandOption(kKeyH);
    this->backend().type({key_code::leftOption}, kKeyH);
    ASSERT_TRUE(this->settle());
    EXPECT_FALSE(this->applicationSaw(kKeyH));
    std::vector<std::uint64_t> flagsOfH;
    for (const auto& event : this->seenOfType(KeyEventType::keyDown)) {
        if (event.keyCode == kKeyH)
            flagsOfH.push_back(event.flags);
    }
    EXPECT_EQ(flagsOfH, (std::vector<std::uint64_t>{0, kCommandOption, flag::option}));

    // Held alone, the key cannot be taken, but its key-downs still reach the handler.
    this->backend().holdInAnotherApplication({kKeyC, 0});
    const auto refused = this->port().setClaimableKeys({{kKeyC, std::nullopt}});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].reason, "held by another application");
    this->seen.clear();
    this->backend().type({}, kKeyC);
    ASSERT_TRUE(this->settle());
    const auto downs = this->seenOfType(KeyEventType::keyDown);
    ASSERT_FALSE(downs.empty());
    EXPECT_EQ(downs.front().keyCode, kKeyC);
}

}  // namespace key_event_tap_contract
}  // namespace korvane::platform
