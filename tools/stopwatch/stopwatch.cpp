#include "tools/stopwatch/stopwatch.h"

#include <algorithm>

namespace korvane {

namespace {

double lapSeconds(WallTime from, WallTime to) {
    return std::max(0.0, std::chrono::duration<double>(to - from).count());
}

}  // namespace

Stopwatch::Standing Stopwatch::standing() const {
    if (startedAt)
        return Standing::running;
    return banked > 0 ? Standing::paused : Standing::off;
}

double Stopwatch::elapsed(WallTime now) const {
    return banked + (startedAt ? lapSeconds(*startedAt, now) : 0.0);
}

Stopwatch Stopwatch::toggled(WallTime now) const {
    if (startedAt)
        return {banked + lapSeconds(*startedAt, now), std::nullopt};
    return {banked, now};
}

}  // namespace korvane
