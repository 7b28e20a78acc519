#pragma once

// Calendar matching: whether an event counts as a meeting at all
// (CalendarEvent::meetingEligibility), and which event a recording's time span belongs to
// (CalendarMatch::outcome): a meeting to attach, a meeting to suggest, or none.
//
// Each candidate event is scored by how much of the recording and of the event overlap, plus
// small bonuses and a penalty from the event's details; every contribution is kept as a labelled
// term so that a score can be explained. Pure functions over plain values, any thread; the
// program calls them on the main thread.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "meetings/calendar/calendar_event.h"

namespace korvane {

// Why an event is not a meeting, in the order the checks run (the first that applies decides).
enum class CalendarEvent::SkipReason {
    calendarNotChosen,
    subscriptionOrBirthday,
    allDay,
    canceled,
    declined,
    tooShort,
    tooLong,
    noLinkOrGuests,
};

// An event counts as a meeting (eligible, and whether it shows the user's time as free) or is
// skipped for a reason. Callers that must not act on free events ask for eligible and not free;
// matching and the day's list keep free meetings too.
struct CalendarEvent::MeetingEligibility {
    std::optional<SkipReason> skipReason{};  // none: eligible
    bool isFree = false;                     // eligible, and marked free

    static MeetingEligibility eligible(bool isFree) { return {std::nullopt, isFree}; }
    static MeetingEligibility skipped(SkipReason reason) { return {reason, false}; }

    bool isEligible() const { return !skipReason; }

    bool operator==(const MeetingEligibility&) const = default;
};

struct CalendarMatch {
    // Event lengths that count as a meeting, in seconds (both ends included).
    static constexpr double kShortestMeeting = 300;
    static constexpr double kLongestMeeting = 4 * 3600;
    // The overlap a candidate needs: a fifth of the shorter span, and never under a minute.
    static constexpr double kMinimumOverlapShare = 0.2;
    static constexpr double kMinimumOverlap = 60;
    // Starts this close together (seconds, either way) earn the "startsTogether" bonus.
    static constexpr double kStartsTogetherWindow = 300;
    static constexpr double kAttachScore = 0.75;
    static constexpr double kAttachLead = 0.15;  // over the runner-up
    static constexpr double kSuggestScore = 0.45;

    // One contribution to a score: "base", "startsTogether", "hasLink", "hasGuests", "accepted"
    // or "markedFree" (negative).
    struct Term {
        std::string label;
        double value = 0;

        bool operator==(const Term&) const = default;
    };

    // A scored event: `score` is the sum of the terms clamped to 0...1; the terms keep their own
    // values, in the order they were added.
    struct Candidate {
        CalendarEvent event;
        double score = 0;
        std::vector<Term> terms;

        bool operator==(const Candidate&) const = default;
    };

    struct Outcome {
        enum class Kind { attach, suggest, none };

        Kind kind = Kind::none;
        std::optional<CalendarEvent> event{};  // set for attach and suggest

        static Outcome attach(CalendarEvent event) { return {Kind::attach, std::move(event)}; }
        static Outcome suggest(CalendarEvent event) { return {Kind::suggest, std::move(event)}; }
        static Outcome none() { return {}; }

        bool operator==(const Outcome&) const = default;
    };

    // The event scored against a recording from `start` to `end`; none when either span is
    // empty or reversed, or when they overlap by less than the required overlap.
    static std::optional<Candidate> candidate(const CalendarEvent& event, WallTime start,
                                              WallTime end);

    // Among the meetings of `events` (eligibility under `calendarIDs`, free ones included), the
    // one the recording belongs to: attach the best at 0.75 or more with a lead of 0.15 over the
    // runner-up, else suggest it at 0.45 or more, else none. Equal scores keep the order of
    // `events` (the order the calendar returned them).
    static Outcome outcome(const std::vector<CalendarEvent>& events, WallTime start, WallTime end,
                           const std::set<std::string>& calendarIDs);
};

}  // namespace korvane
