// The caret read through AT-SPI against a real Qt text field on a private X server and
// accessibility bus: median and worst time of one readCaretContext(), which finds the focused
// field of the active window and reads its selection, length and the two windows.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "dictation/seam/caret_reader.h"
#include "platform/linux/input/accessibility_atspi.h"
#include "platform/testing/accessibility_bus.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

void BM_CaretReadThroughAtspi(benchmark::State& state) {
    if (!platform::testing::AccessibilityDesktop::shared().ready()) {
        state.SkipWithError("Xvfb or the accessibility bus could not be started");
        return;
    }
    std::string text;
    while (text.size() < 2000)
        text += "A line of text that the user is writing, with a caret somewhere in it.\n";
    platform::testing::TestApplication field(
        {KORVANE_ACCESSIBLE_TEXT_FIELD, text, "1000", "1000", "lines"});
    platform::AccessibilityAtspi accessibility;
    CaretReader reader(accessibility);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!reader.readCaretContext().before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const auto context = reader.readCaretContext();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count());
        if (!context.before)
            state.SkipWithError("the field could not be read");
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
}
BENCHMARK(BM_CaretReadThroughAtspi)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace korvane
