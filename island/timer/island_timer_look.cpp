#include "island/timer/island_timer_look.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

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
        look.buttonHelp = fmt::format(
            fmt::runtime(localized("IslandTimer",
                                   "Timer \u2014 click to start {}, hold to choose how long")),
            fullDurationText(lastLength, locale));
        look.buttonValue = localized("IslandTimer", "Off");
        return look;
    }
    look.faceValue = fmt::format(fmt::runtime(localized("IslandTimer", "{} left")), leftWords);
    switch (look.standing) {
        case TimerStanding::off:
            break;
        case TimerStanding::running:
            look.buttonHelp =
                localized("IslandTimer",
                          "Timer running \u2014 click to pause, hold to choose another length");
            look.buttonValue = look.faceValue;
            look.title = asked;
            if (const auto* running = std::get_if<Countdown::Running>(&countdown->phase)) {
                look.endTime = shortTimeText(running->endsAt, locale, timeZone);
                look.subtitle =
                    fmt::format(fmt::runtime(localized("IslandTimer", "Ends at {}")), look.endTime);
            }
            look.primaryTitle = localized("IslandTimer", "Pause");
            look.primarySymbol = "pause.fill";
            look.miniSymbol = "xmark";
            look.miniHelp = localized("IslandTimer", "Cancel");
            break;
        case TimerStanding::paused:
            look.buttonHelp =
                localized("IslandTimer",
                          "Timer paused \u2014 click to continue, hold to choose another length");
            look.buttonValue =
                fmt::format(fmt::runtime(localized("IslandTimer", "Paused, {}")), leftWords);
            look.title = asked;
            look.subtitle = localized("IslandTimer", "Paused");
            look.primaryTitle = localized("IslandTimer", "Resume");
            look.primarySymbol = "play.fill";
            look.miniSymbol = "xmark";
            look.miniHelp = localized("IslandTimer", "Cancel");
            break;
        case TimerStanding::finished:
            look.buttonHelp = localized("IslandTimer", "Time's Up \u2014 click to stop");
            look.buttonValue = localized("IslandTimer", "Time's Up");
            look.faceValue = look.buttonValue;
            look.faceFraction = 1;
            look.title = localized("IslandTimer", "Time's Up");
            look.subtitle = timerEndedText(*countdown, locale, timeZone);
            look.primaryTitle = localized("IslandTimer", "Stop");
            look.primarySymbol = "stop.fill";
            look.miniSymbol = "arrow.clockwise";
            look.miniHelp = localized("IslandTimer", "Restart");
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
    return fmt::format(fmt::runtime(localized("IslandTimer", "Timer for {} ended at {}")),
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
