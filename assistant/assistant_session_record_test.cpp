#include "assistant/assistant_session_record.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Source = AssistantSessionRecord::TitleSource;
using Kind = AssistantSessionLine::Kind;

AssistantSessionLine line(Kind kind, std::string text) {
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
        {"user's title, trimmed", {.title = " Plan ", .generatedTitle = "Gen"}, "Plan", Source::title},
        {"blank title falls through", {.title = "  ", .generatedTitle = " Gen "}, "Gen",
         Source::generatedTitle},
        {"meeting under a calendar event", {.mode = AssistantMode::meetingNotes, .calendarEvent = review},
         "Design review", Source::calendarEvent},
        {"one label", {.labels = std::vector<std::string>{" Acme "}}, "Acme", Source::label},
        {"two labels are skipped", {.mode = AssistantMode::meetingNotes,
                                    .labels = std::vector<std::string>{"Acme", "Beta"}},
         "Untitled meeting", Source::untitled},
        {"absent mode is live answers", {}, "Untitled session", Source::untitled},
        {"chat: their question first",
         {.lines = {line(Kind::you, "hello"), line(Kind::them, "ready？")},
          .mode = AssistantMode::chat},
         "ready？", Source::question},
        {"chat: else the first spoken line, untrimmed",
         {.lines = {line(Kind::screenshot, ""), line(Kind::you, " notes ")},
          .mode = AssistantMode::chat, .calendarEvent = review},
         " notes ", Source::question},
        {"chat: else the template", {.templateName = "Standup", .mode = AssistantMode::chat},
         "Standup", Source::templateName},
        {"chat: else the scenario",
         {.scenario = AssistantScenario::interview, .mode = AssistantMode::chat}, "Job interview",
         Source::templateName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [title, source] = c.record.displayTitle();
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(source, c.source);
    }
}

}  // namespace
}  // namespace korvane
