#pragma once

// ClipboardWatch: when a clipboard change counts as settled. A change is captured once it has
// stayed the newest for the settle delay; one replaced sooner never is, and the program's own
// writes (their change counts noted in `own`) never are. Plain value, one thread.

#include <cstdint>
#include <optional>
#include <set>

#include "core/time/clock.h"

namespace korvane {

struct ClipboardWatch {
    struct Pending {
        std::int64_t count = 0;
        MonotonicTime since;
    };
    struct Observation {
        enum class Kind { nothing, settling, capture };
        Kind kind = Kind::nothing;
        std::int64_t count = 0;

        bool operator==(const Observation&) const = default;
    };
    static constexpr std::size_t kMaxOwnCounts = 32;

    std::optional<std::int64_t> handled;  // the last change dealt with (captured or passed over)
    std::optional<Pending> pending;       // a change seen but not yet settled
    std::set<std::int64_t> own;           // change counts of the program's own writes
    Duration settleDelay = seconds(0.75);

    Observation observe(std::int64_t changeCount, MonotonicTime now);
    // Notes a change count the program made itself; the oldest go beyond 32.
    void noteOwn(std::int64_t changeCount);
};

}  // namespace korvane
