#include "meetings/calendar/calendar_match.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace korvane {
namespace {

double calendarMatchSeconds(WallTime from, WallTime to) {
    return std::chrono::duration<double>(to - from).count();
}

// The same as `otherAttendees()` being present and not empty, without copying the list.
bool calendarMatchHasGuests(const CalendarEvent& event) {
    return event.attendees &&
           std::any_of(event.attendees->begin(), event.attendees->end(),
                       [](const CalendarPerson& person) { return !person.isCurrentUser; });
}

// The clamped score of `event` against the recording from `start` to `end`, or none when it is no
// candidate; the terms go to `terms` when given (matching a list needs only the scores).
std::optional<double> calendarMatchScore(const CalendarEvent& event, WallTime start, WallTime end,
                                         std::vector<CalendarMatch::Term>* terms) {
    using Match = CalendarMatch;
    const double recordingLength = calendarMatchSeconds(start, end);
    const double eventLength = calendarMatchSeconds(event.start, event.end);
    if (!(recordingLength > 0) || !(eventLength > 0))
        return std::nullopt;
    const double overlap =
        calendarMatchSeconds(std::max(start, event.start), std::min(end, event.end));
    const double required =
        std::max(Match::kMinimumOverlapShare * std::min(recordingLength, eventLength),
                 Match::kMinimumOverlap);
    if (overlap < required)
        return std::nullopt;

    double total = 0;
    const auto add = [&](const char* label, double value) {
        total += value;
        if (terms)
            terms->push_back({label, value});
    };
    add("base", 0.6 * overlap / recordingLength + 0.4 * overlap / eventLength);
    if (std::abs(calendarMatchSeconds(start, event.start)) <= Match::kStartsTogetherWindow)
        add("startsTogether", 0.1);
    if (event.conferenceURL)
        add("hasLink", 0.1);
    if (calendarMatchHasGuests(event))
        add("hasGuests", 0.1);
    if (event.currentUserRSVP() == CalendarPerson::RSVP::accepted)
        add("accepted", 0.05);
    if (event.availability == CalendarEvent::Availability::free)
        add("markedFree", -0.25);
    return std::clamp(total, 0.0, 1.0);
}

}  // namespace

CalendarEvent::MeetingEligibility CalendarEvent::meetingEligibility(
    const std::set<std::string>& calendarIDs) const {
    using Reason = SkipReason;
    if (!calendarIDs.empty() && !calendarIDs.contains(calendarID))
        return MeetingEligibility::skipped(Reason::calendarNotChosen);
    if (calendarKind == CalendarKind::subscription || calendarKind == CalendarKind::birthday)
        return MeetingEligibility::skipped(Reason::subscriptionOrBirthday);
    if (isAllDay)
        return MeetingEligibility::skipped(Reason::allDay);
    if (status == Status::canceled)
        return MeetingEligibility::skipped(Reason::canceled);
    if (currentUserRSVP() == CalendarPerson::RSVP::declined)
        return MeetingEligibility::skipped(Reason::declined);
    const double length = calendarMatchSeconds(start, end);
    if (length < CalendarMatch::kShortestMeeting)
        return MeetingEligibility::skipped(Reason::tooShort);
    if (length > CalendarMatch::kLongestMeeting)
        return MeetingEligibility::skipped(Reason::tooLong);
    // An event whose attendees are unknown (no list at all) may still be a meeting; only a list
    // that holds nobody but the user rules it out.
    const bool somebodyElse = !attendees || calendarMatchHasGuests(*this);
    if (!conferenceURL && !somebodyElse)
        return MeetingEligibility::skipped(Reason::noLinkOrGuests);
    return MeetingEligibility::eligible(availability == Availability::free);
}

std::optional<CalendarMatch::Candidate> CalendarMatch::candidate(const CalendarEvent& event,
                                                                 WallTime start, WallTime end) {
    Candidate candidate{event, 0, {}};
    candidate.terms.reserve(6);
    const auto score = calendarMatchScore(event, start, end, &candidate.terms);
    if (!score)
        return std::nullopt;
    candidate.score = *score;
    return candidate;
}

CalendarMatch::Outcome CalendarMatch::outcome(const std::vector<CalendarEvent>& events,
                                              WallTime start, WallTime end,
                                              const std::set<std::string>& calendarIDs) {
    // Only the best two scores decide, so the candidates are not kept: the best event (the first
    // of equal scores, in the calendar's order) and the runner-up's score.
    const CalendarEvent* best = nullptr;
    double bestScore = 0;
    double runnerUpScore = 0;
    for (const CalendarEvent& event : events) {
        if (!event.meetingEligibility(calendarIDs).isEligible())
            continue;
        const auto score = calendarMatchScore(event, start, end, nullptr);
        if (!score)
            continue;
        if (!best || *score > bestScore) {
            if (best)
                runnerUpScore = bestScore;
            best = &event;
            bestScore = *score;
        } else {
            runnerUpScore = std::max(runnerUpScore, *score);
        }
    }
    if (!best)
        return Outcome::none();
    if (bestScore >= kAttachScore && bestScore - runnerUpScore >= kAttachLead)
        return Outcome::attach(*best);
    if (bestScore >= kSuggestScore)
        return Outcome::suggest(*best);
    return Outcome::none();
}

}  // namespace korvane
