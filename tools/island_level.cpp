#include "tools/island_level.h"

#include <algorithm>
#include <cmath>

namespace korvane {

std::string levelSymbol(IslandLevel::Kind kind, bool muted, double value) {
    if (kind.isBrightness())
        return value < 0.5 ? "sun.min.fill" : "sun.max.fill";
    switch (*kind.output) {
        case IslandOutput::speakers:
        case IslandOutput::display:
            break;
        default:
            return outputSymbol(*kind.output);
    }
    // `!(value > 0)` so that an undefined level reads as silent.
    if (muted || !(value > 0))
        return "speaker.slash.fill";
    if (value < 0.34)
        return "speaker.wave.1.fill";
    if (value < 0.67)
        return "speaker.wave.2.fill";
    return "speaker.wave.3.fill";
}

double steppedLevel(double from, bool up, bool fine) {
    constexpr double kTolerance = 0.0001;
    const double steps = fine ? 64 : 16;
    const double level = std::isnan(from) ? 0 : std::clamp(from, 0.0, 1.0);
    const double position = level * steps;
    const double next =
        up ? std::floor(position + kTolerance) + 1 : std::ceil(position - kTolerance) - 1;
    return std::clamp(next / steps, 0.0, 1.0);
}

std::string outputSymbol(IslandOutput output) {
    switch (output) {
        case IslandOutput::speakers:
            return "speaker.wave.2.fill";
        case IslandOutput::headphones:
            return "headphones";
        case IslandOutput::airpods:
            return "airpods";
        case IslandOutput::airpodsPro:
            return "airpods.pro";
        case IslandOutput::airpodsMax:
            return "airpodsmax";
        case IslandOutput::beats:
            return "beats.headphones";
        case IslandOutput::display:
            return "tv";
    }
    return "headphones";
}

}  // namespace korvane
