#include "platform/linux/files/internal/ics_rule_window.h"

#include <algorithm>
#include <cstdlib>

#include "platform/linux/files/internal/ics_time_zone.h"

namespace korvane::platform::internal {

namespace {

// libical gives no time after the year 2582; 2583-01-01 as wall-clock seconds.
constexpr std::int64_t kLastWall = 19'344'844'800;

}  // namespace

std::int64_t icsRulePeriodSeconds(const icalrecurrencetype& rule) {
    std::int64_t unit = 1;
    switch (rule.freq) {
        case ICAL_SECONDLY_RECURRENCE:
            unit = 1;
            break;
        case ICAL_MINUTELY_RECURRENCE:
            unit = 60;
            break;
        case ICAL_HOURLY_RECURRENCE:
            unit = 3'600;
            break;
        case ICAL_DAILY_RECURRENCE:
            unit = 86'400;
            break;
        case ICAL_WEEKLY_RECURRENCE:
            unit = 7 * 86'400;
            break;
        case ICAL_MONTHLY_RECURRENCE:
            unit = 31 * 86'400;
            break;
        default:
            unit = 366 * 86'400;
            break;
    }
    return unit * std::max<std::int64_t>(1, rule.interval);
}

bool icsRuleCanMatch(const icalrecurrencetype& rule) {
    if (rule.rscale || rule.by_month_day[0] == ICAL_RECURRENCE_ARRAY_MAX)
        return true;  // another calendar's months, or no days of the month to fit
    constexpr int kLongest[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto fitsMonth = [&](int month) {
        for (int i = 0; i < ICAL_BY_MONTHDAY_SIZE && rule.by_month_day[i] != ICAL_RECURRENCE_ARRAY_MAX;
             ++i) {
            const int day = rule.by_month_day[i];
            if (day != 0 && std::abs(day) <= kLongest[month])
                return true;
        }
        return false;
    };
    if (rule.by_month[0] == ICAL_RECURRENCE_ARRAY_MAX) {
        for (int month = 1; month <= 12; ++month)
            if (fitsMonth(month))
                return true;
        return false;
    }
    for (int i = 0; i < ICAL_BY_MONTH_SIZE && rule.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int month = icalrecurrencetype_month_month(rule.by_month[i]);
        if (month < 1 || month > 12 || fitsMonth(month))
            return true;
    }
    return false;
}

IcsRuleWindow::IcsRuleWindow(icalrecurrencetype rule, icaltimetype start, std::int64_t fromWall,
                             std::int64_t toWall)
    : rule_(rule) {
    const std::int64_t startWall = icsWallSeconds(start);
    const std::int64_t walkFrom = rule_.count > 0 ? startWall : std::max(startWall, fromWall);
    const std::int64_t bound = walkFrom + kMaxPeriodsPerWalk * icsRulePeriodSeconds(rule_);
    endWall_ = std::min({toWall, bound, kLastWall});
    bounded_ = bound < std::min(toWall, kLastWall);
    const bool ownEnd = !icaltime_is_null_time(rule_.until);
    if (!ownEnd || icsWallSeconds(rule_.until) > endWall_) {
        // The window's end as the rule's, in the start's frame (UTC, or floating).
        icaltimetype end = icsWallTime(endWall_, false);
        end.zone = start.zone;
        rule_.until = end;
        clamped_ = true;
    } else {
        bounded_ = false;
    }
    // A rule that goes on past the bound without a count gives too many times to reach the
    // window's end: known before a single step.
    if (bounded_ && rule_.count == 0) {
        done_ = true;
        return;
    }
    if (!icsRuleCanMatch(rule_))
        return;
    iterator_ = icalrecur_iterator_new(rule_, start);
    if (iterator_ && rule_.count == 0 && walkFrom > startWall) {
        icaltimetype from = icsWallTime(walkFrom, start.is_date != 0);
        from.zone = start.zone;
        icalrecur_iterator_set_start(iterator_, from);
    }
}

IcsRuleWindow::~IcsRuleWindow() {
    if (iterator_)
        icalrecur_iterator_free(iterator_);
}

std::optional<std::int64_t> IcsRuleWindow::next() {
    if (!iterator_ || done_)
        return std::nullopt;
    const icaltimetype time = icalrecur_iterator_next(iterator_);
    if (icaltime_is_null_time(time)) {
        done_ = true;
        return std::nullopt;
    }
    ++given_;
    return icsWallSeconds(time);
}

bool IcsRuleWindow::passedItsBound() const {
    // A counted rule that gave all its times ended by itself.
    return done_ && bounded_ && (rule_.count == 0 || given_ < rule_.count);
}

}  // namespace korvane::platform::internal
