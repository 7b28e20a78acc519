// The meeting countdown's running cost, over a manual main queue as in its tests: heap allocations
// per tick of a running countdown (with no one and with one subscriber to its state, beside what
// the manual queue allocates per firing of its own), the
// states published per tick, and the timer wake-ups over 60 s at rest (before any showing, and
// after an outcome has hidden). Goals: 0 allocations per tick, at most 1 publish per tick, 0
// wake-ups at rest.

#include <cstdio>
#include <functional>

#include "bench/testing/allocation_counter.h"
#include "bench/testing/counting_scheduler.h"
#include "core/scheduling/manual_scheduler.h"
#include "meetings/countdown/desktop_meeting_countdown_controller.h"
#include "platform/sim/display/desktop_appearance_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/system/system_events_sim.h"

namespace korvane {
namespace {

using bench::CountingScheduler;

struct Rig {
    CountingScheduler mainQueue;
    platform::ScreensSim screens;
    platform::DesktopAppearanceSim appearance;
    platform::SystemEventsSim systemEvents;
    // No panel: the panel's drawing is Qt's, not the countdown's.
    DesktopMeetingCountdownController controller{
        {mainQueue, screens, appearance, systemEvents, {}}};
};

constexpr int kTicks = 10000;
// Longer than the standard library keeps in place: a copied title would allocate.
constexpr const char* kTitle = "Weekly design review with the platform and the island teams";

struct PerTick {
    double allocations = 0;
    double publishes = 0;
};

PerTick measureTicks(bool subscribed) {
    Rig rig;
    long publishes = 0;
    Subscription watch;
    if (subscribed)
        watch = rig.controller.state.subscribe(
            [&](const MeetingCountdownView::State&) { ++publishes; });
    rig.controller.startCountdown(MeetingCountdownController::Countdown::start(kTitle), {}, kTicks);
    // A few ticks first, so that the queue's own bookkeeping has settled.
    rig.mainQueue.queue.advanceBy(seconds(1));
    publishes = 0;
    const long before = bench::heapAllocations();
    for (int tick = 0; tick < kTicks / 2; ++tick)
        rig.mainQueue.queue.advanceBy(seconds(DesktopMeetingCountdownController::kTickSeconds));
    const long allocations = bench::heapAllocations() - before;
    return {static_cast<double>(allocations) / (kTicks / 2),
            static_cast<double>(publishes) / (kTicks / 2)};
}

// What the manual queue itself allocates per firing of a repeating timer that does nothing: the
// part of the tick's figure that is the test queue's bookkeeping, not the countdown's.
double queueAllocationsPerFiring() {
    ManualScheduler queue;
    Subscription timer = queue.every(seconds(0.25), [] {});
    queue.advanceBy(seconds(1));
    const long before = bench::heapAllocations();
    for (int tick = 0; tick < kTicks / 2; ++tick)
        queue.advanceBy(seconds(0.25));
    return static_cast<double>(bench::heapAllocations() - before) / (kTicks / 2);
}

long wakeUpsAtRest(bool afterAnOutcome) {
    Rig rig;
    if (afterAnOutcome) {
        rig.controller.showSkipped(kTitle);
        rig.mainQueue.queue.advanceBy(seconds(2));
    }
    const long before = rig.mainQueue.wakeUps;
    rig.mainQueue.queue.advanceBy(seconds(60));
    return rig.mainQueue.wakeUps - before;
}

}  // namespace
}  // namespace korvane

int main() {
    using namespace korvane;
    const PerTick alone = measureTicks(false);
    const PerTick watched = measureTicks(true);
    std::printf("%-56s %.3f\n", "heap allocations per tick, no subscriber:", alone.allocations);
    std::printf("%-56s %.3f\n", "heap allocations per tick, one subscriber:", watched.allocations);
    std::printf("%-56s %.3f\n",
                "of which the manual queue's own, per firing:", queueAllocationsPerFiring());
    std::printf("%-56s %.3f\n", "states published per tick:", watched.publishes);
    std::printf("%-56s %ld\n",
                "timer wake-ups over 60 s, before any showing:", wakeUpsAtRest(false));
    std::printf("%-56s %ld\n",
                "timer wake-ups over 60 s, after an outcome hid:", wakeUpsAtRest(true));
    return 0;
}
