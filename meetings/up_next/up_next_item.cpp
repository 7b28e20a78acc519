#include "meetings/up_next/up_next_item.h"

#include <charconv>
#include <chrono>
#include <cstdint>

#include "core/text/text_normalize.h"

namespace korvane {
namespace {

// Seconds from 1970-01-01 to 2001-01-01, both 00:00:00 UTC.
constexpr std::int64_t kUpNextSeconds1970To2001 = 978307200;

constexpr double kUpNextDaySeconds = 86400;
// A live meeting this close to its end gives way to one starting this soon.
constexpr double kUpNextEndingSoon = 300;
constexpr double kUpNextStartingSoon = 900;

double upNextSecondsBetween(WallTime from, WallTime to) {
    return std::chrono::duration<double>(to - from).count();
}

// Titles compare by their composed scalars; UTF-8 bytes sort as the scalars do.
bool upNextTitleBefore(const CalendarEvent& a, const CalendarEvent& b) {
    return normalizeText(a.title, NormalizationForm::Nfc) <
           normalizeText(b.title, NormalizationForm::Nfc);
}

// The upNextEarliest by (first, second, title); on a complete tie the one listed first stays.
template <class First, class Second>
const CalendarEvent* upNextEarliest(const std::vector<const CalendarEvent*>& events, First first,
                                    Second second) {
    const CalendarEvent* best = nullptr;
    for (const CalendarEvent* event : events) {
        if (!best || first(*event) < first(*best) ||
            (first(*event) == first(*best) &&
             (second(*event) < second(*best) ||
              (second(*event) == second(*best) && upNextTitleBefore(*event, *best)))))
            best = event;
    }
    return best;
}

}  // namespace

std::string upNextIdentity(const CalendarEvent& event) {
    if (event.occurrenceID)
        return *event.occurrenceID;
    // Whole seconds and their fraction apart, so that the tick count is not rounded through one
    // division.
    const auto since1970 = event.start.time_since_epoch();
    const auto whole = std::chrono::floor<std::chrono::seconds>(since1970);
    const double seconds = static_cast<double>(whole.count() - kUpNextSeconds1970To2001) +
                           std::chrono::duration<double>(since1970 - whole).count();
    // Fixed notation without a precision is the shortest text that reads back exactly.
    char buffer[512];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    std::string number(buffer, written.ptr);
    if (number.find('.') == std::string::npos)
        number += ".0";
    return event.seriesID + "@" + number;
}

std::string UpNextItem::id() const {
    return upNextIdentity(event);
}

bool isUpNextCandidate(const CalendarEvent& event, const std::set<std::string>& calendarIDs) {
    if (!calendarIDs.empty() && !calendarIDs.count(event.calendarID))
        return false;
    return event.calendarKind != CalendarEvent::CalendarKind::birthday && !event.isAllDay &&
           event.status != CalendarEvent::Status::canceled &&
           event.currentUserRSVP() != CalendarPerson::RSVP::declined && event.end > event.start;
}

std::optional<UpNextItem> chooseUpNext(const std::vector<CalendarEvent>& events, WallTime now,
                                       const std::set<std::string>& calendarIDs) {
    std::vector<const CalendarEvent*> live;
    std::vector<const CalendarEvent*> next;
    for (const CalendarEvent& event : events) {
        if (!isUpNextCandidate(event, calendarIDs))
            continue;
        if (event.start <= now && event.end > now)
            live.push_back(&event);
        else if (event.start > now && upNextSecondsBetween(now, event.start) <= kUpNextDaySeconds)
            next.push_back(&event);
    }
    const auto start = [](const CalendarEvent& e) { return e.start; };
    const auto end = [](const CalendarEvent& e) { return e.end; };
    const CalendarEvent* liveChoice = upNextEarliest(live, end, start);
    const CalendarEvent* nextChoice = upNextEarliest(next, start, end);
    const auto upcoming = [&](const CalendarEvent& event) {
        return UpNextItem{event, UpNextItem::Relation::upcoming,
                          upNextSecondsBetween(now, event.start)};
    };
    if (!liveChoice)
        return nextChoice ? std::optional(upcoming(*nextChoice)) : std::nullopt;
    if (upNextSecondsBetween(now, liveChoice->end) <= kUpNextEndingSoon && nextChoice &&
        upNextSecondsBetween(now, nextChoice->start) <= kUpNextStartingSoon)
        return upcoming(*nextChoice);
    return UpNextItem{*liveChoice, UpNextItem::Relation::live,
                      upNextSecondsBetween(now, liveChoice->end)};
}

}  // namespace korvane
