#pragma once

// CalendarReadLimits: how much work reading the user's calendar files may take. A repeating
// event is expanded step by step (one step: one time a rule or a time zone gives), and a small
// file can ask for endless steps (a rule every second that never matches, a hundred such rules,
// a time zone that changes every second). Steps, occurrences handed back and time are counted
// per rule, per event, per file and per fetch. The steps and occurrences bound a file's work;
// the times are a last resort for work they do not count, far past what any valid file takes
// even on a machine busy with a build, so that a valid calendar is never cut short by the time
// its reader was kept waiting. Plain value.

#include <chrono>
#include <cstddef>

namespace korvane::platform {

struct CalendarReadLimits {
    // A real meeting series gives a few occurrences a day; these are far above any real file.
    std::size_t stepsPerRule = 20'000;
    std::size_t stepsPerEvent = 50'000;
    std::size_t occurrencesPerEvent = 10'000;
    std::chrono::steady_clock::duration timePerEvent = std::chrono::seconds(5);
    std::size_t stepsPerFile = 500'000;
    std::size_t occurrencesPerFile = 50'000;
    std::chrono::steady_clock::duration timePerFile = std::chrono::seconds(10);
    std::size_t stepsPerFetch = 2'000'000;
    std::size_t occurrencesPerFetch = 200'000;
    std::chrono::steady_clock::duration timePerFetch = std::chrono::seconds(30);
};

}  // namespace korvane::platform
