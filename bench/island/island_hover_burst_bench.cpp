// Hover evaluations per turn of the event loop while the pointer moves at 1 kHz: a thread moves
// the pointer of a private X server every millisecond for a second (XTest), the X11 pointer
// monitor hands the motion to the island's presentation engine, and the main thread's event loop
// counts its turns and the hover evaluations made in each. Reports the raw steps sent, the
// monitor's deliveries, the turns that evaluated and the most evaluations in one turn.

// The program's headers come before Qt's (whose `forever` macro would break a settings
// enumeration), and Xlib's last (its macros break Qt's).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/testing/island_presentation_hooks_fake.h"
#include "settings/testing/settings_fixture.h"

// clang-format off
#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "platform/linux/input/event_monitors_x11.h"
#include "platform/linux/x11/x11_input_connection.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/x11_test_input.h"
// clang-format on

int main() {
    using namespace korvane;
    namespace x11 = korvane::platform::testing;
    using platform::EventMonitorsX11;
    using platform::MonitoredEvent;
    using platform::MonitoredEventType;
    using platform::X11InputConnection;
    if (const auto problem = x11::guiApplicationOnPrivateDisplay(); !problem.empty()) {
        std::fprintf(stderr, "no private X server: %s\n", problem.c_str());
        return 1;
    }
    auto connection = X11InputConnection::open();
    if (!connection) {
        std::fprintf(stderr, "no XInput2 connection to the private X server\n");
        return 1;
    }
    EventMonitorsX11 monitors(connection.get());

    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler queue;
    IslandModel model{IslandMetrics{}, queue};
    long evaluations = 0;
    korvane::testing::IslandPresentationHooksFake world;
    korvane::testing::IslandPresentationHooksFake::Steps& hooks = world.steps;
    // Every hover evaluation reads the pointer once.
    hooks.pointerLocation = [&] {
        ++evaluations;
        return Point{200, 200};
    };
    hooks.detectDisplays = [] {
        const platform::Screen screens[] = {{{0, 0, 640, 480}, {0, 24, 640, 456}}};
        return islandDisplays(screens, 24, IslandPosition::top, IslandShapeStyle::ridud);
    };
    hooks.installMonitors = [] { return true; };
    IslandPresentationEngine engine(model, settings, queue, world);
    engine.start();

    long deliveries = 0;
    auto motion = monitors.addGlobalMonitor(platform::maskOf(MonitoredEventType::mouseMoved),
                                            [&](const MonitoredEvent&) {
                                                ++deliveries;
                                                engine.pointerMoved();
                                            });
    if (!motion) {
        std::fprintf(stderr, "the pointer monitor could not be installed\n");
        return 1;
    }

    long turnsThatEvaluated = 0;
    long mostInOneTurn = 0;
    long atTurnStart = 0;
    const auto endTurn = [&] {
        const long made = evaluations - atTurnStart;
        if (made > 0) {
            ++turnsThatEvaluated;
            mostInOneTurn = std::max(mostInOneTurn, made);
        }
        atTurnStart = evaluations;
    };
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     endTurn);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     endTurn);

    constexpr int kSteps = 1000;
    std::atomic<bool> done = false;
    std::thread mover([&] {
        x11::X11TestInput input(std::getenv("DISPLAY"), x11::X11TestInput::Source::program);
        auto next = std::chrono::steady_clock::now();
        for (int step = 0; step < kSteps; ++step) {
            input.moveTo(20 + step % 400, 100 + step % 200);
            next += std::chrono::milliseconds(1);
            std::this_thread::sleep_until(next);
        }
        input.moveTo(5, 5);
        done = true;
    });
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    mover.join();
    x11::processEventsUntil([] { return false; }, 200);
    endTurn();

    std::printf("raw motion steps sent in 1 s:                 %d\n", kSteps + 1);
    std::printf("motion deliveries to the island:              %ld\n", deliveries);
    std::printf("hover evaluations:                            %ld\n", evaluations);
    std::printf("event-loop turns with a hover evaluation:     %ld\n", turnsThatEvaluated);
    std::printf("most hover evaluations in one turn:           %ld\n", mostInOneTurn);
    return 0;
}
