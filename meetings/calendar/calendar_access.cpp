#include "meetings/calendar/calendar_access.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/text/text_normalize.h"
#include "meetings/calendar/conference_link.h"
#include "platform/files/calendar_source.h"

namespace korvane {
namespace {

using platform::CalendarAuthorization;

bool hasFullAccess(const platform::CalendarSource& source) {
    return source.authorization() == CalendarAuthorization::granted;
}

CalendarAccess::Authorization accessAuthorization(CalendarAuthorization authorization) {
    switch (authorization) {
        case CalendarAuthorization::notDetermined:
            return CalendarAccess::Authorization::notDetermined;
        case CalendarAuthorization::granted:
            return CalendarAccess::Authorization::granted;
        case CalendarAuthorization::restricted:
            return CalendarAccess::Authorization::restricted;
        case CalendarAuthorization::denied:
            break;
    }
    return CalendarAccess::Authorization::denied;
}

CalendarEvent::CalendarKind accessKind(platform::CalendarSourceKind kind) {
    using Kind = CalendarEvent::CalendarKind;
    switch (kind) {
        case platform::CalendarSourceKind::local:
            return Kind::local;
        case platform::CalendarSourceKind::calDAV:
            return Kind::calDAV;
        case platform::CalendarSourceKind::exchange:
            return Kind::exchange;
        case platform::CalendarSourceKind::subscription:
            return Kind::subscription;
        case platform::CalendarSourceKind::birthday:
            return Kind::birthday;
        case platform::CalendarSourceKind::other:
            break;
    }
    return Kind::other;
}

CalendarPerson::RSVP accessReply(platform::CalendarParticipantStatus status) {
    using Status = platform::CalendarParticipantStatus;
    switch (status) {
        case Status::pending:
            return CalendarPerson::RSVP::pending;
        case Status::accepted:
            return CalendarPerson::RSVP::accepted;
        case Status::declined:
            return CalendarPerson::RSVP::declined;
        case Status::tentative:
            return CalendarPerson::RSVP::tentative;
        default:
            return CalendarPerson::RSVP::unknown;  // delegated, completed, in process
    }
}

CalendarEvent::Status accessStatus(platform::CalendarSourceStatus status) {
    switch (status) {
        case platform::CalendarSourceStatus::confirmed:
            return CalendarEvent::Status::confirmed;
        case platform::CalendarSourceStatus::tentative:
            return CalendarEvent::Status::tentative;
        case platform::CalendarSourceStatus::canceled:
            return CalendarEvent::Status::canceled;
        case platform::CalendarSourceStatus::none:
            break;
    }
    return CalendarEvent::Status::none;
}

CalendarEvent::Availability accessAvailability(platform::CalendarSourceAvailability availability) {
    using A = CalendarEvent::Availability;
    switch (availability) {
        case platform::CalendarSourceAvailability::busy:
            return A::busy;
        case platform::CalendarSourceAvailability::free:
            return A::free;
        case platform::CalendarSourceAvailability::tentative:
            return A::tentative;
        case platform::CalendarSourceAvailability::unavailable:
            return A::unavailable;
        case platform::CalendarSourceAvailability::notSupported:
            break;
    }
    return A::notSupported;
}

CalendarPerson accessPerson(const platform::CalendarSourceParticipant& participant,
                            bool isOrganizer) {
    return CalendarPerson{
        .rsvp = accessReply(participant.status),
        .isCurrentUser = participant.isCurrentUser,
        .name = participant.name,
        .isOrganizer = isOrganizer,
    };
}

WallTime localMidnight(std::tm day) {
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    return WallTime(std::chrono::seconds(std::mktime(&day)));
}

std::tm localCalendarDay(WallTime date) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

CalendarAccess::CalendarAccess(platform::CalendarSource& source) : source_(source) {}

CalendarAccess::Authorization CalendarAccess::currentAuthorization() const {
    return accessAuthorization(source_.authorization());
}

void CalendarAccess::requestAccess(std::function<void(Authorization)> done) {
    source_.requestAccess([this, done = std::move(done)](CalendarAuthorization) {
        // The answer is read again, as the platform reports it now.
        done(currentAuthorization());
    });
}

std::vector<CalendarAccess::CalendarEntry> CalendarAccess::calendars() const {
    std::vector<CalendarEntry> entries;
    if (!hasFullAccess(source_))
        return entries;
    for (const platform::CalendarSourceCalendar& calendar : source_.calendars()) {
        const CalendarEvent::CalendarKind kind = accessKind(calendar.kind);
        if (kind == CalendarEvent::CalendarKind::subscription ||
            kind == CalendarEvent::CalendarKind::birthday)
            continue;
        entries.push_back({calendar.id, calendar.title, calendar.source, kind});
    }
    const auto key = [](const CalendarEntry& entry) {
        return std::pair(normalizeText(entry.source, NormalizationForm::Nfc),
                         normalizeText(entry.title, NormalizationForm::Nfc));
    };
    std::stable_sort(
        entries.begin(), entries.end(),
        [&](const CalendarEntry& a, const CalendarEntry& b) { return key(a) < key(b); });
    return entries;
}

std::vector<CalendarEvent> CalendarAccess::events(WallTime from, WallTime to) const {
    std::vector<CalendarEvent> events;
    if (!hasFullAccess(source_) || to <= from)
        return events;
    for (const platform::CalendarSourceEvent& event : source_.events(from, to))
        events.push_back(eventFrom(event));
    return events;
}

std::vector<CalendarEvent> CalendarAccess::eventsOn(WallTime date) const {
    std::vector<CalendarEvent> events =
        this->events(startOfLocalDay(date), startOfNextLocalDay(date));
    std::stable_sort(
        events.begin(), events.end(),
        [](const CalendarEvent& a, const CalendarEvent& b) { return a.start < b.start; });
    return events;
}

std::optional<CalendarEvent> CalendarAccess::event(const std::string& seriesID,
                                                   WallTime near) const {
    using namespace std::chrono_literals;
    for (CalendarEvent& event : events(near - 1h, near + 1h)) {
        const auto distance = event.start > near ? event.start - near : near - event.start;
        if (event.seriesID == seriesID && distance < 60s)
            return std::move(event);
    }
    return std::nullopt;
}

CalendarEvent CalendarAccess::eventFrom(const platform::CalendarSourceEvent& event) {
    CalendarEvent mapped;
    mapped.seriesID = event.externalID.value_or(event.eventID.value_or(event.itemID));
    mapped.occurrenceID = event.eventID;
    mapped.title = event.title;
    mapped.start = event.start;
    mapped.end = event.end;
    mapped.isAllDay = event.isAllDay;
    mapped.isRecurring = event.hasRecurrenceRules;
    mapped.status = accessStatus(event.status);
    mapped.availability = accessAvailability(event.availability);
    if (event.organizer)
        mapped.organizer = accessPerson(*event.organizer, true);
    if (event.attendees) {
        mapped.attendees.emplace();
        for (const platform::CalendarSourceParticipant& attendee : *event.attendees)
            mapped.attendees->push_back(accessPerson(attendee, attendee.isOrganizer));
    }
    mapped.conferenceURL = conferenceURL(event);
    if (event.calendar) {
        mapped.calendarID = event.calendar->id;
        mapped.calendarTitle = event.calendar->title;
        mapped.calendarKind = accessKind(event.calendar->kind);
    } else {
        mapped.calendarKind = CalendarEvent::CalendarKind::other;
    }
    return mapped;
}

std::optional<std::string> CalendarAccess::conferenceURL(
    const platform::CalendarSourceEvent& event) {
    if (event.url && isConferenceURL(*event.url))
        return event.url;
    for (const auto* text : {&event.location, &event.notes}) {
        if (*text)
            if (auto link = conferenceURLIn(**text))
                return link;
    }
    return std::nullopt;
}

WallTime CalendarAccess::startOfLocalDay(WallTime date) {
    return localMidnight(localCalendarDay(date));
}

WallTime CalendarAccess::startOfNextLocalDay(WallTime date) {
    std::tm day = localCalendarDay(date);
    day.tm_mday += 1;  // mktime carries into the next month and year
    return localMidnight(day);
}

}  // namespace korvane
