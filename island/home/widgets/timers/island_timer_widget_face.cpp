#include "island/home/widgets/timers/island_timer_widget_face.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {

IslandWidgetFace islandTimerWidgetFace(const std::optional<Countdown>& countdown, double lastLength,
                                       WallTime now, std::string_view locale,
                                       std::string_view timeZone) {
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
            face.buttonLabel = localized("IslandTimerWidget", "Start");
            face.accessibilityValue = localized("IslandTimerWidget", "Off");
            break;
        case TimerStanding::running:
            if (const auto* running = std::get_if<Countdown::Running>(&countdown->phase))
                face.caption =
                    fmt::format(fmt::runtime(localized("IslandTimerWidget", "Ends at {}")),
                                shortTimeText(running->endsAt, locale, timeZone));
            face.buttonSymbol = "pause.fill";
            face.buttonLabel = localized("IslandTimerWidget", "Pause");
            face.accessibilityValue =
                fmt::format(fmt::runtime(localized("IslandTimerWidget", "{} left")),
                            shortDurationText(remaining, locale));
            break;
        case TimerStanding::paused:
            face.tone = IslandWidgetFace::Tone::tint;
            face.caption = localized("IslandTimerWidget", "Paused");
            face.buttonSymbol = "play.fill";
            face.buttonLabel = localized("IslandTimerWidget", "Resume");
            face.accessibilityValue =
                fmt::format(fmt::runtime(localized("IslandTimerWidget", "Paused, {}")),
                            shortDurationText(remaining, locale));
            break;
        case TimerStanding::finished:
            face.tone = IslandWidgetFace::Tone::tint;
            face.caption = localized("IslandTimerWidget", "Time's Up");
            face.buttonSymbol = "stop.fill";
            face.buttonLabel = localized("IslandTimerWidget", "Stop");
            face.accessibilityValue = localized("IslandTimerWidget", "Time's Up");
            break;
    }
    return face;
}

}  // namespace korvane
