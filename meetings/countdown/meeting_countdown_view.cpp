#include "meetings/countdown/meeting_countdown_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/localized.h"

namespace korvane {
namespace {

using Kind = MeetingCountdownView::State::Kind;
using Answer = MeetingCountdownAnswer;

// No clock shows more than this many seconds (over a century): the rounding below stays in range.
constexpr double kLongestClockSeconds = 3.2e9;

MeetingCountdownView::Button button(Answer answer, std::string label, bool prominent) {
    return {answer, std::move(label), prominent};
}

}  // namespace

using State = MeetingCountdownView::State;

State State::counting(std::string title, double remaining, double total) {
    State state;
    state.kind = Kind::counting;
    state.title = std::move(title);
    state.remaining = remaining;
    state.total = total;
    return state;
}

State State::recording(std::string title, bool disclose) {
    State state;
    state.kind = Kind::recording;
    state.title = std::move(title);
    state.disclose = disclose;
    return state;
}

State State::stopping(std::string title, double remaining, double total,
                      MeetingStopPolicy::Reason reason) {
    State state = counting(std::move(title), remaining, total);
    state.kind = Kind::stopping;
    state.reason = reason;
    return state;
}

State State::skipped(std::string title) {
    State state;
    state.kind = Kind::skipped;
    state.title = std::move(title);
    return state;
}

State State::unanswered(std::string title) {
    State state = skipped(std::move(title));
    state.kind = Kind::unanswered;
    return state;
}

State State::kept(std::string title) {
    State state = skipped(std::move(title));
    state.kind = Kind::kept;
    return state;
}

State State::stopped(std::string title, bool taughtSeries) {
    State state = skipped(std::move(title));
    state.kind = Kind::stopped;
    state.taughtSeries = taughtSeries;
    return state;
}

bool State::operator==(const State& other) const {
    if (kind != other.kind)
        return false;
    switch (kind) {
        case Kind::counting:
            return title == other.title && remaining == other.remaining && total == other.total;
        case Kind::recording:
            return title == other.title && disclose == other.disclose;
        case Kind::stopping:
            return title == other.title && remaining == other.remaining && total == other.total &&
                   reason == other.reason;
        case Kind::skipped:
        case Kind::unanswered:
        case Kind::kept:
            return title == other.title;
        case Kind::stopped:
            return title == other.title && taughtSeries == other.taughtSeries;
        case Kind::idle:
            return true;
    }
    return true;
}

std::string State::headline() const {
    switch (kind) {
        case Kind::recording:
        case Kind::kept:
            return fmt::format(fmt::runtime(localized("MeetingCountdownView", "Recording — {}")),
                               title);
        case Kind::stopped:
            return fmt::format(fmt::runtime(localized("MeetingCountdownView", "Stopped — {}")),
                               title);
        case Kind::idle:
            return {};
        case Kind::counting:
        case Kind::stopping:
        case Kind::skipped:
        case Kind::unanswered:
            return title;
    }
    return title;
}

std::string State::detailTemplate() const {
    switch (kind) {
        case Kind::counting:
            return localized("MeetingCountdownView",
                             "Starting in {} — say if you want this recorded");
        case Kind::recording:
            return disclose ? localized("MeetingCountdownView",
                                        "Set to record automatically. You can change that in "
                                        "Settings.")
                            : localized("MeetingCountdownView", "Recording this meeting.");
        case Kind::stopping:
            return reason == MeetingStopPolicy::Reason::meetingEnded
                       ? localized("MeetingCountdownView", "The meeting has ended. Stopping in {}")
                       : localized("MeetingCountdownView",
                                   "No meeting is scheduled. Stopping in {}");
        case Kind::skipped:
            return localized("MeetingCountdownView", "Skipped — nothing was recorded.");
        case Kind::unanswered:
            return localized("MeetingCountdownView", "No answer, so nothing was recorded.");
        case Kind::kept:
            return localized("MeetingCountdownView",
                             "Still recording. Korvane will ask again in an hour.");
        case Kind::stopped:
            return taughtSeries
                       ? localized("MeetingCountdownView",
                                   "Stopped. Korvane will record this meeting by itself less "
                                   "often.")
                       : localized("MeetingCountdownView",
                                   "Recording stopped. Your notes are saved.");
        case Kind::idle:
            return {};
    }
    return {};
}

std::string State::detail() const {
    if (kind == Kind::counting || kind == Kind::stopping)
        return fmt::format(fmt::runtime(detailTemplate()),
                           MeetingCountdownView::clockText(remaining));
    return detailTemplate();
}

MeetingCountdownView::Look MeetingCountdownView::look(const State& state) {
    Look look;
    switch (state.kind) {
        case Kind::counting:
            look.ring = true;
            look.ringFraction = ringFraction(state.remaining, state.total);
            look.tint = Tint::accent;
            look.buttons = {
                button(Answer::record, localized("MeetingCountdownView", "Record now"), true),
                button(Answer::skip, localized("MeetingCountdownView", "Skip"), false)};
            break;
        case Kind::stopping:
            look.ring = true;
            look.ringFraction = ringFraction(state.remaining, state.total);
            look.tint = Tint::red;
            look.buttons = {
                button(Answer::keep, localized("MeetingCountdownView", "Keep recording"), true),
                button(Answer::stop, localized("MeetingCountdownView", "Stop"), false)};
            break;
        case Kind::recording:
        case Kind::kept:
            look.symbol = "record.circle.fill";
            look.symbolSize = 26;
            look.tint = Tint::red;
            if (state.kind == Kind::recording) {
                if (state.disclose)
                    look.buttons.push_back(button(Answer::openSettings,
                                                  localized("MeetingCountdownView", "Settings"),
                                                  false));
                look.buttons.push_back(
                    button(Answer::stop, localized("MeetingCountdownView", "Stop"), false));
            }
            break;
        case Kind::stopped:
            look.symbol = "stop.circle.fill";
            look.symbolSize = 26;
            break;
        case Kind::skipped:
        case Kind::unanswered:
        case Kind::idle:
            look.symbol = "calendar";
            look.symbolSize = 22;
            break;
    }
    return look;
}

std::int64_t MeetingCountdownView::clockSeconds(double seconds) {
    // A time that is not a number or endless reads as 0, as a negative one does.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    return static_cast<std::int64_t>(std::round(std::min(seconds, kLongestClockSeconds)));
}

std::string MeetingCountdownView::clockText(double seconds) {
    const std::int64_t whole = clockSeconds(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

double MeetingCountdownView::ringFraction(double remaining, double total) {
    if (!std::isfinite(remaining))
        remaining = 0;
    if (!std::isfinite(total))
        total = 0;
    return std::clamp(remaining / std::max(total, 1.0), 0.0, 1.0);
}

}  // namespace korvane
