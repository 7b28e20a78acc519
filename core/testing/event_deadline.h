#pragma once

// How long a test waits for an event before it calls the wait a failure. A wait ends as soon as
// its event comes, so the deadline bounds only a failure and can be long: a minute, far past what
// a loaded two-core machine running the suite needs (a program under the sanitizers, an X
// server, a bus or a WebEngine page that answers late). Test code only.

#include <chrono>

namespace korvane::testing {

inline constexpr std::chrono::seconds kEventDeadline{60};
inline constexpr int kEventDeadlineMs =
    static_cast<int>(std::chrono::milliseconds(kEventDeadline).count());

}  // namespace korvane::testing
