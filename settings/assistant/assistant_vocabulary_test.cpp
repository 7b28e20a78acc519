#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/time/iso8601.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/assistant/assistant_scenario.h"
#include "settings/assistant/assistant_session_retention.h"
#include "settings/assistant/assistant_session_setup.h"
#include "settings/assistant/assistant_template.h"
#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_notes_format.h"
#include "settings/storage/json_codec.h"

namespace korvane {
namespace {

using Output = AssistantMeetingOutput;

TEST(AssistantMode, TitlesAndSeriesTexts) {
    EXPECT_EQ(title(AssistantMode::liveAnswers), "Assist");
    EXPECT_EQ(title(AssistantMode::meetingNotes), "Meeting Notes");
    EXPECT_EQ(title(AssistantMode::chat), "Chat");
    EXPECT_EQ(seriesPlaceholder(AssistantMode::liveAnswers), "e.g. Customer interviews");
    EXPECT_EQ(seriesPlaceholder(AssistantMode::meetingNotes), "e.g. Daily standup");
    EXPECT_EQ(seriesPlaceholder(AssistantMode::chat), "e.g. Bug triage");
    EXPECT_EQ(seriesHint(AssistantMode::meetingNotes),
              "Name a recurring meeting \u2014 a daily, a refinement, a town hall \u2014 and every "
              "one becomes findable as a series.");
    for (const auto mode : allAssistantModes)
        EXPECT_TRUE(seriesHint(mode).ends_with("becomes findable as a series."));
}

TEST(AssistantSessionRetention, TitlesInTheOrderThePickerListsThem) {
    std::vector<std::string> titles;
    for (const auto retention : allAssistantSessionRetentions)
        titles.push_back(title(retention));
    EXPECT_EQ(titles, (std::vector<std::string>{"30 Days", "90 Days", "1 Year", "Forever"}));
}

TEST(AssistantVocabulary, LenientReadingGivesTheFirstCaseForUnknownTexts) {
    EXPECT_EQ(assistantModeLenient("chat"), AssistantMode::chat);
    EXPECT_EQ(assistantModeLenient("Chat"), AssistantMode::liveAnswers);
    EXPECT_EQ(assistantMeetingOutputLenient("chapters"), Output::chapters);
    EXPECT_EQ(assistantMeetingOutputLenient("summary"), Output::notes);
    EXPECT_EQ(assistantNotesFormatLenient("salesCall"), AssistantNotesFormat::salesCall);
    EXPECT_EQ(assistantNotesFormatLenient("automatic"), AssistantNotesFormat::automatic);
    EXPECT_EQ(assistantScenarioLenient("exam"), AssistantScenario::exam);
    EXPECT_EQ(assistantScenarioLenient(""), AssistantScenario::general);
    // Made from a raw value, an unknown text still gives none.
    EXPECT_EQ(assistantMeetingOutputFromRawValue("summary"), std::nullopt);
    EXPECT_EQ(assistantScenarioFromRawValue("podcast"), std::nullopt);

    EXPECT_EQ(lenientCaseFromJson(nlohmann::json("podcast"), kAssistantModeRawValues).value(),
              AssistantMode::liveAnswers);
    EXPECT_FALSE(lenientCaseFromJson(nlohmann::json(2), kAssistantModeRawValues).ok());
    EXPECT_FALSE(lenientCaseFromJson(nlohmann::json(), kAssistantScenarioRawValues).ok());
}

TEST(AssistantMeetingOutput, TitlesHelpAndRequests) {
    struct Case {
        Output output;
        std::string_view title;
        std::string_view help;
        std::string_view request;
    };
    const Case cases[] = {
        {Output::notes, "Notes",
         "Summary, decisions and action items \u2014 the outcome of the session",
         "Summarize the meeting \u2014 the outcome: summary, decisions and action items"},
        {Output::minutes, "Full Minutes",
         "The whole session as a document, in order \u2014 every point, argument and figure, at "
         "about a third of its length",
         "Write the whole session up as a document, in the order it happened"},
        {Output::transcript, "Transcript",
         "Everything that was said, cleaned up and readable, in the language it was spoken",
         "Clean up everything that was said into a readable transcript"},
        {Output::chapters, "Chapters",
         "A timeline of the session: what was discussed when, with times",
         "Lay out a timeline of the session: what was discussed when"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(title(c.output), c.title);
        EXPECT_EQ(help(c.output), c.help);
        EXPECT_EQ(request(c.output), c.request);
    }
}

TEST(AssistantMeetingOutput, ProgressTextCountsPartsOnlyFromTwo) {
    struct Case {
        Output output;
        std::int64_t part;
        std::int64_t total;
        std::string_view text;
    };
    const Case cases[] = {
        {Output::chapters, 1, 1, "Finding the chapters\u2026"},
        {Output::notes, 1, 1, "Writing the notes\u2026"},
        {Output::minutes, 1, 0, "Writing the minutes\u2026"},
        {Output::transcript, 3, -4, "Cleaning up the transcript\u2026"},
        {Output::notes, 2, 3, "Reading the meeting\u2026 part 2/3"},
        {Output::minutes, 1, 2, "Writing the minutes\u2026 part 1/2"},
        {Output::transcript, 12, 12, "Cleaning up the transcript\u2026 part 12/12"},
        {Output::chapters, 2, 5, "Finding the chapters\u2026 part 2/5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(progressText(c.output, c.part, c.total), c.text) << c.part << "/" << c.total;
}

TEST(AssistantMeetingOutput, CaptionShowsTitleTimeAndCoverage) {
    const WallTime afternoon = *parseIso8601("2026-03-02T13:05:00Z");  // 14:05 in Berlin
    EXPECT_EQ(caption(Output::minutes, afternoon, false, "de_DE", "Europe/Berlin"),
              "Full Minutes \u00B7 14:05 \u00B7 whole session");
    EXPECT_EQ(caption(Output::notes, afternoon, true, "de_DE", "Europe/Berlin"),
              "Notes \u00B7 14:05 \u00B7 most recent part");
}

TEST(AssistantScenario, TitlesSymbolsAndGuidance) {
    EXPECT_EQ(assistantScenarioTitle(AssistantScenario::presentation), "Presentation Q&A");
    EXPECT_EQ(assistantScenarioTitle(AssistantScenario::exam), "Exam or Certification");
    EXPECT_EQ(assistantScenarioSymbolName(AssistantScenario::general),
              "bubble.left.and.bubble.right");
    EXPECT_EQ(assistantScenarioSymbolName(AssistantScenario::presentation),
              "rectangle.inset.filled.and.person.filled");

    EXPECT_EQ(assistantScenarioGuidance(AssistantScenario::general), std::nullopt);
    for (const auto scenario : allAssistantScenarios) {
        if (scenario == AssistantScenario::general)
            continue;
        const auto guidance = assistantScenarioGuidance(scenario);
        ASSERT_TRUE(guidance) << rawValue(scenario);
        const std::string_view opening = scenario == AssistantScenario::presentation
                                             ? "The user is presenting"
                                             : "The conversation is";
        EXPECT_TRUE(guidance->starts_with(opening)) << rawValue(scenario);
        EXPECT_TRUE(guidance->ends_with(".")) << rawValue(scenario);
        EXPECT_FALSE(assistantScenarioTitle(scenario).empty());
    }
    EXPECT_NE(assistantScenarioGuidance(AssistantScenario::interview)
                  ->find("situation \u2192 action \u2192 result."),
              std::string_view::npos);
}

TEST(AssistantSessionSetup, MadeFromATemplateOrNone) {
    const AssistantSessionSetup none = AssistantSessionSetup::from(std::nullopt);
    EXPECT_EQ(none, AssistantSessionSetup{});
    EXPECT_TRUE(none.isBlank());

    const AssistantTemplate meeting{*Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E"),
                                    "Weekly",
                                    AssistantScenario::meeting,
                                    "Team lead",
                                    "Ann, Bob",
                                    "",
                                    "Weekly sync"};
    const auto setup = AssistantSessionSetup::from(meeting);
    AssistantSessionSetup expected;
    expected.scenario = AssistantScenario::meeting;
    expected.role = "Team lead";
    expected.attendees = "Ann, Bob";
    EXPECT_EQ(setup, expected);
    EXPECT_FALSE(setup.isBlank());
}

TEST(AssistantSessionSetup, BlankOnlyForGeneralWithNothingButWhiteSpace) {
    struct Case {
        AssistantScenario scenario;
        std::string role;
        std::string attendees;
        std::string context;
        bool flags;
        bool blank;
    };
    const Case cases[] = {
        {AssistantScenario::general, "", "", "", false, true},
        {AssistantScenario::exam, "", "", "", false, false},
        {AssistantScenario::general, "  \n", "", "", false, true},
        {AssistantScenario::general, "", "\u2003\t", "\r\n", true, true},
        {AssistantScenario::general, "", "", " x ", false, false},
        {AssistantScenario::general, "", "Ann", "", false, false},
    };
    for (const auto& c : cases) {
        AssistantSessionSetup setup;
        setup.scenario = c.scenario;
        setup.role = c.role;
        setup.attendees = c.attendees;
        setup.context = c.context;
        setup.attendeesArePartial = c.flags;
        setup.attendeesFromCalendar = c.flags;
        EXPECT_EQ(setup.isBlank(), c.blank)
            << rawValue(c.scenario) << "|" << c.role << "|" << c.attendees << "|" << c.context;
    }
}

}  // namespace
}  // namespace korvane
