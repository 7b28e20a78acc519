#include "island/strip/island_activity_marks.h"

#include <algorithm>
#include <cmath>

#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

// 2001-01-01 00:00:00 UTC, the reference date of the marks' frame times.
constexpr std::chrono::seconds kMarksReferenceSinceUnixEpoch{978'307'200};

}  // namespace

double islandMarkFrameSeconds(WallTime time) {
    const auto sinceReference = time.time_since_epoch() - kMarksReferenceSinceUnixEpoch;
    return std::chrono::duration<double>(sinceReference).count();
}

double islandVoiceLevel(double level) {
    if (!(level > 0))
        return 0;
    return std::min(level, 1.0);
}

double islandVoiceBarHeight(int index, double frameSeconds, double level, double tallest,
                            bool reduceMotion) {
    const double swing = std::max(tallest - kIslandVoiceBarWidth, 0.0);
    const double loudness = islandVoiceLevel(level);
    if (reduceMotion)
        return std::min(1.6 * loudness, 1.0) * swing + kIslandVoiceBarWidth;
    const double t = std::isfinite(frameSeconds) ? frameSeconds : 0;
    const double offset = 1.3 * index;
    const double wobble =
        (std::sin(9.1 * t + offset) + std::sin(5.3 * t + 2 * offset)) * 0.25 + 0.5;
    const double height = std::min(1.7 * loudness + 0.12, 1.0) * ((wobble * 0.65 + 0.35) * swing);
    return height + kIslandVoiceBarWidth;
}

double islandVoiceBarsWidth(int count) {
    if (count <= 0)
        return 0;
    return count * kIslandVoiceBarWidth + (count - 1) * kIslandVoiceBarGap;
}

IslandThinkingDot islandThinkingDot(int index, double frameSeconds, bool reduceMotion) {
    double fill = 1;
    if (!reduceMotion) {
        const double phase = 6 * (std::isfinite(frameSeconds) ? frameSeconds : 0);
        fill = (std::sin(phase - 0.9 * index) + 1) / 2;
    }
    return {.opacity = 0.5 + 0.5 * fill, .scale = 0.75 + 0.35 * fill};
}

std::string islandElapsedText(WallTime since, WallTime now, std::string_view locale) {
    const double seconds = std::chrono::duration<double>(now - since).count();
    return clockDurationText(std::max(seconds, 0.0), locale);
}

Duration islandElapsedNextTick(WallTime since, WallTime now) {
    if (now < since)
        return since - now;
    const auto second = std::chrono::duration_cast<Duration>(std::chrono::seconds(1));
    return second - (now - since) % second;
}

}  // namespace korvane
