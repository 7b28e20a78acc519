#include "island/views/strip/island_marks.h"

#include <chrono>
#include <cmath>

#include "core/format/format_locale.h"
#include "island/strip/island_activity_marks.h"

namespace korvane {
namespace {

WallTime wallTimeOf(const QDateTime& time) {
    return WallTime(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

int roundedUpMilliseconds(Duration interval) {
    return static_cast<int>(std::ceil(std::chrono::duration<double, std::milli>(interval).count()));
}

}  // namespace

int IslandMarks::barFrameInterval() const {
    return roundedUpMilliseconds(kIslandVoiceBarsFrame);
}

int IslandMarks::dotFrameInterval() const {
    return roundedUpMilliseconds(kIslandThinkingDotsFrame);
}

double IslandMarks::barWidth() const {
    return kIslandVoiceBarWidth;
}

double IslandMarks::barGap() const {
    return kIslandVoiceBarGap;
}

double IslandMarks::frameTime() const {
    return islandMarkFrameSeconds(std::chrono::system_clock::now());
}

double IslandMarks::barHeight(int index, double frameTime, double level, double tallest,
                              bool reduceMotion) const {
    return islandVoiceBarHeight(index, frameTime, level, tallest, reduceMotion);
}

double IslandMarks::barsWidth(int count) const {
    return islandVoiceBarsWidth(count);
}

double IslandMarks::dotOpacity(int index, double frameTime, bool reduceMotion) const {
    return islandThinkingDot(index, frameTime, reduceMotion).opacity;
}

double IslandMarks::dotScale(int index, double frameTime, bool reduceMotion) const {
    return islandThinkingDot(index, frameTime, reduceMotion).scale;
}

QString IslandMarks::elapsedText(const QDateTime& since, const QDateTime& now) const {
    if (!since.isValid() || !now.isValid())
        return QString::fromStdString(islandElapsedText({}, {}, userFormatLocale()));
    return QString::fromStdString(
        islandElapsedText(wallTimeOf(since), wallTimeOf(now), userFormatLocale()));
}

int IslandMarks::elapsedNextTick(const QDateTime& since, const QDateTime& now) const {
    if (!since.isValid() || !now.isValid())
        return 1000;
    const Duration wait = islandElapsedNextTick(wallTimeOf(since), wallTimeOf(now));
    return std::max(1, roundedUpMilliseconds(wait));
}

}  // namespace korvane

#include "moc_island_marks.cpp"
