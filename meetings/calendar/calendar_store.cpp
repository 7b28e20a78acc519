#include "meetings/calendar/calendar_store.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "core/program_instance.h"
#include "core/text/text_normalize.h"
#include "platform/files/calendar_source.h"

namespace korvane {
namespace {

using Authorization = CalendarAccess::Authorization;

// What the upcoming-events lists show: subscribed calendars and free events stay.
bool isWorthShowing(const CalendarEvent& event) {
    return event.calendarKind != CalendarEvent::CalendarKind::birthday && !event.isAllDay &&
           event.status != CalendarEvent::Status::canceled &&
           event.currentUserRSVP() != CalendarPerson::RSVP::declined && event.end > event.start;
}

}  // namespace

CalendarStore::CalendarStore(platform::CalendarSource& source, Settings settings)
    : authorization(Authorization::notDetermined), access_(source), settings_(settings) {
    authorization.set(access_.currentAuthorization());
    changeObserver_ = access_.source().observeChanges([this] { invalidate(); });
}

bool CalendarStore::isConnected() const {
    return settings_.calendarEnabled.get() && authorization.get() == Authorization::granted;
}

void CalendarStore::refreshAuthorization() {
    authorization.set(access_.currentAuthorization());
    invalidate();
}

void CalendarStore::requestAccess(std::function<void(bool granted)> done) {
    access_.requestAccess([this, done = std::move(done)](Authorization answer) {
        authorization.set(answer);
        if (answer == Authorization::granted)
            settings_.calendarEnabled.set(true);
        invalidate();
        if (done)
            done(answer == Authorization::granted);
    });
}

std::vector<CalendarStore::SelectableCalendar> CalendarStore::selectableCalendars() const {
    std::vector<SelectableCalendar> calendars;
    for (const CalendarAccess::CalendarEntry& entry : access_.calendars())
        calendars.push_back({entry.id, entry.title, entry.source});
    return calendars;
}

std::vector<std::string> CalendarStore::watchedIDs() const {
    return settings_.calendarWatchedIDs.get();
}

bool CalendarStore::isChosen(const std::string& calendarID) const {
    const auto& watched = settings_.calendarWatchedIDs.get();
    return watched.empty() ||
           std::find(watched.begin(), watched.end(), calendarID) != watched.end();
}

std::set<std::string> CalendarStore::chosenCalendars() const {
    const std::vector<std::string> listed = watchedIDs();
    return {listed.begin(), listed.end()};
}

bool CalendarStore::isWatched(const std::string& id) const {
    return isChosen(id);
}

void CalendarStore::setWatched(bool watched, const std::string& id) {
    std::set<std::string> chosen;
    for (const std::string& listed : watchedIDs())
        chosen.insert(listed);
    if (chosen.empty())
        for (const SelectableCalendar& calendar : selectableCalendars())
            chosen.insert(calendar.id);
    if (watched)
        chosen.insert(id);
    else
        chosen.erase(id);
    // Unchoosing the last chosen calendar empties the list, which chooses every calendar again.
    std::vector<std::string> sorted(chosen.begin(), chosen.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return normalizeText(a, NormalizationForm::Nfc) < normalizeText(b, NormalizationForm::Nfc);
    });
    settings_.calendarWatchedIDs.set(std::move(sorted));
    invalidate();
}

std::vector<CalendarEvent> CalendarStore::meetingsOn(WallTime date) {
    if (!isConnected())
        return {};
    const WallTime day = CalendarAccess::startOfLocalDay(date);
    if (const auto cached = dayCache_.find(day); cached != dayCache_.end())
        return cached->second;
    const std::set<std::string> chosen = chosenCalendars();
    std::vector<CalendarEvent> meetings;
    for (CalendarEvent& event : access_.eventsOn(day)) {
        if (event.meetingEligibility(chosen).isEligible())
            meetings.push_back(std::move(event));
    }
    dayCache_.emplace(day, meetings);
    return meetings;
}

std::vector<CalendarEvent> CalendarStore::events(WallTime from, WallTime to) {
    std::vector<CalendarEvent> kept;
    if (!isConnected())
        return kept;
    for (CalendarEvent& event : access_.events(from, to)) {
        if (isChosen(event.calendarID) && isWorthShowing(event))
            kept.push_back(std::move(event));
    }
    std::stable_sort(kept.begin(), kept.end(), [](const CalendarEvent& a, const CalendarEvent& b) {
        return a.start != b.start ? a.start < b.start : a.end < b.end;
    });
    return kept;
}

CalendarMatch::Outcome CalendarStore::match(WallTime start, WallTime end) {
    using namespace std::chrono_literals;
    if (!isConnected())
        return CalendarMatch::Outcome::none();
    return CalendarMatch::outcome(access_.events(start - 30min, end + 30min), start, end,
                                  chosenCalendars());
}

void CalendarStore::invalidate() {
    dayCache_.clear();
    generation.set(generation.get() + 1);
}

CalendarStore& sharedCalendarStore() {
    return ProgramInstance<CalendarStore>::get("sharedCalendarStore()");
}

}  // namespace korvane
