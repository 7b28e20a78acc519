#include "assistant/sessions/search/assistant_search_snippet.h"

#include <gtest/gtest.h>

#include <functional>

#include "assistant/sessions/assistant_session_record.h"

namespace korvane {
namespace {

using SnippetSource = AssistantSearchSnippet::Source;

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::optional<std::string> excerpt(std::string_view text, std::string_view term) {
    return AssistantSearchSnippet::excerpt(text, term, AssistantSearchSnippet::kLength,
                                           AssistantSearchSnippet::kLead);
}

TEST(SearchExcerptTest, CutsAroundTheFirstMatchAtWords) {
    const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467";  // one character
    struct Case {
        const char* what;
        std::string text;
        std::string term;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"a short line keeps all its words, single-spaced",
         "We  talked   about\n the budget\r\n today ", "budget",
         "We talked about the budget today"},
        // The match starts at character 200: 28 back is inside a word, so the excerpt begins at
        // the next word; 130 characters from there end inside a word, so it ends at the space
        // before it.
        {"a match deep in a long line", repeated("aaaa ", 40) + "target" + repeated(" bbbb", 40),
         "target", "\u2026" + repeated("aaaa ", 5) + "target" + repeated(" bbbb", 19) + "\u2026"},
        // The same with four-person families for letters: counts are in characters, not bytes.
        {"characters, not bytes",
         repeated(repeated(family, 4) + " ", 40) + "target" + repeated(" bbbb", 40), "target",
         "\u2026" + repeated(repeated(family, 4) + " ", 5) + "target" + repeated(" bbbb", 19) +
             "\u2026"},
        {"no space to cut at",
         repeated("x", 100) + "target" + repeated("y", 200), "target",
         "\u2026" + repeated("x", 28) + "target" + repeated("y", 96) + "\u2026"},
        {"the end of the text comes first", repeated("aaaa ", 40) + "target!", "TARGET",
         "\u2026" + repeated("aaaa ", 5) + "target!"},
        {"only the first match counts", "budget one, budget two", "budget",
         "budget one, budget two"},
        {"a match longer than the budget",
         "go " + repeated("z", 140) + " stop", repeated("z", 140),
         "go " + repeated("z", 140) + "\u2026"},
        // The only space within the lead is just before the match, so the excerpt starts with it.
        {"within the first 8,000 characters", repeated("z", 7993) + " target", "target",
         "\u2026target"},
        {"past the first 8,000 characters", repeated("z", 7994) + " target", "target",
         std::nullopt},
        {"not found", "the budget", "forecast", std::nullopt},
        {"an empty term", "the budget", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(excerpt(c.text, c.term), c.expected) << c.what;
}

AssistantSessionRecord session() {
    AssistantSessionRecord record;
    record.title = "Weekly sync";
    return record;
}

AssistantSessionLine line(std::string text,
                          AssistantSessionLine::Kind kind = AssistantSessionLine::Kind::them) {
    return {kind, std::move(text), {}, {}};
}

TEST(SearchSnippetTest, ComesFromTheFirstTextThatGivesAnExcerpt) {
    struct Case {
        const char* what;
        std::function<void(AssistantSessionRecord&)> place;
        std::optional<AssistantSearchSnippet> expected;
    };
    const Case cases[] = {
        {"a transcript line",
         [](auto& r) {
             r.lines = {line("hello"), line("the budget is tight")};
             r.answers.push_back({.text = "budget answer"});
         },
         AssistantSearchSnippet{SnippetSource::transcript, "the budget is tight"}},
        {"empty and screenshot lines are skipped",
         [](auto& r) {
             r.lines = {line("budget.png", AssistantSessionLine::Kind::screenshot), line("")};
             r.answers.push_back({.text = "budget answer"});
         },
         AssistantSearchSnippet{SnippetSource::answer, "budget answer"}},
        {"a screenshot line alone gives no snippet",
         [](auto& r) { r.lines = {line("budget.png", AssistantSessionLine::Kind::screenshot)}; },
         std::nullopt},
        {"past 8,000 characters the next line is tried",
         [](auto& r) {
             r.lines = {line(repeated("z", 8000) + " budget"), line("a budget line")};
         },
         AssistantSearchSnippet{SnippetSource::transcript, "a budget line"}},
        {"an answer's question before its origin and text",
         [](auto& r) {
             r.answers.push_back(
                 {.text = "budget text", .question = "budget question", .origin = "budget origin"});
         },
         AssistantSearchSnippet{SnippetSource::answer, "budget question"}},
        {"an answer's origin before its text",
         [](auto& r) {
             r.answers.push_back(
                 {.text = "budget text", .question = "", .origin = "budget origin"});
         },
         AssistantSearchSnippet{SnippetSource::answer, "budget origin"}},
        {"the template name", [](auto& r) { r.templateName = "Budget template"; },
         AssistantSearchSnippet{SnippetSource::templateName, "Budget template"}},
        // Texts the row shows already need no snippet.
        {"the title",
         [](auto& r) {
             r.title = "Budget";
             r.lines = {line("budget")};
         },
         std::nullopt},
        {"the calendar meeting's title, when the term is also elsewhere",
         [](auto& r) {
             r.calendarEvent = CalendarEventSnapshot{.title = "Budget review"};
             r.lines = {line("the budget")};
         },
         std::nullopt},
        {"found nowhere", [](auto& r) { r.lines = {line("hello")}; }, std::nullopt},
    };
    for (const Case& c : cases) {
        AssistantSessionRecord record = session();
        c.place(record);
        EXPECT_EQ(AssistantSearchSnippet::find(record, "budget"), c.expected) << c.what;
    }
}

TEST(SearchSnippetTest, AScenarioTitleGivesATemplateSnippet) {
    AssistantSessionRecord record = session();
    record.scenario = AssistantScenario::interview;
    record.lines = {line("hello")};
    EXPECT_TRUE(record.matches("interview"));
    EXPECT_EQ(AssistantSearchSnippet::find(record, "INTERVIEW"),
              (AssistantSearchSnippet{SnippetSource::templateName, "Job Interview"}));
    EXPECT_EQ(AssistantSearchSnippet::find(record, ""), std::nullopt);
}

}  // namespace
}  // namespace korvane
