// Pointer motion on X11 as the island's hover check sees it: a 1 kHz burst of raw motion (one
// XTest move per millisecond for a second, on a private X server) against a global motion
// monitor, with the Qt event loop turning as it does in the program. Reports the deliveries (each
// one hover evaluation in the island) per event-loop turn at most, and moves per delivery.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <thread>

#include "platform/linux/input/event_monitors_x11.h"
#include "platform/linux/x11/x11_input_connection.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/x11_test_input.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>

namespace korvane {
namespace {

using platform::MonitoredEvent;
using platform::MonitoredEventType;

void BM_MotionBurstAt1kHz(benchmark::State& state) {
    if (const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
        !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    auto connection = platform::X11InputConnection::open();
    platform::testing::X11TestInput input(std::getenv("DISPLAY"),
                                          platform::testing::X11TestInput::Source::program);
    if (!connection || !input.display()) {
        state.SkipWithError("no X connection");
        return;
    }
    platform::EventMonitorsX11 monitors(connection.get());
    int deliveries = 0;
    auto monitor = monitors.addGlobalMonitor(platform::maskOf(MonitoredEventType::mouseMoved),
                                             [&](const MonitoredEvent&) { ++deliveries; });
    constexpr int kMoves = 1000;
    int maxPerTurn = 0;
    int turns = 0;
    for (auto _ : state) {
        deliveries = 0;
        maxPerTurn = 0;
        turns = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int move = 0; move < kMoves; ++move) {
            input.moveTo(move % 600, 10 + move % 400, /*sync=*/false);
            XFlush(input.display());
            // One turn of the event loop between moves, as the program's loop runs freely.
            const int before = deliveries;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            ++turns;
            maxPerTurn = std::max(maxPerTurn, deliveries - before);
            std::this_thread::sleep_until(start + std::chrono::milliseconds(move + 1));
        }
        XSync(input.display(), False);
        for (int settle = 0; settle < 20; ++settle) {
            const int before = deliveries;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            ++turns;
            maxPerTurn = std::max(maxPerTurn, deliveries - before);
        }
    }
    state.counters["deliveries"] = deliveries;
    state.counters["max_per_turn"] = maxPerTurn;
    state.counters["moves_per_delivery"] =
        deliveries > 0 ? static_cast<double>(kMoves) / deliveries : 0;
    state.counters["turns"] = turns;
}
BENCHMARK(BM_MotionBurstAt1kHz)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvane
