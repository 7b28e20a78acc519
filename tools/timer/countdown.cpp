#include "tools/timer/countdown.h"

#include <algorithm>
#include <cmath>

namespace korvane {

TimerStanding timerStanding(const std::optional<Countdown>& countdown) {
    if (!countdown)
        return TimerStanding::off;
    if (std::holds_alternative<Countdown::Running>(countdown->phase))
        return TimerStanding::running;
    if (std::holds_alternative<Countdown::Paused>(countdown->phase))
        return TimerStanding::paused;
    return TimerStanding::finished;
}

double countdownLength(double seconds) {
    if (std::isnan(seconds))
        return 1;
    return std::clamp(std::round(seconds), 1.0, 86399.0);
}

bool isStaleFinish(WallTime deadline, WallTime noticed) {
    return noticed - deadline > std::chrono::seconds(60);
}

std::vector<double> addingTimerRecent(double length, const std::vector<double>& recents) {
    if (std::find(kTimerPresetLengths.begin(), kTimerPresetLengths.end(), length) !=
        kTimerPresetLengths.end())
        return recents;
    std::vector<double> added{length};
    for (double recent : recents)
        if (recent != length && added.size() < 4)
            added.push_back(recent);
    return added;
}

WallTime::duration wallSeconds(double seconds) {
    return std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

namespace {
constexpr double kLongestCountdown = 86399;

double secondsBetween(WallTime from, WallTime to) {
    return std::chrono::duration<double>(to - from).count();
}

// The seconds an extension adds to a countdown with `left` seconds to go (negative when it is
// overdue): at most what keeps the time left within a day less a second, while a negative amount
// is applied in full, shortening the countdown (with 600 s left, −900 takes 900 s off).
double addable(double seconds, double left) {
    return std::min(std::max(kLongestCountdown - left, 0.0), seconds);
}
}  // namespace

Countdown Countdown::paused(WallTime moment) const {
    const auto* running = std::get_if<Running>(&phase);
    if (!running)
        return *this;
    Countdown next = *this;
    next.phase = Paused{std::max(secondsBetween(moment, running->endsAt), 0.0)};
    return next;
}

Countdown Countdown::extended(double seconds, WallTime moment) const {
    Countdown next = *this;
    if (const auto* running = std::get_if<Running>(&phase)) {
        const double added = addable(seconds, secondsBetween(moment, running->endsAt));
        next.length += added;
        next.phase = Running{running->endsAt + wallSeconds(added)};
    } else if (const auto* paused = std::get_if<Paused>(&phase)) {
        const double added = addable(seconds, paused->remaining);
        next.length += added;
        next.phase = Paused{paused->remaining + added};
    } else {
        next.length = std::min(seconds, kLongestCountdown);
        next.phase = Running{moment + wallSeconds(next.length)};
    }
    return next;
}

double Countdown::remaining(WallTime moment) const {
    if (const auto* running = std::get_if<Running>(&phase))
        return std::max(secondsBetween(moment, running->endsAt), 0.0);
    if (const auto* paused = std::get_if<Paused>(&phase))
        return paused->remaining;
    return 0;
}

double Countdown::fractionRemaining(WallTime moment) const {
    if (!(length > 0))
        return 0;
    return std::clamp(remaining(moment) / length, 0.0, 1.0);
}

}  // namespace korvane
