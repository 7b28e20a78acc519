// Timer wake-ups of the Meetings page over a simulated day: the page refreshes at every whole
// minute while its window is open and sets no timer while it is closed. The window is the
// program's controller over a window that owns the page's minute refresh, as the page's view
// model does in the program. Counters: wake-ups while open and while closed (goal: 0).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/testing/counting_scheduler.h"
#include "meetings/page/island_meetings_minute_refresh.h"
#include "meetings/page/island_meetings_window.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/windows/meetings_panel.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// A window that holds the page's minute refresh for as long as it exists.
class PageWindow final : public platform::MeetingsPanel {
public:
    explicit PageWindow(Scheduler& mainQueue) : refresh_(mainQueue, [this] { ++redraws; }) {}
    void setFrame(const Rect& frame) override { frame_ = frame; }
    Rect frame() const override { return frame_; }
    void makeKeyAndOrderFront() override { visible_ = true; }
    void orderFront() override { visible_ = true; }
    void orderOut() override { visible_ = false; }
    bool isVisible() const override { return visible_; }
    bool isKey() const override { return visible_; }
    void setAlpha(double) override {}
    double alpha() const override { return 1; }
    void fadeIn(double) override {}
    std::uint32_t windowNumber() const override { return 0; }

    long redraws = 0;

private:
    IslandMeetingsMinuteRefresh refresh_;
    Rect frame_;
    bool visible_ = false;
};

void BM_MeetingsPageWakeUpsOverADay(benchmark::State& state) {
    long open = 0;
    long closed = 0;
    for (auto _ : state) {
        bench::CountingScheduler mainQueue;
        platform::ScreensSim screens;
        IslandMeetingsWindow window({
            .mainQueue = mainQueue,
            .screens = screens,
            .islandPanel = [] { return std::optional<std::uint64_t>(1); },
            .makePanel =
                [&mainQueue](IslandMeetingsWindowController::Placement, const Rect&,
                             const IslandMeetingsWindowController::WorkspaceMaker&,
                             IslandFloatingLayer*) {
                    return std::make_unique<PageWindow>(mainQueue);
                },
        });
        // Open for ten minutes, over the island and then on its own, then closed for the day.
        window.showInIsland({}, Rect{0, 500, 800, 380}, false, 0, true);
        mainQueue.queue.advanceBy(5min);
        window.showStandalone({});
        mainQueue.queue.advanceBy(5min);
        window.dismiss();
        mainQueue.queue.runPending();
        open += mainQueue.wakeUps;
        const long before = mainQueue.wakeUps;
        mainQueue.queue.advanceBy(24h);
        closed += mainQueue.wakeUps - before;
    }
    state.counters["wake_ups_open"] = static_cast<double>(open) / state.iterations();
    state.counters["wake_ups_closed"] = static_cast<double>(closed) / state.iterations();
}
BENCHMARK(BM_MeetingsPageWakeUpsOverADay);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
