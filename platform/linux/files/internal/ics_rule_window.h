#pragma once

// IcsRuleWindow: the times one recurrence rule gives between two wall-clock readings, through
// libical's iterator, with every call bounded. libical walks a rule one period at a time until a
// time passes the rule's filters, and while it walks it checks only the rule's own end; a rule
// whose filters never match (every second of 30 February) walks to the year 2582. So the window's
// end becomes the rule's end, and the walk reaches no further than a million periods past where it
// begins: a call costs at most that many of libical's steps, whatever the rule.
//
// The readings are wall-clock seconds (icsWallSeconds) of the frame the start is in: a UTC start
// keeps UTC, any other is a floating time, so that libical converts no time zone. A rule with a
// count is walked from its start, since libical counts from there; any other from the window's
// beginning. Not thread-safe; libical's iterator.

#include <libical/ical.h>

#include <cstdint>
#include <optional>

namespace korvane::platform::internal {

// The length of one step of the rule (its period times its interval), in seconds; a month counts
// 31 days and a year 366.
std::int64_t icsRulePeriodSeconds(const icalrecurrencetype& rule);
// False for a rule whose days of the month fit none of its months (the 30th of February):
// libical would look for them, period by period, up to the year 20000 before it gives up.
bool icsRuleCanMatch(const icalrecurrencetype& rule);

class IcsRuleWindow {
public:
    // How many of the rule's periods one walk may pass: libical takes some 3 µs a period, so a
    // call costs at most a sixth of a second.
    static constexpr std::int64_t kMaxPeriodsPerWalk = 50'000;

    IcsRuleWindow(icalrecurrencetype rule, icaltimetype start, std::int64_t fromWall,
                  std::int64_t toWall);
    ~IcsRuleWindow();
    IcsRuleWindow(const IcsRuleWindow&) = delete;
    IcsRuleWindow& operator=(const IcsRuleWindow&) = delete;

    // False when libical refuses the rule or its start, or the rule can give no time.
    bool valid() const { return iterator_ != nullptr; }
    // The next time the rule gives, in wall-clock seconds; none at the rule's end or the
    // window's.
    std::optional<std::int64_t> next();
    // The walk ended at its bound of periods, before the window's end, with the rule going on;
    // known at once for a rule without a count that reaches past the bound.
    bool passedItsBound() const;
    // The walk ended at the window's end (or its bound), not at the rule's own end: the rule may
    // give more times after endWall().
    bool endedEarly() const { return done_ && clamped_; }
    std::int64_t endWall() const { return endWall_; }
    // The times given so far.
    std::int64_t given() const { return given_; }

private:
    icalrecurrencetype rule_;
    icalrecur_iterator* iterator_ = nullptr;
    std::int64_t endWall_ = 0;
    std::int64_t given_ = 0;
    bool clamped_ = false;
    bool bounded_ = false;
    bool done_ = false;
};

}  // namespace korvane::platform::internal
