#pragma once

// CalendarMatch: what matching a finished recording against the calendars gave: a meeting to
// attach, a meeting to suggest, or none. Plain values, any thread.

#include <optional>

#include "meetings/calendar_event.h"

namespace korvane {

struct CalendarMatch {
    struct Outcome {
        enum class Kind { attach, suggest, none };

        Kind kind = Kind::none;
        std::optional<CalendarEvent> event{};  // set for attach and suggest

        static Outcome attach(CalendarEvent event) { return {Kind::attach, std::move(event)}; }
        static Outcome suggest(CalendarEvent event) { return {Kind::suggest, std::move(event)}; }
        static Outcome none() { return {}; }

        bool operator==(const Outcome&) const = default;
    };
};

}  // namespace korvane
