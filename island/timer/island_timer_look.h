#pragma once

// IslandTimerLook: what every timer view of the island shows of the one countdown at a moment:
// the band's timer button (its time, tooltip and value for assistive tools), the strip's time,
// the Timer page's face (its ring, time, end time), its title, subtitle and controls, and the
// alert's line naming the timer that ended. Times left are clock texts rounded up to whole
// seconds, never below 0; end times are the locale's short time of day. Plain values, any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "tools/timer/countdown.h"

namespace korvane {

struct IslandTimerLook {
    TimerStanding standing = TimerStanding::off;

    // The time left as a clock ("4:05"); the clock text of 0 once finished; empty while off.
    std::string timeText;
    // The band button's tooltip and its value for assistive tools.
    std::string buttonHelp;
    std::string buttonValue;

    // The face's ring: the share left (a full ring once finished) and the small ring's share
    // (not forced full).
    double faceFraction = 0;
    double ringFraction = 0;
    // The face's time is drawn smaller from an hour left.
    bool faceTimeLong = false;
    // The end time of a running countdown; empty otherwise (the face then has no end row).
    std::string endTime;
    // The face's value for assistive tools.
    std::string faceValue;

    // The Timer page's countdown content.
    std::string title;
    std::string subtitle;
    std::string primaryTitle;
    std::string primarySymbol;
    std::string miniSymbol;
    std::string miniHelp;

    bool operator==(const IslandTimerLook&) const = default;
};

// The look of `countdown` with `remaining` seconds and `fraction` of its length left;
// `lastLength` names what a click on an idle button starts.
IslandTimerLook islandTimerLook(const std::optional<Countdown>& countdown, double remaining,
                                double fraction, double lastLength, std::string_view locale,
                                std::string_view timeZone = {});

// "Timer for <length asked> ended at <time>" for a finished countdown; empty for any other.
std::string timerEndedText(const Countdown& countdown, std::string_view locale,
                           std::string_view timeZone = {});

// "+" and the length as the full duration text ("+1 min"): the plus capsules' titles.
std::string timerPlusText(double seconds, std::string_view locale);

// The strip's ring and bell for a strip `height` high: at most 24 and 13 points, never below 1.
double islandTimerStripRingSize(double height);
double islandTimerStripBellSize(double height);

// The timer's accent, opaque sRGB.
inline constexpr double kTimerAccentRed = 1.0;
inline constexpr double kTimerAccentGreen = 0.6;
inline constexpr double kTimerAccentBlue = 0.2;

}  // namespace korvane
