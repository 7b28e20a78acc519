#include "tools/stopwatch/stopwatch.h"

namespace korvane {

namespace {

double lapSeconds(double from, double to) {
    const double lap = to - from;
    return lap > 0 ? lap : 0.0;  // a NaN difference adds nothing
}

}  // namespace

Stopwatch::Standing Stopwatch::standing() const {
    if (startedAt)
        return Standing::running;
    return banked > 0 ? Standing::paused : Standing::off;
}

double Stopwatch::elapsed(double now) const {
    return banked + (startedAt ? lapSeconds(*startedAt, now) : 0.0);
}

Stopwatch Stopwatch::toggled(double now) const {
    if (startedAt)
        return {banked + lapSeconds(*startedAt, now), std::nullopt};
    return {banked, now};
}

}  // namespace korvane
