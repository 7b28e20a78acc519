#include "island/strip/island_recording_dot.h"

#include <chrono>

#include "core/scheduling/scheduler.h"

namespace korvane {
namespace {

// 2001-01-01 00:00:00 UTC, the reference date the blink counts its seconds from.
constexpr std::chrono::seconds kBlinkReferenceSinceUnixEpoch{978'307'200};

}  // namespace

bool islandRecordingDotBright(WallTime tick, bool reduceMotion) {
    if (reduceMotion)
        return true;
    const auto sinceReference = tick.time_since_epoch() - kBlinkReferenceSinceUnixEpoch;
    // Whole seconds, cut toward zero.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceReference).count();
    return seconds % 2 == 0;
}

IslandRecordingDotBlink::IslandRecordingDotBlink(Scheduler& mainQueue, bool reduceMotion)
    : mainQueue_(mainQueue), reduceMotion_(reduceMotion) {
    tick();
    timer_ = mainQueue_.every(std::chrono::seconds(1), [this] { tick(); });
}

void IslandRecordingDotBlink::tick() {
    bright.set(islandRecordingDotBright(mainQueue_.clock().now(), reduceMotion_));
}

}  // namespace korvane
