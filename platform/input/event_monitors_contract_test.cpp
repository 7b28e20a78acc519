// The event monitors' contract, over the sim and over a private X server where the test moves
// and clicks through XTest, over another application's window and over a window of the
// program's own.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWindow>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/event_monitors.h"
#include "platform/input/key_codes.h"
#include "platform/linux/input/event_monitors_x11.h"
#include "platform/linux/x11/x11_input_connection.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/x11/x11_test_input.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace event_monitors_contract {

using Type = MonitoredEventType;

// The program's own window sits at (300, 300)-(400, 400); anything else is another application.
constexpr ScreenPoint kOwnWindowPoint{350, 350};

struct SimBackend {
    static constexpr const char* kName = "Sim";
    EventMonitors& port() { return monitors; }
    bool settle() { return true; }

    void moveOverOtherApplication(ScreenPoint point) {
        monitors.sendToOtherApplication({Type::mouseMoved, point});
    }
    void clickOtherApplication(ScreenPoint point, int button) {
        const auto [down, up] = types(button);
        monitors.sendToOtherApplication({down, point});
        monitors.sendToOtherApplication({up, point});
    }
    // Whether the program's window got the press.
    bool clickOwnWindow(int button, std::chrono::milliseconds = {}) {
        return monitors.sendToOwnWindow({types(button).first, kOwnWindowPoint, 0, ownWindow()});
    }
    void pressEscapeInOtherApplication() {
        monitors.sendToOtherApplication({Type::keyDown, {}, key_code::escape});
    }
    void holdButton(int button, bool down) {
        const unsigned bit = button == 1   ? mouse_button::left
                             : button == 3 ? mouse_button::right
                                           : mouse_button::other;
        monitors.setPressedMouseButtons(down ? monitors.pressedMouseButtons() | bit
                                             : monitors.pressedMouseButtons() & ~bit);
    }
    std::uint64_t ownWindow() const { return 77; }

    static std::pair<Type, Type> types(int button) {
        if (button == 1)
            return {Type::leftMouseDown, Type::leftMouseUp};
        if (button == 3)
            return {Type::rightMouseDown, Type::rightMouseUp};
        return {Type::otherMouseDown, Type::otherMouseUp};
    }

    EventMonitorsSim monitors;
};

// A window of the program's own that counts the presses that reach it.
class OwnWindow final : public QWindow {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

struct X11Backend {
    static constexpr const char* kName = "X11";
    X11Backend() : problem_(testing::guiApplicationOnPrivateDisplay()) {
        if (!problem_.empty())
            return;
        input_ = std::make_unique<testing::X11TestInput>(std::getenv("DISPLAY"),
                                                         testing::X11TestInput::Source::program);
        connection_ = X11InputConnection::open();
        if (!connection_ || !input_->display()) {
            problem_ = "no XInput2 connection to the private X server";
            return;
        }
        monitors_ = std::make_unique<EventMonitorsX11>(connection_.get());
        window_.setFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        window_.setGeometry(300, 300, 100, 100);
        window_.show();
        if (!testing::processEventsUntil([&] { return window_.isExposed(); }))
            problem_ = "the program's window did not appear";
    }
    std::string problem() const { return problem_; }
    EventMonitors& port() { return *monitors_; }
    EventMonitorsX11& adapter() { return *monitors_; }
    testing::X11TestInput& input() { return *input_; }

    void moveOverOtherApplication(ScreenPoint point) { input_->moveTo(point.x, point.y); }
    void clickOtherApplication(ScreenPoint point, int button) {
        input_->moveTo(point.x, point.y);
        input_->click(static_cast<unsigned>(button));
    }
    // Whether the program's window got the press within `within`.
    bool clickOwnWindow(int button,
                        std::chrono::milliseconds within = korvane::testing::kEventDeadline) {
        const int before = window_.presses;
        input_->moveTo(kOwnWindowPoint.x, kOwnWindowPoint.y);
        input_->click(static_cast<unsigned>(button));
        return testing::processEventsUntil([&] { return window_.presses > before; },
                                           static_cast<int>(within.count()));
    }
    // Over the bare desktop, so that no window of the program's has the key.
    void pressEscapeInOtherApplication() {
        input_->moveTo(5, 5);
        input_->tap(XK_Escape);
    }
    void holdButton(int button, bool down) { input_->button(static_cast<unsigned>(button), down); }
    std::uint64_t ownWindow() { return window_.winId(); }

    // Lets every event the server sent so far reach the monitors.
    bool settle() {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return true;
    }

private:
    std::string problem_;
    std::unique_ptr<testing::X11TestInput> input_;
    std::unique_ptr<X11InputConnection> connection_;
    std::unique_ptr<EventMonitorsX11> monitors_;
    OwnWindow window_;
};

template <class Backend>
class EventMonitorsContractTest : public testing::PortContractTest<Backend> {
protected:
    // Collects what one global and one local monitor see.
    void watchEverything(MonitoredEventMask mask = ~MonitoredEventMask{0}) {
        global_ = this->port().addGlobalMonitor(
            mask, [this](const MonitoredEvent& event) { globalEvents.push_back(event); });
        local_ = this->port().addLocalMonitor(mask, [this](const MonitoredEvent& event) {
            localEvents.push_back(event);
            return passLocal;
        });
        ASSERT_TRUE(global_ && local_);
    }
    // Waits until the global monitor has seen an event of `type`.
    bool heardGlobal(Type type) {
        return testing::processEventsUntil([&] {
            return std::ranges::any_of(globalEvents,
                                       [&](const MonitoredEvent& e) { return e.type == type; });
        });
    }

    std::vector<MonitoredEvent> globalEvents;
    std::vector<MonitoredEvent> localEvents;
    bool passLocal = true;
    std::optional<Subscription> global_;
    std::optional<Subscription> local_;
};

using Backends = ::testing::Types<SimBackend, X11Backend>;
TYPED_TEST_SUITE(EventMonitorsContractTest, Backends, testing::BackendNames);

TYPED_TEST(EventMonitorsContractTest, ClicksInOtherApplicationsReachOnlyGlobalMonitors) {
    this->watchEverything(kMouseDownEvents | kMouseUpEvents);
    const struct {
        int button;
        Type down;
        Type up;
    } cases[] = {{1, Type::leftMouseDown, Type::leftMouseUp},
                 {3, Type::rightMouseDown, Type::rightMouseUp},
                 {2, Type::otherMouseDown, Type::otherMouseUp}};
    const ScreenPoint point{40, 60};
    for (const auto& test : cases) {
        this->globalEvents.clear();
        this->backend().clickOtherApplication(point, test.button);
        ASSERT_TRUE(this->heardGlobal(test.up)) << test.button;
        ASSERT_EQ(this->globalEvents.size(), 2u) << test.button;
        EXPECT_EQ(this->globalEvents[0], (MonitoredEvent{test.down, point})) << test.button;
        EXPECT_EQ(this->globalEvents[1], (MonitoredEvent{test.up, point})) << test.button;
    }
    EXPECT_TRUE(this->localEvents.empty());
}

TYPED_TEST(EventMonitorsContractTest, ClicksInTheProgramsWindowReachLocalMonitorsWhichMayKeepThem) {
    this->watchEverything(kMouseDownEvents);
    EXPECT_TRUE(this->backend().clickOwnWindow(1));
    ASSERT_EQ(this->localEvents.size(), 1u);
    EXPECT_EQ(this->localEvents[0].type, Type::leftMouseDown);
    EXPECT_EQ(this->localEvents[0].location, kOwnWindowPoint);
    EXPECT_EQ(this->localEvents[0].window, this->backend().ownWindow());
    EXPECT_EQ(this->localEvents[0].parentWindow, 0u);

    this->passLocal = false;
    // A press kept from the window never comes: a second without it shows as much.
    EXPECT_FALSE(this->backend().clickOwnWindow(3, std::chrono::seconds(1)))
        << "a swallowed click never reaches the window";
    ASSERT_EQ(this->localEvents.size(), 2u);
    EXPECT_EQ(this->localEvents[1].type, Type::rightMouseDown);
    this->backend().settle();
    EXPECT_TRUE(this->globalEvents.empty());
}

TYPED_TEST(EventMonitorsContractTest, MotionReportsWhereThePointerCameToRest) {
    this->watchEverything(maskOf(Type::mouseMoved));
    for (const ScreenPoint point : {ScreenPoint{10, 10}, ScreenPoint{20, 15}, ScreenPoint{33, 44}})
        this->backend().moveOverOtherApplication(point);
    ASSERT_TRUE(testing::processEventsUntil([&] {
        return !this->globalEvents.empty() &&
               this->globalEvents.back().location == ScreenPoint{33, 44};
    }));
    for (const MonitoredEvent& event : this->globalEvents)
        EXPECT_EQ(event.type, Type::mouseMoved);
}

TYPED_TEST(EventMonitorsContractTest, EscapeInAnotherApplicationIsTheEscapeKeyCode) {
    this->watchEverything(maskOf(Type::keyDown));
    this->backend().pressEscapeInOtherApplication();
    ASSERT_TRUE(this->heardGlobal(Type::keyDown));
    EXPECT_EQ(this->globalEvents.back().keyCode, key_code::escape);
}

TYPED_TEST(EventMonitorsContractTest, AMonitorHearsNothingOnceItsSubscriptionEnds) {
    this->watchEverything(kMouseDownEvents);
    int heardAfterwards = 0;
    auto second = this->port().addGlobalMonitor(kMouseDownEvents,
                                                [&](const MonitoredEvent&) { ++heardAfterwards; });
    ASSERT_TRUE(second);
    second->reset();
    this->backend().clickOtherApplication({50, 50}, 1);
    ASSERT_TRUE(this->heardGlobal(Type::leftMouseDown)) << "the first monitor still hears";
    EXPECT_EQ(heardAfterwards, 0);
}

TYPED_TEST(EventMonitorsContractTest, AMonitorEndedByAnEarlierHandlerOfTheSameEventHearsNothing) {
    this->watchEverything(kMouseDownEvents);
    std::optional<Subscription> second;
    int heardBySecond = 0;
    auto first = this->port().addGlobalMonitor(kMouseDownEvents,
                                               [&](const MonitoredEvent&) { second.reset(); });
    second = this->port().addGlobalMonitor(kMouseDownEvents,
                                           [&](const MonitoredEvent&) { ++heardBySecond; });
    ASSERT_TRUE(first && second);
    this->backend().clickOtherApplication({50, 50}, 1);
    ASSERT_TRUE(this->heardGlobal(Type::leftMouseDown));
    EXPECT_FALSE(second);
    EXPECT_EQ(heardBySecond, 0);
}

TYPED_TEST(EventMonitorsContractTest, PressedButtonsAreTheButtonsHeldNow) {
    this->backend().moveOverOtherApplication({60, 60});
    this->backend().holdButton(1, true);
    EXPECT_EQ(this->port().pressedMouseButtons(), mouse_button::left);
    this->backend().holdButton(3, true);
    EXPECT_EQ(this->port().pressedMouseButtons(), mouse_button::left | mouse_button::right);
    this->backend().holdButton(1, false);
    this->backend().holdButton(3, false);
    EXPECT_EQ(this->port().pressedMouseButtons(), 0u);
}

// A burst of motion faster than the event loop turns is one evaluation per turn, not one per
// step: the island's hover check never runs hundreds of times for one sweep of the mouse.
TEST(EventMonitorsX11Test, ABurstOfMotionIsGatheredIntoFewDeliveries) {
    X11Backend backend;
    ASSERT_EQ(backend.problem(), "");
    std::vector<ScreenPoint> heard;
    auto monitor = backend.port().addGlobalMonitor(
        maskOf(Type::mouseMoved),
        [&](const MonitoredEvent& event) { heard.push_back(event.location); });
    ASSERT_TRUE(monitor);
    constexpr int kSteps = 200;
    for (int step = 0; step < kSteps; ++step)
        backend.input().moveTo(step % 250, 5 + step % 7, /*sync=*/false);
    backend.input().moveTo(251, 9);
    ASSERT_TRUE(testing::processEventsUntil([&] {
        return !heard.empty() && heard.back() == ScreenPoint{251, 9};
    }));
    EXPECT_LT(heard.size(), static_cast<std::size_t>(kSteps / 4));
    EXPECT_EQ(static_cast<std::size_t>(backend.adapter().motionDeliveriesForTest()), heard.size());
}

// Reading the pointer is a round trip to the server that takes in the input sent meanwhile: that
// input still reaches the monitors, though the connection's socket has nothing more to show.
TEST(EventMonitorsX11Test, MotionTakenInByAPointerReadIsStillHeard) {
    X11Backend backend;
    ASSERT_EQ(backend.problem(), "");
    std::vector<ScreenPoint> heard;
    auto monitor = backend.port().addGlobalMonitor(
        maskOf(Type::mouseMoved),
        [&](const MonitoredEvent& event) { heard.push_back(event.location); });
    ASSERT_TRUE(monitor);
    backend.settle();
    heard.clear();
    backend.input().moveTo(41, 42);
    EXPECT_EQ(backend.port().pressedMouseButtons(), 0u);
    EXPECT_TRUE(testing::processEventsUntil([&] {
        return !heard.empty() && heard.back() == ScreenPoint{41, 42};
    }));
}

// Without an X server's input connection no global monitor can be made, and the caller is told.
TEST(EventMonitorsX11Test, WithoutAnInputConnectionNoGlobalMonitorIsMade) {
    EventMonitorsX11 monitors(nullptr);
    EXPECT_EQ(monitors.addGlobalMonitor(kMouseDownEvents, [](const MonitoredEvent&) {}),
              std::nullopt);
    EXPECT_EQ(monitors.pressedMouseButtons(), 0u);
}

}  // namespace event_monitors_contract
}  // namespace korvane::platform
