#include "assistant/coordinator/meetings/conversation_documents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "core/localized.h"
#include "core/testing/icu_defaults.h"
#include "settings/app_settings_assistant.h"

namespace korvane {
namespace {

using namespace std::chrono;
using Source = AssistantCoordinator::WriteUpDocumentSource;
using CalendarPersonRSVP = CalendarPerson::RSVP;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

// December 2026 at `hour`:`minute` in Berlin (UTC+1).
WallTime berlin(int day, int hour, int minute) {
    return sys_days(2026y / 12 / day) + hours(hour - 1) + minutes(minute);
}

// A catalogue with two texts of the document in German.
std::string germanDocumentLabels(const char* context, const char* text) {
    if (std::strcmp(context, "AssistantWriteUpDocument") == 0) {
        if (std::strcmp(text, "Written by") == 0)
            return "Verfasst von";
        if (std::strcmp(text, "edited by hand") == 0)
            return "von Hand bearbeitet";
    }
    return text;
}

class WriteUpDocumentTest : public testing::AssistantCoordinatorFixture {
protected:
    static CalendarPerson person(const char* name,
                                 CalendarPersonRSVP rsvp = CalendarPersonRSVP::accepted,
                                 bool isCurrentUser = false) {
        return {.rsvp = rsvp,
                .isCurrentUser = isCurrentUser,
                .name = name ? std::optional<std::string>(name) : std::nullopt};
    }
    static CalendarEventSnapshot event(std::vector<CalendarPerson> attendees) {
        return {.title = "Budget review",
                .start = berlin(15, 10, 0),
                .end = berlin(15, 10, 30),
                .attendees = std::move(attendees)};
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> split;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            split.push_back(text.substr(start, end - start));
        split.push_back(text.substr(start));
        return split;
    }

    testing::ScopedIcuDefaults defaults_{"en_US", "Europe/Berlin"};
};

TEST_F(WriteUpDocumentTest, AWholeDocumentHasItsTitleHeaderLinesAndBody) {
    const Source source{
        .output = AssistantMeetingOutput::minutes,
        .body = "## Decisions\n- Ship it",
        .writer = "Local model",
        .participants = " \n Ana, Ben \n",
        .recordingStart = berlin(15, 10, 2),
        .recordingEnd = berlin(15, 10, 41),
        .calendarEvent = event({person(" Zoe "), person("Me", CalendarPersonRSVP::accepted, true),
                                person("Bob", CalendarPersonRSVP::declined),
                                person(nullptr, CalendarPersonRSVP::pending),
                                person("Anna", CalendarPersonRSVP::tentative)}),
        .now = berlin(17, 9, 0),
    };
    EXPECT_EQ(AssistantCoordinator::writeUpDocument(source),
              "# Full Minutes — December 15, 2026\n"
              "\n"
              "**Meeting**: Budget review\n"
              "**Scheduled**: 10:00\u202FAM–10:30\u202FAM\n"
              "**Invited**: Zoe, Anna\n"
              "**Recorded**: 10:02\u202FAM–10:41\u202FAM\n"
              "**Participants**: Ana, Ben\n"
              "**Written by**: Local model\n"
              "\n"
              "## Decisions\n- Ship it");
}

TEST_F(WriteUpDocumentTest, ADocumentWithoutMeetingOrDatesIsDatedNow) {
    const Source source{.body = "Body\n", .now = berlin(17, 23, 30)};
    EXPECT_EQ(lines(AssistantCoordinator::writeUpDocument(source)),
              (std::vector<std::string>{"# Notes — December 17, 2026", "", "**Written by**: ", "",
                                        "Body", ""}))
        << "five lines, the body's own line break kept, none added";
}

TEST_F(WriteUpDocumentTest, TheRecordingDatesTheTitleAndGivesTheRecordedLine) {
    struct Case {
        const char* name;
        std::optional<WallTime> start;
        std::optional<WallTime> end;
        const char* title;
        std::optional<std::string> recorded;
    };
    const Case cases[] = {
        {"an end before the start", berlin(14, 21, 0), berlin(14, 20, 0),
         "# Transcript — December 14, 2026", "**Recorded**: 9:00\u202FPM"},
        {"an end equal to the start", berlin(14, 21, 0), berlin(14, 21, 0),
         "# Transcript — December 14, 2026", "**Recorded**: 9:00\u202FPM"},
        {"a start alone", berlin(14, 21, 0), std::nullopt, "# Transcript — December 14, 2026",
         "**Recorded**: 9:00\u202FPM"},
        {"an end alone", std::nullopt, berlin(13, 8, 5), "# Transcript — December 13, 2026",
         std::nullopt},
        {"a recording past midnight", berlin(14, 23, 50), berlin(15, 0, 20),
         "# Transcript — December 14, 2026", "**Recorded**: 11:50\u202FPM–12:20\u202FAM"},
    };
    for (const Case& c : cases) {
        const Source source{.output = AssistantMeetingOutput::transcript,
                            .body = "text",
                            .writer = "m",
                            .recordingStart = c.start,
                            .recordingEnd = c.end,
                            .now = berlin(17, 9, 0)};
        std::vector<std::string> expected{c.title, "", "**Written by**: m", "", "text"};
        if (c.recorded)
            expected.insert(expected.begin() + 2, *c.recorded);
        EXPECT_EQ(lines(AssistantCoordinator::writeUpDocument(source)), expected) << c.name;
    }
}

TEST_F(WriteUpDocumentTest, HeaderLinesWithNothingToSayAreLeftOut) {
    const Source source{
        .output = AssistantMeetingOutput::chapters,
        .body = "text",
        .writer = "m",
        .participants = " \n\t ",
        .calendarEvent =
            event({person("Me", CalendarPersonRSVP::accepted, true),
                   person("Bob", CalendarPersonRSVP::declined), person(nullptr), person("  ")}),
        .now = berlin(15, 12, 0),
    };
    EXPECT_EQ(lines(AssistantCoordinator::writeUpDocument(source)),
              (std::vector<std::string>{
                  "# Chapters — December 15, 2026", "", "**Meeting**: Budget review",
                  "**Scheduled**: 10:00\u202FAM–10:30\u202FAM", "**Written by**: m", "", "text"}));
}

TEST_F(WriteUpDocumentTest, AnEditedWriteUpSaysSoInTheInterfaceLanguage) {
    const Localizer previous = installLocalizer(&germanDocumentLabels);
    const Source source{
        .body = "text", .writer = "Claude", .edited = true, .now = berlin(15, 9, 0)};
    const std::string document = AssistantCoordinator::writeUpDocument(source);
    installLocalizer(previous);
    EXPECT_EQ(lines(document)[2], "**Verfasst von**: Claude — von Hand bearbeitet");
}

TEST_F(WriteUpDocumentTest, TheTranscriptHasOneLinePerUtteranceAndNamesPicturesOnly) {
    AssistantUtterance placeholder =
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::you, "", berlin(15, 14, 3));
    placeholder.isScreenshotPlaceholder = true;
    AssistantUtterance picture =
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::you, "a caption", berlin(15, 14, 4));
    picture.screenshot = AssistantScreenshot{};
    const std::vector<AssistantUtterance> utterances{
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "Shall we start?",
                                   berlin(15, 9, 5)),
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::you, "Yes.", berlin(15, 14, 2)),
        placeholder,
        picture,
    };
    // ICU 72 puts a narrow no-break space before AM and PM.
    EXPECT_EQ(AssistantCoordinator::transcriptText(utterances),
              "9:05\u202FAM  Them: Shall we start?\n"
              "2:02\u202FPM  You: Yes.\n"
              "2:03\u202FPM  You: [Screenshot]\n"
              "2:04\u202FPM  You: [Screenshot]");
    EXPECT_EQ(AssistantCoordinator::transcriptText({}), "");
}

TEST_F(WriteUpDocumentTest, TheSourceOfAWriteUpComesFromTheConversationOnScreen) {
    const auto meetings = make(AssistantCoordinatorKind::meetings);
    settings.assistantMeetingAttendees.set("Ana,  Ben ,");

    AssistantAnswer writeUp;
    writeUp.text = "Notes text";
    writeUp.model = "Local model";
    Source source = meetings->writeUpDocumentSource(writeUp);
    EXPECT_EQ(source.output, AssistantMeetingOutput::notes) << "a write-up without output";
    EXPECT_EQ(source.body, "Notes text");
    EXPECT_EQ(source.writer, "Local model");
    EXPECT_EQ(source.participants, "Ana, Ben") << "the meeting settings' guests";
    EXPECT_FALSE(source.recordingStart.has_value());
    EXPECT_FALSE(source.recordingEnd.has_value());
    EXPECT_FALSE(source.calendarEvent.has_value());
    EXPECT_FALSE(source.edited);
    EXPECT_EQ(source.now, mainQueue.now());

    AssistantConversation shown = meetings->currentConversation();
    shown.utterances = {
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "Hi", berlin(15, 10, 2)),
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::you, "Hello", berlin(15, 10, 3)),
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "Bye", berlin(15, 10, 41))};
    shown.meetingSetup = defaultMeetingSetup(settings);
    shown.meetingSetup->guests = {"Zoe", " ", "Yan"};
    shown.calendarEvent = event({person("Zoe")});
    meetings->showConversation(shown);
    writeUp.meetingOutput = AssistantMeetingOutput::chapters;
    writeUp.editedAt = berlin(15, 11, 0);
    writeUp.originalText = "first";

    source = meetings->writeUpDocumentSource(writeUp);
    EXPECT_EQ(source.output, AssistantMeetingOutput::chapters);
    EXPECT_EQ(source.participants, "Zoe, Yan") << "the conversation's own guests";
    EXPECT_EQ(source.recordingStart, berlin(15, 10, 2));
    EXPECT_EQ(source.recordingEnd, berlin(15, 10, 41));
    EXPECT_EQ(source.calendarEvent, shown.calendarEvent);
    EXPECT_TRUE(source.edited);
}

}  // namespace
}  // namespace korvane
