#include "assistant/sessions/assistant_session_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/time/iso8601.h"
#include "core/json/json.h"

namespace korvane {
namespace {

using Json = nlohmann::json;
using AssistantSessionLineKind = AssistantSessionLine::Kind;

WallTime at(const char* text) {
    return *parseIso8601(text);
}

const Uuid kID = *Uuid::parse("0b7e3c2a-1d4f-4a6b-9c8d-2e1f0a9b8c7d");
const Uuid kPicture = *Uuid::parse("11111111-2222-4333-8444-555555555555");
const Uuid kAnswer = *Uuid::parse("AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE");

constexpr const char* kMinimal =
    R"({"id":"0B7E3C2A-1D4F-4A6B-9C8D-2E1F0A9B8C7D","startedAt":"2026-03-01T10:00:00Z",)"
    R"("endedAt":"2026-03-01T11:00:00Z","scenario":"interview","lines":[],"answers":[]})";

AssistantSessionRecord fullRecord() {
    CalendarEventSnapshot event{
        .seriesID = "series-1",
        .occurrenceID = "occ-1",
        .occurrenceStart = at("2026-03-01T10:00:00Z"),
        .title = "Design review",
        .start = at("2026-03-01T10:00:00Z"),
        .end = at("2026-03-01T11:00:00Z"),
        .isRecurring = true,
        .organizer = CalendarPerson{CalendarPerson::RSVP::accepted, false, "Ann", true},
        .attendees = {{CalendarPerson::RSVP::declined, true, std::nullopt, false}},
        .conferenceURL = "https://meet.example.com/abc",
        .calendarTitle = "Work",
        .binding = CalendarBinding::started,
        .capturedAt = at("2026-03-01T09:59:00Z"),
    };
    return {
        .id = kID,
        .startedAt = at("2026-03-01T10:00:00Z"),
        .endedAt = at("2026-03-01T11:00:00Z"),
        .scenario = AssistantScenario::salesCall,
        .templateName = "Weekly",
        .lines = {{AssistantSessionLineKind::you, "Hello \"there\"\n", at("2026-03-01T10:01:00Z"),
                   std::nullopt},
                  {AssistantSessionLineKind::screenshot, "", at("2026-03-01T10:02:00Z"), kPicture}},
        .answers = {{.text = "Answer",
                     .model = "claude",
                     .date = at("2026-03-01T10:03:00Z"),
                     .question = "Why?",
                     .origin = "Shorter",
                     .answerID = kAnswer,
                     .threadID = kAnswer,
                     .meetingOutput = AssistantMeetingOutput::minutes,
                     .originalText = "First answer",
                     .editedAt = at("2026-03-02T08:00:00Z")}},
        .title = "Mine",
        .generatedTitle = "Generated",
        .summary = "Summary",
        .mode = AssistantMode::meetingNotes,
        .labels = std::vector<std::string>{"Acme", "acme"},
        .suggestedLabel = "Beta",
        .calendarEvent = event,
        .meetingSetup = AssistantMeetingSetup{.notesFormat = AssistantNotesFormat::lecture,
                                              .detectedFormat = AssistantNotesFormat::oneOnOne,
                                              .output = AssistantMeetingOutput::chapters,
                                              .guests = {"Ann", "Bob"},
                                              .guestsFromCalendar = true,
                                              .guestsArePartial = true,
                                              .guestsInvited = 5,
                                              .role = "host",
                                              .background = "context"},
        .suggestedCalendarEvent = event,
    };
}

TEST(AssistantSessionJsonTest,
     AMinimalRecordReadsWithEverythingElseAbsentAndWritesBackTheSameBytes) {
    auto record = decodeAssistantSession(kMinimal);
    ASSERT_TRUE(record) << record.error().message;
    EXPECT_EQ(record->id, kID);
    EXPECT_EQ(record->scenario, AssistantScenario::interview);
    EXPECT_EQ(record->mode, std::nullopt);
    EXPECT_EQ(record->labels, std::nullopt);
    EXPECT_EQ(record->meetingSetup, std::nullopt);
    EXPECT_EQ(record->calendarEvent, std::nullopt);
    EXPECT_EQ(encodeAssistantSession(*record), kMinimal);
}

TEST(AssistantSessionJsonTest, EveryFieldSurvivesTheRoundTripInFieldOrder) {
    const AssistantSessionRecord record = fullRecord();
    const std::string text = encodeAssistantSession(record);
    auto read = decodeAssistantSession(text);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, record);
    EXPECT_EQ(encodeAssistantSessionArchive({record, record}), "[" + text + "," + text + "]");

    // Keys in field order, upper-case UUIDs, "Z" dates, no nulls.
    EXPECT_TRUE(text.starts_with(R"({"id":"0B7E3C2A-1D4F-4A6B-9C8D-2E1F0A9B8C7D","startedAt":)"
                                 R"("2026-03-01T10:00:00Z","endedAt":"2026-03-01T11:00:00Z",)"
                                 R"("scenario":"salesCall","templateName":"Weekly","lines":[)"
                                 R"({"kind":"you","text":"Hello \"there\"\n","date":)"
                                 R"("2026-03-01T10:01:00Z"},{"kind":"screenshot","text":"",)"
                                 R"("date":"2026-03-01T10:02:00Z","screenshotID":)"
                                 R"("11111111-2222-4333-8444-555555555555"}],"answers":[)"
                                 R"({"text":"Answer","model":"claude","date":)"
                                 R"("2026-03-01T10:03:00Z","question":"Why?","origin":"Shorter",)"
                                 R"("answerID":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE","threadID":)"
                                 R"("AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE","meetingOutput":)"
                                 R"("minutes","originalText":"First answer","editedAt":)"
                                 R"("2026-03-02T08:00:00Z"}],"title":"Mine",)"))
        << text;
    EXPECT_NE(text.find(R"("meetingSetup":{"notesFormat":"lecture","detectedFormat":"oneOnOne",)"
                        R"("output":"chapters","guests":["Ann","Bob"],"guestsFromCalendar":true,)"
                        R"("guestsArePartial":true,"guestsInvited":5,"role":"host",)"
                        R"("background":"context"})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("organizer":{"name":"Ann","rsvp":"accepted","isOrganizer":true,)"
                        R"("isCurrentUser":false},"attendees":[{"rsvp":"declined",)"
                        R"("isOrganizer":false,"isCurrentUser":true}])"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("null"), std::string::npos);
}

TEST(AssistantSessionJsonTest, DatesAreWrittenInWholeSeconds) {
    AssistantSessionRecord record = *decodeAssistantSession(kMinimal);
    record.startedAt += std::chrono::milliseconds(750);
    auto read = decodeAssistantSession(encodeAssistantSession(record));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->startedAt, at("2026-03-01T10:00:00Z"));
    EXPECT_NE(*read, record) << "a record read back from disk need not equal the one written";
}

// The minimal record with one change made to its JSON.
std::string edited(const std::function<void(Json&)>& change) {
    Json json = Json::parse(kMinimal);
    json["lines"] =
        Json::array({Json{{"kind", "them"}, {"text", "Hi"}, {"date", "2026-03-01T10:01:00Z"}}});
    json["answers"] =
        Json::array({Json{{"text", "A"}, {"model", "m"}, {"date", "2026-03-01T10:02:00Z"}}});
    change(json);
    return json.dump();
}

TEST(AssistantSessionJsonTest, AMissingOrMalformedRequiredValueFailsTheRecord) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
    };
    const Case cases[] = {
        {"no id", [](Json& j) { j.erase("id"); }},
        {"null startedAt", [](Json& j) { j["startedAt"] = nullptr; }},
        {"no endedAt", [](Json& j) { j.erase("endedAt"); }},
        {"no scenario", [](Json& j) { j.erase("scenario"); }},
        {"no lines", [](Json& j) { j.erase("lines"); }},
        {"answers not an array", [](Json& j) { j["answers"] = "none"; }},
        {"malformed id", [](Json& j) { j["id"] = "0B7E3C2A1D4F4A6B9C8D2E1F0A9B8C7D"; }},
        {"date not ISO 8601", [](Json& j) { j["startedAt"] = "1 March 2026"; }},
        {"scenario not a string", [](Json& j) { j["scenario"] = 3; }},
        {"unknown line kind", [](Json& j) { j["lines"][0]["kind"] = "narrator"; }},
        {"line kind in another case", [](Json& j) { j["lines"][0]["kind"] = "You"; }},
        {"line without text", [](Json& j) { j["lines"][0].erase("text"); }},
        {"line without date", [](Json& j) { j["lines"][0].erase("date"); }},
        {"answer without model", [](Json& j) { j["answers"][0].erase("model"); }},
        {"answer with a numeric question", [](Json& j) { j["answers"][0]["question"] = 7; }},
        {"malformed screenshot id", [](Json& j) { j["lines"][0]["screenshotID"] = "x"; }},
        {"labels not texts", [](Json& j) { j["labels"] = Json::array({1}); }},
        {"meeting setup with a text count",
         [](Json& j) {
             j["meetingSetup"] = {{"guestsInvited", "3"}};
         }},
        {"calendar event without a title",
         [](Json& j) {
             j["calendarEvent"] = {{"seriesID", "s"},
                                   {"occurrenceStart", "2026-03-01T10:00:00Z"},
                                   {"start", "2026-03-01T10:00:00Z"},
                                   {"end", "2026-03-01T11:00:00Z"}};
         }},
        {"not an object", [](Json& j) { j = Json::array(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodeAssistantSession(edited(c.change)));
        EXPECT_FALSE(decodeAssistantSessionArchive("[" + std::string(kMinimal) + "," +
                                                   edited(c.change) + "]"))
            << "one bad record fails the whole archive";
    }
    EXPECT_FALSE(decodeAssistantSessionArchive(kMinimal)) << "the archive is an array";
    EXPECT_FALSE(decodeAssistantSessionArchive("[] x"));
    EXPECT_FALSE(decodeAssistantSessionArchive(std::string("[]\0", 3)));
    EXPECT_FALSE(
        decodeAssistantSessionArchive(std::string(100'000, '[') + std::string(100'000, ']')))
        << "too deep to handle safely";
    EXPECT_TRUE(decodeAssistantSessionArchive(" [ ] \n"));
    EXPECT_TRUE(decodeAssistantSession(edited([](Json& j) { j["title"] = std::string(600, '['); })))
        << "brackets inside texts are not nesting";
}

TEST(AssistantSessionJsonTest, OptionalValuesAndUnknownVocabularyReadLeniently) {
    const std::string text = edited([](Json& j) {
        j["scenario"] = "podcast";
        j["mode"] = "dictation";
        j["title"] = nullptr;
        j["labels"] = Json::array({"  Acme ", "acme"});
        j["somethingNew"] = {{"x", 1}};
        j["id"] = "0b7e3c2a-1d4f-4a6b-9c8d-2e1f0a9b8c7d";
        j["answers"][0]["meetingOutput"] = "summary";
        j["answers"][0]["answerID"] = nullptr;
        j["meetingSetup"] = {{"output", "poster"}, {"detectedFormat", "webinar"}};
        j["calendarEvent"] = {{"seriesID", "s"},
                              {"occurrenceStart", "2026-03-01T10:00:00Z"},
                              {"title", "Standup"},
                              {"start", "2026-03-01T10:00:00Z"},
                              {"end", "2026-03-01T10:15:00Z"}};
    });
    auto record = decodeAssistantSession(text);
    ASSERT_TRUE(record) << record.error().message;
    EXPECT_EQ(record->id, kID);
    EXPECT_EQ(record->scenario, AssistantScenario::general);
    EXPECT_EQ(record->mode, AssistantMode::liveAnswers);
    EXPECT_EQ(record->title, std::nullopt);
    EXPECT_EQ(record->labels, (std::vector<std::string>{"  Acme ", "acme"})) << "read as stored";
    EXPECT_EQ(record->answers[0].meetingOutput, AssistantMeetingOutput::notes);
    EXPECT_EQ(record->answers[0].answerID, std::nullopt);
    EXPECT_EQ(record->meetingSetup->output, AssistantMeetingOutput::notes);
    EXPECT_EQ(record->meetingSetup->detectedFormat, AssistantNotesFormat::automatic)
        << "an unknown detected format reads as auto, not as absent";
    const CalendarEventSnapshot& event = *record->calendarEvent;
    EXPECT_FALSE(event.isRecurring);
    EXPECT_TRUE(event.attendees.empty());
    EXPECT_EQ(event.calendarTitle, "");
    EXPECT_EQ(event.binding, CalendarBinding::matched);
    EXPECT_EQ(event.capturedAt, event.start);

    const std::string written = encodeAssistantSession(*record);
    EXPECT_EQ(written.find("somethingNew"), std::string::npos);
    EXPECT_EQ(written.find("answerID"), std::string::npos);
    EXPECT_EQ(written.find("\"title\""), written.find("\"title\":\"Standup\""));
}

TEST(AssistantSessionJsonTest, AnEmptyMeetingSetupIsTheDefaultAndWritesEightKeys) {
    auto record =
        decodeAssistantSession(edited([](Json& j) { j["meetingSetup"] = Json::object(); }));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->meetingSetup, AssistantMeetingSetup{});
    const Json written = Json::parse(encodeAssistantSession(*record));
    EXPECT_EQ(written["meetingSetup"].size(), 8u);
    EXPECT_FALSE(written["meetingSetup"].contains("detectedFormat"));
}

TEST(AssistantSessionJsonTest, TextsAreEscapedAsTheJsonLibraryEscapesThem) {
    const std::string texts[] = {
        "plain",
        "quote \" and backslash \\",
        "tab\tnewline\ncr\rform\fback\b",
        std::string("nul \0 unit \x1f del \x7f", 18),
        "slash / stays",
        "é ✓ 😀",
        "bad \xC3 byte",
        "overlong \xC0\xAF",
        "surrogate \xED\xA0\x80",
        "cut \xF0\x9F",
        "cut \xE2\x9C then",
        "stray \x80\xBF continuation",
        "\xF4\x90\x80\x80 too high",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        AssistantSessionRecord record = *decodeAssistantSession(kMinimal);
        record.title = text;
        const std::string written = encodeAssistantSession(record);
        auto read = decodeAssistantSession(written);
        ASSERT_TRUE(read) << written;
        const std::string expected = dumpJson(Json(text));
        EXPECT_NE(written.find("\"title\":" + expected), std::string::npos)
            << written << " vs " << expected;
    }
}

}  // namespace
}  // namespace korvane
