// The stored form of a session's calendar meeting (CalendarEventSnapshot and CalendarPerson inside
// a saved session): what is written, what reads back, and what fails the record.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

#include "assistant/sessions/assistant_session_json.h"
#include "core/time/iso8601.h"

namespace korvane {
namespace {

using Json = nlohmann::json;
using Rsvp = CalendarPerson::RSVP;

constexpr const char* kSessionWithoutEvent =
    R"({"id":"0B7E3C2A-1D4F-4A6B-9C8D-2E1F0A9B8C7D","startedAt":"2026-03-01T10:00:00Z",)"
    R"("endedAt":"2026-03-01T11:00:00Z","scenario":"interview","lines":[],"answers":[]})";

WallTime calendarJsonAt(const char* text) {
    return *parseIso8601(text);
}

AssistantSessionRecord sessionWith(const CalendarEventSnapshot& event) {
    AssistantSessionRecord record = *decodeAssistantSession(kSessionWithoutEvent);
    record.calendarEvent = event;
    record.suggestedCalendarEvent = event;
    return record;
}

Result<CalendarEventSnapshot> roundTripped(const CalendarEventSnapshot& event) {
    auto read = decodeAssistantSession(encodeAssistantSession(sessionWith(event)));
    if (!read)
        return fail(read.error());
    EXPECT_EQ(read->suggestedCalendarEvent, read->calendarEvent);
    return *read->calendarEvent;
}

CalendarEventSnapshot everyFieldSet() {
    return CalendarEventSnapshot{
        .seriesID = "series@example.org",
        .occurrenceID = "series@example.org/20260302T090000Z",
        .occurrenceStart = calendarJsonAt("2026-03-02T09:00:00Z"),
        .title = "Weekly \"sync\" ✓",
        .start = calendarJsonAt("2026-03-02T09:05:00Z"),
        .end = calendarJsonAt("2026-03-02T09:35:00Z"),
        .isRecurring = true,
        .organizer = CalendarPerson{Rsvp::accepted, false, "Ann", true},
        .attendees = {{Rsvp::accepted, false, "Ann", true},
                      {Rsvp::tentative, true, std::nullopt, false},
                      {Rsvp::pending, false, "", false}},
        .conferenceURL = "https://meet.example.com/abc-defg?pwd=1",
        .calendarTitle = "Work",
        .binding = CalendarBinding::started,
        .capturedAt = calendarJsonAt("2026-03-02T09:05:12Z"),
    };
}

TEST(AssistantSessionCalendarJsonTest, EveryFieldAndEveryCaseSurvivesTheRoundTrip) {
    EXPECT_EQ(roundTripped(everyFieldSet()).value(), everyFieldSet());
    for (const CalendarBinding binding :
         {CalendarBinding::started, CalendarBinding::matched, CalendarBinding::manual}) {
        CalendarEventSnapshot event = everyFieldSet();
        event.binding = binding;
        EXPECT_EQ(roundTripped(event).value(), event);
    }
    for (const Rsvp rsvp :
         {Rsvp::accepted, Rsvp::declined, Rsvp::tentative, Rsvp::pending, Rsvp::unknown}) {
        CalendarEventSnapshot event = everyFieldSet();
        event.organizer->rsvp = rsvp;
        event.attendees[1].rsvp = rsvp;
        EXPECT_EQ(roundTripped(event).value(), event);
    }
}

TEST(AssistantSessionCalendarJsonTest, LeavesOutAbsentValuesButWritesEmptyListsAndTexts) {
    CalendarEventSnapshot event = everyFieldSet();
    event.occurrenceID.reset();
    event.organizer.reset();
    event.conferenceURL.reset();
    event.attendees.clear();
    event.calendarTitle.clear();
    const Json written = Json::parse(encodeAssistantSession(sessionWith(event)))["calendarEvent"];
    EXPECT_FALSE(written.contains("occurrenceID"));
    EXPECT_FALSE(written.contains("organizer"));
    EXPECT_FALSE(written.contains("conferenceURL"));
    EXPECT_EQ(written["attendees"], Json::array());
    EXPECT_EQ(written["calendarTitle"], "");
    EXPECT_EQ(roundTripped(event).value(), event);
}

// A snapshot whose values the reader would refuse is still written in a form it reads, so that
// one odd calendar entry never makes a whole session archive unreadable.
TEST(AssistantSessionCalendarJsonTest, TheWriterNeverWritesASnapshotItsReaderRefuses) {
    struct Case {
        const char* name;
        std::function<void(CalendarEventSnapshot&)> change;
        std::function<void(const CalendarEventSnapshot&)> check;
    };
    const Case cases[] = {
        {"a link that is no absolute URL",
         [](CalendarEventSnapshot& e) { e.conferenceURL = "Room 4, second floor"; },
         [](const CalendarEventSnapshot& e) { EXPECT_EQ(e.conferenceURL, std::nullopt); }},
        {"a link without a scheme",
         [](CalendarEventSnapshot& e) { e.conferenceURL = "meet.example.com/abc"; },
         [](const CalendarEventSnapshot& e) { EXPECT_EQ(e.conferenceURL, std::nullopt); }},
        {"an end at the clock's largest instant",
         [](CalendarEventSnapshot& e) { e.end = WallTime::max(); },
         [](const CalendarEventSnapshot& e) {
             EXPECT_EQ(e.end, calendarJsonAt("2261-12-31T23:59:59Z"));
         }},
        {"a start at the clock's smallest instant",
         [](CalendarEventSnapshot& e) { e.start = e.occurrenceStart = WallTime::min(); },
         [](const CalendarEventSnapshot& e) {
             EXPECT_EQ(e.start, calendarJsonAt("1678-01-01T00:00:00Z"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarEventSnapshot event = everyFieldSet();
        c.change(event);
        auto read = roundTripped(event);
        ASSERT_TRUE(read) << read.error().message;
        c.check(*read);
    }
}

TEST(AssistantSessionCalendarJsonTest, ASnapshotOfOnlyTheRequiredKeysReadsWithItsFallbacks) {
    Json session = Json::parse(kSessionWithoutEvent);
    session["calendarEvent"] = {{"seriesID", "s"},
                                {"occurrenceStart", "2026-03-01T10:00:00Z"},
                                {"title", "Standup"},
                                {"start", "2026-03-01T10:00:00Z"},
                                {"end", "2026-03-01T10:15:00Z"},
                                {"organizer", nullptr},
                                {"binding", nullptr}};
    auto read = decodeAssistantSession(session.dump());
    ASSERT_TRUE(read) << read.error().message;
    const CalendarEventSnapshot& event = *read->calendarEvent;
    EXPECT_FALSE(event.isRecurring);
    EXPECT_EQ(event.organizer, std::nullopt);
    EXPECT_TRUE(event.attendees.empty());
    EXPECT_EQ(event.conferenceURL, std::nullopt);
    EXPECT_EQ(event.calendarTitle, "");
    EXPECT_EQ(event.binding, CalendarBinding::matched);
    EXPECT_EQ(event.capturedAt, event.start);
    EXPECT_EQ(read->suggestedCalendarEvent, std::nullopt);
}

TEST(AssistantSessionCalendarJsonTest, AnyBadValueFailsTheWholeRecord) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
    };
    const Case cases[] = {
        {"unknown binding", [](Json& e) { e["binding"] = "suggested"; }},
        {"binding in another case", [](Json& e) { e["binding"] = "Manual"; }},
        {"unknown rsvp", [](Json& e) { e["attendees"][0]["rsvp"] = "maybe"; }},
        {"person without rsvp", [](Json& e) { e["attendees"][0].erase("rsvp"); }},
        {"person without isOrganizer", [](Json& e) { e["organizer"].erase("isOrganizer"); }},
        {"person without isCurrentUser", [](Json& e) { e["attendees"][1].erase("isCurrentUser"); }},
        {"person with a numeric name", [](Json& e) { e["attendees"][0]["name"] = 3; }},
        {"link that is no URL", [](Json& e) { e["conferenceURL"] = "not a link"; }},
        {"link not a text", [](Json& e) { e["conferenceURL"] = 5; }},
        {"no seriesID", [](Json& e) { e.erase("seriesID"); }},
        {"null occurrenceStart", [](Json& e) { e["occurrenceStart"] = nullptr; }},
        {"no end", [](Json& e) { e.erase("end"); }},
        {"start not ISO 8601", [](Json& e) { e["start"] = "tomorrow"; }},
        {"capturedAt not ISO 8601", [](Json& e) { e["capturedAt"] = "soon"; }},
        {"isRecurring a text", [](Json& e) { e["isRecurring"] = "yes"; }},
        {"attendees an object", [](Json& e) { e["attendees"] = Json::object(); }},
        {"calendarTitle a number", [](Json& e) { e["calendarTitle"] = 1; }},
    };
    const Json written = Json::parse(encodeAssistantSession(sessionWith(everyFieldSet())));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json session = written;
        c.change(session["calendarEvent"]);
        EXPECT_FALSE(decodeAssistantSession(session.dump()));
    }
}

TEST(AssistantSessionCalendarJsonTest, APersonWithoutANameReadsWithNoName) {
    Json session = Json::parse(encodeAssistantSession(sessionWith(everyFieldSet())));
    session["calendarEvent"]["attendees"][0].erase("name");
    auto read = decodeAssistantSession(session.dump());
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->calendarEvent->attendees[0].name, std::nullopt);
    EXPECT_EQ(read->calendarEvent->attendees[2].name, "") << "an empty name is kept";
}

TEST(AssistantSessionCalendarJsonTest, ASnapshotReadBackKeepsWholeSecondsOnly) {
    CalendarEventSnapshot event = everyFieldSet();
    event.capturedAt += std::chrono::milliseconds(250);
    const CalendarEventSnapshot read = roundTripped(event).value();
    EXPECT_EQ(read.capturedAt, calendarJsonAt("2026-03-02T09:05:12Z"));
    EXPECT_NE(read, event);
}

}  // namespace
}  // namespace korvane
