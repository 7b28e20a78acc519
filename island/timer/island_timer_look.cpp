#include "island/timer/island_timer_look.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

constexpr const char* kTimerLookContext = "IslandTimer";

std::string timerText(const char* english) {
    return localized(kTimerLookContext, english);
}

std::string filled(const char* english, const std::string& value) {
    return fmt::format(fmt::runtime(timerText(english)), value);
}

// Whole seconds left, rounded up, so that 59.2 s reads 1:00 and the last second reads 0:01.
double shownSeconds(double remaining) {
    return std::isfinite(remaining) ? std::ceil(std::max(remaining, 0.0)) : 0;
}

}  // namespace

IslandTimerLook islandTimerLook(const std::optional<Countdown>& countdown, double remaining,
                                double fraction, double lastLength, std::string_view locale,
                                std::string_view timeZone) {
    IslandTimerLook look;
    look.standing = timerStanding(countdown);
    const double left = shownSeconds(remaining);
    const std::string leftWords = shortDurationText(left, locale);
    look.ringFraction = std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0);
    look.faceFraction = look.ringFraction;
    look.faceTimeLong = remaining >= 3600;
    const std::string asked = countdown ? fullDurationText(countdown->asked, locale) : "";

    if (look.standing == TimerStanding::off) {
        look.buttonHelp = filled("Timer \u2014 click to start {}, hold to choose how long",
                                 fullDurationText(lastLength, locale));
        look.buttonValue = timerText("Off");
        return look;
    }
    look.faceValue = filled("{} left", leftWords);
    switch (look.standing) {
        case TimerStanding::off:
            break;
        case TimerStanding::running:
            look.buttonHelp =
                timerText("Timer running \u2014 click to pause, hold to choose another length");
            look.buttonValue = look.faceValue;
            look.title = asked;
            if (const auto* running = std::get_if<Countdown::Running>(&countdown->phase)) {
                look.endTime = shortTimeText(running->endsAt, locale, timeZone);
                look.subtitle = filled("Ends at {}", look.endTime);
            }
            look.primaryTitle = timerText("Pause");
            look.primarySymbol = "pause.fill";
            look.miniSymbol = "xmark";
            look.miniHelp = timerText("Cancel");
            break;
        case TimerStanding::paused:
            look.buttonHelp =
                timerText("Timer paused \u2014 click to continue, hold to choose another length");
            look.buttonValue = filled("Paused, {}", leftWords);
            look.title = asked;
            look.subtitle = timerText("Paused");
            look.primaryTitle = timerText("Resume");
            look.primarySymbol = "play.fill";
            look.miniSymbol = "xmark";
            look.miniHelp = timerText("Cancel");
            break;
        case TimerStanding::finished:
            look.buttonHelp = timerText("Time's Up \u2014 click to stop");
            look.buttonValue = timerText("Time's Up");
            look.faceValue = look.buttonValue;
            look.faceFraction = 1;
            look.title = timerText("Time's Up");
            look.subtitle = timerEndedText(*countdown, locale, timeZone);
            look.primaryTitle = timerText("Stop");
            look.primarySymbol = "stop.fill";
            look.miniSymbol = "arrow.clockwise";
            look.miniHelp = timerText("Restart");
            break;
    }
    look.timeText = clockDurationText(left, locale);
    return look;
}

std::string timerEndedText(const Countdown& countdown, std::string_view locale,
                           std::string_view timeZone) {
    const auto* finished = std::get_if<Countdown::Finished>(&countdown.phase);
    if (!finished)
        return {};
    return fmt::format(fmt::runtime(timerText("Timer for {} ended at {}")),
                       fullDurationText(countdown.asked, locale),
                       shortTimeText(finished->endedAt, locale, timeZone));
}

std::string timerPlusText(double seconds, std::string_view locale) {
    return "+" + fullDurationText(seconds, locale);
}

double islandTimerStripRingSize(double height) {
    return std::max(std::min(height - 4, 24.0), 1.0);
}

double islandTimerStripBellSize(double height) {
    return std::max(std::min(height - 15, 13.0), 1.0);
}

}  // namespace korvane
