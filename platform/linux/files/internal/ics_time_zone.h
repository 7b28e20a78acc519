#pragma once

// IcsTimeZone: one VTIMEZONE (embedded in a calendar file, or one of the system's zones as libical
// reads them) evaluated without libical's own zone code, which expands every change of a zone from
// its first year to twenty years ahead before it answers anything: one rule that changes the
// offset every second then never returns. Here the offset at an instant is found by expanding
// each observance's rule only around that instant (a window of a few of its periods, widened a
// few times when the rule skips periods); the span between two changes it found is kept, so the
// next question inside it costs nothing. Every step counts against the fetch's budget; once that
// runs out the answers are rough and the caller stops.
//
// Also the wall-clock arithmetic the calendar reader needs: a reading as seconds counted as if it
// were UTC, and back.
//
// Not thread-safe (the kept spans); the calendar reader's worker thread.

#include <cstdint>
#include <memory>
#include <vector>

struct icalcomponent_impl;
struct icaltimetype;

namespace korvane::platform::internal {

class IcsExpansionBudget;

// The wall-clock reading of `time` (its date at midnight for a date) as seconds since 1970-01-01
// 00:00 of that same clock.
std::int64_t icsWallSeconds(const icaltimetype& time);
// The reading `seconds` after that midnight, as a floating time (a date when `isDate`).
icaltimetype icsWallTime(std::int64_t seconds, bool isDate);

class IcsTimeZone {
public:
    // The zone of a VTIMEZONE component; none when no observance has a start and an offset, or
    // when a part of it changes the offset more often than once a day, which no real zone does
    // (`changesTooOften` then says so): its readings are better taken as floating than read at
    // the cost of a step for every change.
    static std::unique_ptr<IcsTimeZone> fromComponent(icalcomponent_impl* timezone,
                                                      bool* changesTooOften = nullptr);
    ~IcsTimeZone();
    IcsTimeZone(const IcsTimeZone&) = delete;
    IcsTimeZone& operator=(const IcsTimeZone&) = delete;

    // The offset from UTC, in seconds, in force at `utcSeconds`.
    int offsetAt(std::int64_t utcSeconds, IcsExpansionBudget& budget) const;
    // The UTC instant of a wall-clock reading of this zone (icsWallSeconds); a reading that falls
    // into a change's gap takes the offset before the change.
    std::int64_t utcOf(std::int64_t wallSeconds, IcsExpansionBudget& budget) const;

    struct Observance;

private:
    struct Span {
        std::int64_t from;
        std::int64_t to;
        int offset;
    };
    IcsTimeZone();

    std::vector<Observance> observances_;
    mutable std::vector<Span> spans_;
};

}  // namespace korvane::platform::internal
