#pragma once

// PinnedTimeZone: sets the process's local time zone (TZ) for a test's lifetime and puts the one
// before back when it goes, so that "today" and local times read the same on every machine. Test
// code only; not thread-safe (the C library's zone is the process's).

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace korvane::testing {

class PinnedTimeZone {
public:
    explicit PinnedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~PinnedTimeZone() {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    PinnedTimeZone(const PinnedTimeZone&) = delete;
    PinnedTimeZone& operator=(const PinnedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace korvane::testing
