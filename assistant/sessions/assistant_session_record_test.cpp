#include "assistant/sessions/assistant_session_record.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Source = AssistantSessionRecord::TitleSource;
using AssistantSessionLineKind = AssistantSessionLine::Kind;

AssistantSessionLine recordLine(AssistantSessionLineKind kind, std::string text) {
    return {kind, std::move(text), {}, std::nullopt};
}

TEST(AssistantSessionRecordTest, DisplayTitleTakesTheFirstStepThatHasText) {
    const CalendarEventSnapshot review{.title = "  Design review \n"};
    struct Case {
        const char* name;
        AssistantSessionRecord record;
        std::string title;
        Source source;
    };
    const Case cases[] = {
        {"user's title, trimmed",
         {.title = " Plan ", .generatedTitle = "Gen"},
         "Plan",
         Source::title},
        {"blank title falls through",
         {.title = "  ", .generatedTitle = " Gen "},
         "Gen",
         Source::generatedTitle},
        {"meeting under a calendar event",
         {.mode = AssistantMode::meetingNotes, .calendarEvent = review},
         "Design review",
         Source::calendarEvent},
        {"one label", {.labels = std::vector<std::string>{" Acme "}}, "Acme", Source::label},
        {"two labels are skipped",
         {.mode = AssistantMode::meetingNotes, .labels = std::vector<std::string>{"Acme", "Beta"}},
         "Untitled meeting",
         Source::untitled},
        {"absent mode is live answers", {}, "Untitled session", Source::untitled},
        {"chat: their question first",
         {.lines = {recordLine(AssistantSessionLineKind::you, "hello"),
                    recordLine(AssistantSessionLineKind::them, "ready？")},
          .mode = AssistantMode::chat},
         "ready？",
         Source::question},
        {"chat: else the first spoken line, untrimmed",
         {.lines = {recordLine(AssistantSessionLineKind::screenshot, ""),
                    recordLine(AssistantSessionLineKind::you, " notes ")},
          .mode = AssistantMode::chat,
          .calendarEvent = review},
         " notes ",
         Source::question},
        {"chat: else the template",
         {.templateName = "Standup", .mode = AssistantMode::chat},
         "Standup",
         Source::templateName},
        {"chat: else the scenario",
         {.scenario = AssistantScenario::interview, .mode = AssistantMode::chat},
         "Job Interview",
         Source::templateName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [title, source] = c.record.displayTitle();
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(source, c.source);
    }
}

TEST(AssistantSessionRecordTest, DurationEndsAtTheLastLineExceptInChat) {
    const WallTime ten =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours(10);
    const auto minutes = [&](int m) { return ten + std::chrono::minutes(m); };
    const auto said = [](WallTime date) {
        return AssistantSessionLine{AssistantSessionLineKind::them, "x", date, std::nullopt};
    };
    struct Case {
        const char* name;
        AssistantSessionRecord record;
        double seconds;
    };
    const Case cases[] = {
        {"meeting idle after its last line",
         {.startedAt = ten,
          .endedAt = minutes(60),
          .lines = {said(minutes(40))},
          .mode = AssistantMode::meetingNotes},
         2400},
        {"last line before the start",
         {.startedAt = ten, .endedAt = minutes(60), .lines = {said(minutes(-5))}},
         0},
        {"chat counts to the end",
         {.startedAt = ten,
          .endedAt = minutes(60),
          .lines = {said(minutes(40))},
          .mode = AssistantMode::chat},
         3600},
        {"no lines: unclamped", {.startedAt = ten, .endedAt = minutes(-1)}, -60},
        {"ended before the last line",
         {.startedAt = ten, .endedAt = minutes(10), .lines = {said(minutes(40))}},
         600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.record.duration(), c.seconds);
    }
}

TEST(AssistantSessionRecordTest, LabelUsagesShareAnIdAcrossCaseAndCompositionButNotEquality) {
    const AssistantLabelUsage composed{"Caf\u00e9", 2}, decomposed{"CAFE\u0301", 2},
        fewer{"café", 1};
    EXPECT_EQ(composed.id(), decomposed.id());
    EXPECT_EQ(composed.id(), fewer.id());
    EXPECT_NE(composed, fewer);
    EXPECT_NE(AssistantLabelUsage{"Other"}.id(), composed.id());
}

TEST(AssistantSessionRecordTest, RecordsDifferingInAnyFieldAreUnequal) {
    const AssistantSessionRecord base{.id = Uuid::random()};
    AssistantSessionRecord suggested = base;
    suggested.suggestedCalendarEvent = CalendarEventSnapshot{.title = "Standup"};
    EXPECT_NE(base, suggested);
    AssistantSessionRecord answered = base;
    answered.answers.push_back({.text = "a", .threadID = Uuid::random()});
    EXPECT_NE(base, answered);
    AssistantSessionRecord later = base;
    later.startedAt += std::chrono::milliseconds(1);
    EXPECT_NE(base, later) << "dates compare to the fraction of a second";
}

}  // namespace
}  // namespace korvane
