#include "dictation/views/recording/level_meter.h"

#include <algorithm>

namespace korvane {

LevelMeterFill levelMeterFill(double level, bool active) {
    if (!active)
        return LevelMeterFill::clear;
    const double clamped = std::clamp(level, 0.0, 1.0);
    if (clamped < 0.7)
        return LevelMeterFill::green;
    if (clamped < 0.9)
        return LevelMeterFill::yellow;
    return LevelMeterFill::red;
}

double levelMeterFillWidth(double level, bool active, LevelMeterSize size) {
    const double share = active ? std::clamp(level, 0.0, 1.0) : 0.0;
    return std::max(size.width * share, size.height);
}

double levelMeterMarkOffset(double threshold, LevelMeterSize size) {
    if (!(threshold > 0))
        return -1;
    return size.width * std::min(threshold, 1.0) - 1;
}

}  // namespace korvane
