#include "island/home/widgets/timers/island_timer_widget_face.h"

#include <algorithm>
#include <cmath>

#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {

IslandWidgetFace islandTimerWidgetFace(const std::optional<Countdown>& countdown, double lastLength,
                                       WallTime now, std::string_view locale,
                                       std::string_view timeZone) {
    constexpr const char* kTimerContext = "IslandTimerWidget";
    IslandWidgetFace face;
    const TimerStanding standing = timerStanding(countdown);
    const double remaining = countdown ? countdown->remaining(now) : 0;
    const double shown = standing == TimerStanding::off ? lastLength : remaining;
    // Not a number (a damaged stored length) shows as nothing left.
    const double seconds = std::isfinite(shown) ? std::ceil(std::max(shown, 0.0)) : 0;
    face.value = clockDurationText(seconds, locale);
    face.symbol = standing == TimerStanding::finished ? "bell.fill" : "timer";
    face.buttonOn = standing == TimerStanding::running || standing == TimerStanding::finished;
    switch (standing) {
        case TimerStanding::off:
            face.tone = IslandWidgetFace::Tone::dim;
            face.buttonSymbol = "play.fill";
            face.buttonLabel = localized(kTimerContext, "Start");
            face.accessibilityValue = localized(kTimerContext, "Off");
            break;
        case TimerStanding::running:
            if (const auto* running = std::get_if<Countdown::Running>(&countdown->phase))
                face.caption = localized(kTimerContext, "Ends at ") +
                               shortTimeText(running->endsAt, locale, timeZone);
            face.buttonSymbol = "pause.fill";
            face.buttonLabel = localized(kTimerContext, "Pause");
            face.accessibilityValue =
                shortDurationText(remaining, locale) + localized(kTimerContext, " left");
            break;
        case TimerStanding::paused:
            face.tone = IslandWidgetFace::Tone::tint;
            face.caption = localized(kTimerContext, "Paused");
            face.buttonSymbol = "play.fill";
            face.buttonLabel = localized(kTimerContext, "Resume");
            face.accessibilityValue =
                localized(kTimerContext, "Paused, ") + shortDurationText(remaining, locale);
            break;
        case TimerStanding::finished:
            face.tone = IslandWidgetFace::Tone::tint;
            face.caption = localized(kTimerContext, "Time's Up");
            face.buttonSymbol = "stop.fill";
            face.buttonLabel = localized(kTimerContext, "Stop");
            face.accessibilityValue = localized(kTimerContext, "Time's Up");
            break;
    }
    return face;
}

}  // namespace korvane
