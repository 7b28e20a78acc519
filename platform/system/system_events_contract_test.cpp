// The system events' contract, over the sim and over the Linux sources: a private X server whose
// root-window properties the test sets as a window manager would, and a private bus where a
// stand-in of logind and of a screen saver sends their signals.

#include <gtest/gtest.h>

#include <QWindow>
#include <map>
#include <memory>
#include <string>

#include "platform/linux/dbus/system_events_linux.h"
#include "platform/sim/system/system_events_sim.h"
#include "platform/system/system_events.h"
#include "platform/testing/bus/login_manager_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/private_session_bus.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace system_events_contract {

constexpr SystemEvent kEvents[] = {
    SystemEvent::screenParametersChanged,
    SystemEvent::activeSpaceChanged,
    SystemEvent::screensDidWake,
    SystemEvent::sessionDidBecomeActive,
    SystemEvent::screenUnlocked,
    SystemEvent::menuDidBeginTracking,
    SystemEvent::willSleep,
    SystemEvent::screensDidSleep,
    SystemEvent::sessionDidResignActive,
    SystemEvent::windowDidActivate,
    SystemEvent::screenLocked,
};

struct SimBackend {
    static constexpr const char* kName = "Sim";
    SimBackend() { events.sessionState = LoginSessionState{}; }
    SystemEvents& port() { return events; }
    void raise(SystemEvent event) { events.post(event); }
    void setLocked(bool locked) { events.sessionState->locked = locked; }
    void setActive(bool active) { events.sessionState->active = active; }

    SystemEventsSim events;
};

struct LinuxBackend {
    static constexpr const char* kName = "Linux";
    LinuxBackend() : problem_(testing::guiApplicationOnPrivateDisplay()) {
        if (!problem_.empty())
            return;
        display_ = XOpenDisplay(nullptr);
        if (bus_.address().empty() || display_ == nullptr) {
            problem_ = "no private bus or X server";
            return;
        }
        login_ = std::make_unique<testing::LoginManagerStandIn>(bus_.address());
        if (!login_->ready() || !bus_.waitForOwner("org.freedesktop.login1")) {
            problem_ = "the logind stand-in did not start";
            return;
        }
        events_ = std::make_unique<SystemEventsLinux>(
            SystemEventsLinux::Options{"", bus_.address(), bus_.address()});
        // The session's state is read after its signals are subscribed, on the same connection:
        // once it is known, the bus delivers every later change. The subscription alone can still
        // be on its way to the bus when a test's first change is sent.
        if (!testing::processEventsUntil(
                [&] { return events_->watchesSessionForTest() && events_->loginSessionState(); }))
            problem_ = "the session was not found";
    }
    ~LinuxBackend() {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    std::string problem() const { return problem_; }
    SystemEvents& port() { return *events_; }
    testing::LoginManagerStandIn& login() { return *login_; }

    void raise(SystemEvent event) {
        switch (event) {
            case SystemEvent::screenParametersChanged: {
                // A panel appears at the top, or changes its height.
                const long top = 24 + (workAreaChanges_++ % 2) * 8;
                setRootProperty("_NET_WORKAREA", {0, top, 640, 480 - top});
                break;
            }
            case SystemEvent::activeSpaceChanged:
                switchDesktop(++desktop_);
                break;
            case SystemEvent::screensDidWake:
                login_->prepareForSleep(false);
                break;
            case SystemEvent::sessionDidBecomeActive:
                login_->setSessionActive(true);
                break;
            case SystemEvent::screenUnlocked:
                login_->unlockSession();
                break;
            case SystemEvent::menuDidBeginTracking:
                menu_ = std::make_unique<QWindow>();
                menu_->setFlags(Qt::Popup);
                menu_->setGeometry(10, 10, 50, 50);
                menu_->show();
                break;
            case SystemEvent::willSleep:
                login_->prepareForSleep(true);
                break;
            case SystemEvent::screensDidSleep:
                login_->screenSaverActive(true);
                break;
            case SystemEvent::sessionDidResignActive:
                login_->setSessionActive(false);
                break;
            case SystemEvent::windowDidActivate:
                // The window manager names another window the active one.
                setRootProperty("_NET_ACTIVE_WINDOW", {0x400000 + ++activeWindow_});
                break;
            case SystemEvent::screenLocked:
                login_->lockSession();
                break;
        }
    }
    void switchDesktop(long desktop) { setRootProperty("_NET_CURRENT_DESKTOP", {desktop}); }
    void setLocked(bool locked) { login_->setLockedHint(locked); }
    void setActive(bool active) { login_->setSessionActive(active); }

private:
    void setRootProperty(const char* name, std::initializer_list<long> values) {
        const std::vector<long> data(values);
        XChangeProperty(display_, DefaultRootWindow(display_), XInternAtom(display_, name, False),
                        XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size()));
        XSync(display_, False);
    }

    std::string problem_;
    Display* display_ = nullptr;
    testing::PrivateSessionBus bus_;
    std::unique_ptr<testing::LoginManagerStandIn> login_;
    std::unique_ptr<SystemEventsLinux> events_;
    std::unique_ptr<QWindow> menu_;
    int workAreaChanges_ = 0;
    long desktop_ = 0;
    long activeWindow_ = 0;
};

template <class Backend>
class SystemEventsContractTest : public testing::PortContractTest<Backend> {
protected:
    void observeAll() {
        for (SystemEvent event : kEvents) {
            subscriptions_.push_back(
                this->port().observe(event, [this, event] { ++heard[event]; }));
        }
    }
    // Runs the event loop until `event` was heard `times` times.
    bool waitFor(SystemEvent event, int times = 1) {
        return testing::processEventsUntil([&] { return heard[event] >= times; });
    }

    std::map<SystemEvent, int> heard;
    std::vector<Subscription> subscriptions_;
};

using Backends = ::testing::Types<SimBackend, LinuxBackend>;
TYPED_TEST_SUITE(SystemEventsContractTest, Backends, testing::BackendNames);

TYPED_TEST(SystemEventsContractTest, EachEventReachesItsOwnObserversOnce) {
    this->observeAll();
    for (SystemEvent event : kEvents) {
        this->heard.clear();
        this->backend().raise(event);
        ASSERT_TRUE(this->waitFor(event)) << static_cast<int>(event);
        // The wake signal follows on the same connection and bus: whatever else the first
        // event brought has arrived by the time it has.
        if (event != SystemEvent::screensDidWake) {
            this->backend().raise(SystemEvent::screensDidWake);
            ASSERT_TRUE(this->waitFor(SystemEvent::screensDidWake));
            this->heard.erase(SystemEvent::screensDidWake);
        }
        EXPECT_EQ(this->heard, (std::map<SystemEvent, int>{{event, 1}})) << static_cast<int>(event);
    }
}

TYPED_TEST(SystemEventsContractTest, AnEndedSubscriptionHearsNothing) {
    int wakes = 0;
    Subscription first = this->port().observe(SystemEvent::screensDidWake, [&] { ++wakes; });
    int secondWakes = 0;
    Subscription second = this->port().observe(SystemEvent::screensDidWake, [&] { ++secondWakes; });
    first.reset();
    this->backend().raise(SystemEvent::screensDidWake);
    ASSERT_TRUE(testing::processEventsUntil([&] { return secondWakes == 1; }));
    EXPECT_EQ(wakes, 0);
}

TYPED_TEST(SystemEventsContractTest, TheSessionStateFollowsLockingAndTheActiveSession) {
    const auto heldState = [&](LoginSessionState expected) {
        return testing::processEventsUntil(
            [&] { return this->port().loginSessionState() == expected; });
    };
    // Known once the session is found: unlocked and active.
    ASSERT_TRUE(heldState({.locked = false, .active = true}));
    this->backend().setLocked(true);
    EXPECT_TRUE(heldState({.locked = true, .active = true}));
    this->backend().setActive(false);
    EXPECT_TRUE(heldState({.locked = true, .active = false}));
    this->backend().setLocked(false);
    this->backend().setActive(true);
    EXPECT_TRUE(heldState({.locked = false, .active = true}));
}

// logind's Lock request and the LockedHint the screen locker then sets are one lock; a lock
// after an unlock is another.
TEST(SystemEventsLinuxTest, ALockIsReportedOnceWhicheverSignalComesFirst) {
    LinuxBackend backend;
    ASSERT_EQ(backend.problem(), "");
    int locks = 0;
    int wakes = 0;
    Subscription lockWatch = backend.port().observe(SystemEvent::screenLocked, [&] { ++locks; });
    Subscription wakeWatch = backend.port().observe(SystemEvent::screensDidWake, [&] { ++wakes; });
    ASSERT_TRUE(testing::processEventsUntil(
        [&] { return backend.port().loginSessionState().has_value(); }));
    const auto settled = [&] {
        // The wake signal follows on the same connection: what came before it has arrived.
        const int before = wakes;
        backend.login().prepareForSleep(false);
        return testing::processEventsUntil([&] { return wakes > before; });
    };

    backend.login().lockSession();
    backend.login().setLockedHint(true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(backend.port().loginSessionState()->locked);

    backend.login().setLockedHint(false);
    backend.login().setLockedHint(true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(locks, 2);
}

TEST(SystemEventsLinuxTest, WithoutASessionManagerTheSessionStateIsUnknown) {
    const std::string problem = testing::guiApplicationOnPrivateDisplay();
    ASSERT_EQ(problem, "");
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    SystemEventsLinux events(SystemEventsLinux::Options{"", bus.address(), bus.address()});
    // Long enough for an answer from a bus where nobody owns logind's name.
    testing::processEventsUntil([] { return false; }, 300);
    EXPECT_EQ(events.loginSessionState(), std::nullopt);
}

// Signals that tell of the other direction are events of their own, never the first
// direction's: going to sleep, the session going inactive, the screen saver starting; the window
// manager writing the same desktop again is no event at all.
TEST(SystemEventsLinuxTest, TheOtherDirectionIsAnEventOfItsOwn) {
    LinuxBackend backend;
    ASSERT_EQ(backend.problem(), "");
    std::map<SystemEvent, int> heard;
    std::vector<Subscription> subscriptions;
    for (SystemEvent event : kEvents)
        subscriptions.push_back(backend.port().observe(event, [&, event] { ++heard[event]; }));

    // A desktop no test shows, so that the first write is a switch.
    backend.switchDesktop(100);
    ASSERT_TRUE(
        testing::processEventsUntil([&] { return heard[SystemEvent::activeSpaceChanged]; }));
    heard.clear();

    backend.switchDesktop(100);
    backend.login().prepareForSleep(true);
    backend.login().setSessionActive(false);
    backend.login().screenSaverActive(true);
    backend.login().screenSaverActive(false);
    // Markers: each source's own later event, which arrives after those before it (the screen
    // saver's end is its own source's marker: the sources do not keep order among each other).
    backend.switchDesktop(3);
    backend.login().prepareForSleep(false);
    ASSERT_TRUE(testing::processEventsUntil([&] {
        return heard[SystemEvent::screensDidWake] == 1 &&
               heard[SystemEvent::activeSpaceChanged] > 0 && heard[SystemEvent::screenUnlocked] > 0;
    }));
    EXPECT_EQ(heard, (std::map<SystemEvent, int>{{SystemEvent::activeSpaceChanged, 1},
                                                 {SystemEvent::screensDidWake, 1},
                                                 {SystemEvent::screenUnlocked, 1},
                                                 {SystemEvent::willSleep, 1},
                                                 {SystemEvent::sessionDidResignActive, 1},
                                                 {SystemEvent::screensDidSleep, 1}}))
        << "desktop 100 was already shown; the screen saver's end unlocks";
}

// No X server and no bus: the adapter is made and observed all the same, and reports nothing.
TEST(SystemEventsLinuxTest, WithoutItsSourcesItStillObservesAndHearsNothing) {
    testing::coreApplication();
    SystemEventsLinux events({":987", "unix:path=/nonexistent/system", "unix:path=/nonexistent/s"});
    int heard = 0;
    std::vector<Subscription> subscriptions;
    for (SystemEvent event : kEvents)
        subscriptions.push_back(events.observe(event, [&] { ++heard; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(events.watchesSessionForTest());
}

}  // namespace system_events_contract
}  // namespace korvane::platform
