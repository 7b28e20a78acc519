// The island's presentation engine on the pointer's hot paths: heap allocations per hover
// evaluation (pointer away from every zone, and resting in a zone while the dwell runs) and per
// poll tick of the open island (pointer inside, and outside before the fold), and the timer
// wake-ups of a hidden and of a compact island over 60 s of pointer motion at 1 kHz. The engine
// runs over a manual main queue, in-memory settings and the island model, as in its tests.

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "bench/testing/allocation_counter.h"
#include "bench/testing/counting_scheduler.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/testing/island_presentation_hooks_fake.h"
#include "platform/display/screens.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using bench::CountingScheduler;

platform::Screen builtInScreen() {
    platform::Screen screen{{0, 0, 1512, 982}, {0, 37, 1512, 982 - 37 - 70}};
    screen.safeAreaTopInset = 32;
    screen.auxiliaryTopLeftArea = platform::ScreenRect{0, 0, 663, 32};
    screen.auxiliaryTopRightArea = platform::ScreenRect{848, 0, 664, 32};
    return screen;
}

struct Rig {
    Rig() {
        testing::IslandPresentationHooksFake::Steps& hooks = world.steps;
        hooks.pointerLocation = [this] { return pointer; };
        hooks.activity = [this] { return activity; };
        hooks.detectDisplays = [] {
            const platform::Screen screens[] = {builtInScreen(),
                                                {{1512, 0, 1920, 1080}, {1512, 24, 1920, 1056}}};
            return islandDisplays(screens, 24, IslandPosition::top, IslandShapeStyle::ridud);
        };
        hooks.panelVisible = [this] { return panelVisible; };
        hooks.orderPanelFront = [this] { panelVisible = true; };
        hooks.orderPanelOut = [this] { panelVisible = false; };
        hooks.installMonitors = [] { return true; };
        engine = std::make_unique<IslandPresentationEngine>(model, settings, scheduler, world);
        engine->start();
        scheduler.queue.runPending();
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    CountingScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    Point pointer{200, 400};
    IslandActivity activity;
    bool panelVisible = false;
    testing::IslandPresentationHooksFake world;
    std::unique_ptr<IslandPresentationEngine> engine;
};

struct PerCall {
    double allocations = 0;
    double nanoseconds = 0;
};

// Heap allocations and time per call of `step`, over `count` calls after a warm-up.
PerCall measure(int count, const std::function<void()>& step) {
    for (int i = 0; i < 100; ++i) {
        step();
    }
    const long before = bench::heapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        step();
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return {static_cast<double>(bench::heapAllocations() - before) / count, spent.count() / count};
}

void report(const char* what, PerCall figures) {
    std::printf("%-52s %.3f heap allocations, %.0f ns\n", what, figures.allocations,
                figures.nanoseconds);
}

// Timer wake-ups over 60 s while the pointer moves every millisecond, away from every zone.
long wakeUpsOverAMinute(Rig& rig) {
    const long before = rig.scheduler.wakeUps;
    for (int ms = 0; ms < 60'000; ++ms) {
        rig.pointer = {200.0 + ms % 400, 300.0 + ms % 200};
        rig.engine->pointerMoved();
        rig.scheduler.queue.advanceBy(std::chrono::milliseconds(1));
    }
    return rig.scheduler.wakeUps - before;
}

}  // namespace
}  // namespace korvane

int main() {
    using namespace korvane;
    constexpr int kCalls = 100'000;

    Rig away;
    const PerCall hoverAway = measure(kCalls, [&] {
        away.pointer.x = away.pointer.x == 200 ? 201 : 200;
        away.engine->pointerMoved();
    });

    Rig dwelling;
    dwelling.pointer = {755, 970};  // on the camera housing; the dwell timer runs, time stands
    const PerCall hoverDwelling = measure(kCalls, [&] { dwelling.engine->pointerMoved(); });

    Rig open;
    open.engine->show(IslandPresentation::expanded, open.engine->displays()[0], true, false);
    open.pointer = {755, 800};
    const PerCall pollInside = measure(kCalls, [&] { open.engine->pollTick(); });
    open.pointer = {200, 400};  // left it; time stands, so the fold never comes
    const PerCall pollOutside = measure(kCalls, [&] { open.engine->pollTick(); });

    Rig hidden;
    const long hiddenWakeUps = wakeUpsOverAMinute(hidden);
    Rig compact;
    compact.activity.microphoneMuted = true;
    compact.engine->fold(false);
    const bool isCompact = compact.engine->state() == IslandPresentation::compact;
    const long compactWakeUps = wakeUpsOverAMinute(compact);

    report("per hover evaluation, pointer away from the zones:", hoverAway);
    report("per hover evaluation, pointer dwelling in a zone:", hoverDwelling);
    report("per poll tick, pointer inside the open island:", pollInside);
    report("per poll tick, pointer outside, before the fold:", pollOutside);
    std::printf("%-52s %ld\n", "timer wake-ups over 60 s of 1 kHz motion, hidden:", hiddenWakeUps);
    std::printf("%-52s %ld%s\n",
                "timer wake-ups over 60 s of 1 kHz motion, compact:", compactWakeUps,
                isCompact ? "" : " (the island did not rest compact)");
    return 0;
}
