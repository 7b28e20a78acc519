#pragma once

// The text forms of the calendar records' enumerations: each case's name, read back exactly
// (case-sensitive); any other text names no case. Used by the stored form of saved sessions and
// by the calendar adapter. Pure, any thread.

#include "meetings/calendar/calendar_event.h"
#include "meetings/calendar/calendar_event_snapshot.h"
#include "settings/storage/raw_value.h"

namespace korvane {

inline constexpr RawValueTable<CalendarPerson::RSVP, 5> kCalendarRsvpTexts{{
    {CalendarPerson::RSVP::accepted, "accepted"},
    {CalendarPerson::RSVP::declined, "declined"},
    {CalendarPerson::RSVP::tentative, "tentative"},
    {CalendarPerson::RSVP::pending, "pending"},
    {CalendarPerson::RSVP::unknown, "unknown"},
}};

inline constexpr RawValueTable<CalendarEvent::Status, 4> kCalendarStatusTexts{{
    {CalendarEvent::Status::confirmed, "confirmed"},
    {CalendarEvent::Status::tentative, "tentative"},
    {CalendarEvent::Status::canceled, "canceled"},
    {CalendarEvent::Status::none, "none"},
}};

inline constexpr RawValueTable<CalendarEvent::Availability, 5> kCalendarAvailabilityTexts{{
    {CalendarEvent::Availability::busy, "busy"},
    {CalendarEvent::Availability::free, "free"},
    {CalendarEvent::Availability::tentative, "tentative"},
    {CalendarEvent::Availability::unavailable, "unavailable"},
    {CalendarEvent::Availability::notSupported, "notSupported"},
}};

inline constexpr RawValueTable<CalendarEvent::CalendarKind, 6> kCalendarKindTexts{{
    {CalendarEvent::CalendarKind::local, "local"},
    {CalendarEvent::CalendarKind::calDAV, "calDAV"},
    {CalendarEvent::CalendarKind::exchange, "exchange"},
    {CalendarEvent::CalendarKind::subscription, "subscription"},
    {CalendarEvent::CalendarKind::birthday, "birthday"},
    {CalendarEvent::CalendarKind::other, "other"},
}};

// In declaration order, which is also the order of the list of all cases.
inline constexpr RawValueTable<CalendarBinding, 3> kCalendarBindingTexts{{
    {CalendarBinding::started, "started"},
    {CalendarBinding::matched, "matched"},
    {CalendarBinding::manual, "manual"},
}};

}  // namespace korvane
