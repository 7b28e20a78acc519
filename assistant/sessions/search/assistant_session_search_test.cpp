#include <gtest/gtest.h>

#include <functional>

#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/sessions/search/assistant_search_match.h"
#include "assistant/sessions/search/assistant_search_query.h"
#include "assistant/sessions/search/assistant_search_snippet.h"
#include "assistant/testing/session_store_fixture.h"

namespace korvane {
namespace {

using SessionSearchTest = testing::SessionStoreFixture;
using Labels = std::vector<std::string>;

// A session titled by the user, so that its display title holds none of the search words.
AssistantSessionRecord plainSession() {
    AssistantSessionRecord record = testing::SessionStoreFixture::record("2026-05-01T09:00:00Z", 0,
                                                                         0);
    record.title = "Weekly sync";
    return record;
}

std::vector<Uuid> idsOf(const std::vector<AssistantSessionRecord>& records) {
    std::vector<Uuid> ids;
    for (const AssistantSessionRecord& record : records)
        ids.push_back(record.id);
    return ids;
}

TEST(AssistantSearchQueryTest, TrimsTheTypedTextAtBothEndsOnly) {
    struct Case {
        const char* typed;
        const char* term;
    };
    const Case cases[] = {
        {"budget", "budget"},
        {"  budget\t\n", "budget"},
        {"\n  \t ", ""},
        {"", ""},
        {" q3  budget ", "q3  budget"},  // inner white space stays as typed
        {"\u3000budget\u2028", "budget"},  // ideographic space, line separator
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssistantSearchQuery(c.typed).term, c.term) << c.typed;
    EXPECT_EQ(AssistantSearchQuery(" x "), AssistantSearchQuery("x"));
    EXPECT_EQ(&AssistantSearchQuery::empty(), &AssistantSearchQuery::empty());
    EXPECT_EQ(AssistantSearchQuery::empty().term, "");
}

TEST(SessionMatchTest, FindsTheTermInEveryTextOfTheSession) {
    struct Case {
        const char* what;
        std::function<void(AssistantSessionRecord&)> place;
        const char* term;
        bool matches;
        bool headerMatches;
    };
    const Case cases[] = {
        {"display title", [](auto& r) { r.title = "Budget review"; }, "budget", true, true},
        {"generated title", [](auto& r) { r.title.reset(), r.generatedTitle = "Budget"; },
         "budget", true, true},
        // Capitals without accents find a lower-case accented word and full-width letters.
        {"summary with accents", [](auto& r) { r.summary = "le résumé du café"; }, "CAFE", true,
         true},
        {"answer in full width",
         [](auto& r) { r.answers.push_back({.text = "ｃａｆｅ ｂａｒ", .model = "m"}); }, "CAFE",
         true, false},
        {"template name", [](auto& r) { r.templateName = "Sales pitch"; }, "pitch", true, false},
        {"scenario title without a template",
         [](auto& r) { r.scenario = AssistantScenario::interview; }, "interview", true, false},
        {"scenario title hidden by a template",
         [](auto& r) {
             r.scenario = AssistantScenario::interview;
             r.templateName = "Hiring";
         },
         "interview", false, false},
        {"a label", [](auto& r) { r.labels = Labels{"Acme", "Budget"}; }, "budget", true, true},
        {"a line",
         [](auto& r) { r.lines.push_back({AssistantSessionLine::Kind::you, "the budget", {}}); },
         "budget", true, false},
        {"a screenshot line's text",
         [](auto& r) {
             r.lines.push_back({AssistantSessionLine::Kind::screenshot, "budget.png", {}, {}});
         },
         "budget", true, false},
        {"an answer's question",
         [](auto& r) { r.answers.push_back({.text = "x", .question = "What budget?"}); }, "budget",
         true, false},
        {"an answer's origin",
         [](auto& r) { r.answers.push_back({.text = "x", .origin = "Budget follow-up"}); },
         "budget", true, false},
        // The calendar meeting's title is not searched unless it is the display title.
        {"calendar title beside a user title",
         [](auto& r) { r.calendarEvent = CalendarEventSnapshot{.title = "Budget review"}; },
         "budget", false, true},
        {"calendar title as the display title",
         [](auto& r) {
             r.title.reset();
             r.calendarEvent = CalendarEventSnapshot{.title = "Budget review"};
         },
         "budget", true, true},
        {"white space must match as typed",
         [](auto& r) { r.summary = "the  budget"; }, "the budget", false, false},
        {"found nowhere", [](auto&) {}, "budget", false, false},
        {"empty term", [](auto&) {}, "", true, false},
    };
    for (const Case& c : cases) {
        AssistantSessionRecord record = plainSession();
        c.place(record);
        EXPECT_EQ(record.matches(c.term), c.matches) << c.what;
        EXPECT_EQ(record.headerMatches(c.term), c.headerMatches) << c.what;
    }
}

TEST(SearchMatchRangesTest, MarksAtMost48MatchesInTextOrder) {
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "Café ";
    const auto ranges = searchMatchRanges(text, "cafe");
    ASSERT_EQ(ranges.size(), kSearchMatchLimit);
    // Each "Café " is six bytes, the match the first five of them.
    for (std::size_t i = 0; i < ranges.size(); ++i)
        EXPECT_EQ(ranges[i], (TextRange{i * 6, 5})) << i;

    EXPECT_EQ(searchMatchRanges("aaaa", "aa"), (std::vector<TextRange>{{0, 2}, {2, 2}}))
        << "matches do not overlap";
    EXPECT_TRUE(searchMatchRanges("", "a").empty());
    EXPECT_TRUE(searchMatchRanges("abc", "").empty());
}

TEST_F(SessionSearchTest, AnEmptyTermReturnsEverySessionAndLeavesTheCache) {
    AssistantSessionRecord older = plainSession();
    AssistantSessionRecord newer = record("2026-05-02T09:00:00Z", 0, 0);
    newer.summary = "budget";
    writeArchive({older, newer});
    auto store = open();
    const std::vector<Uuid> listOrder = idsOf(store->sessions.get());
    ASSERT_EQ(listOrder, (std::vector<Uuid>{newer.id, older.id}));

    EXPECT_EQ(store->matchingSessionIDs("budget"), std::set<Uuid>{newer.id});
    const std::size_t scanned = store->searchedRecordsForTest();
    EXPECT_EQ(scanned, 2u);

    const std::string term = AssistantSearchQuery("   ").term;
    EXPECT_EQ(idsOf(store->sessionsMatching(term)), listOrder);
    EXPECT_EQ(store->matchingSessionIDs(term), (std::set<Uuid>{newer.id, older.id}));
    EXPECT_EQ(AssistantSearchSnippet::find(newer, term), std::nullopt);
    EXPECT_TRUE(searchMatchRanges(*newer.summary, term).empty());
    EXPECT_EQ(store->searchedRecordsForTest(), scanned) << "an empty term scans nothing";

    EXPECT_EQ(store->matchingSessionIDs("budget"), std::set<Uuid>{newer.id});
    EXPECT_EQ(store->searchedRecordsForTest(), scanned) << "the cached result survived";
}

TEST_F(SessionSearchTest, TheSameTermAtTheSameRevisionScansOnce) {
    AssistantSessionRecord first = plainSession();
    first.lines.push_back({AssistantSessionLine::Kind::them, "our budget is tight", {}});
    AssistantSessionRecord second = record("2026-05-02T09:00:00Z", 0, 0);
    AssistantSessionRecord third = record("2026-05-03T09:00:00Z", 0, 0);
    third.answers.push_back({.text = "Cut the BUDGET.", .model = "m"});
    writeArchive({first, second, third});
    auto store = open();

    const std::set<Uuid> hits{first.id, third.id};
    EXPECT_EQ(store->matchingSessionIDs("budget"), hits);
    EXPECT_EQ(store->searchedRecordsForTest(), 3u);
    EXPECT_EQ(store->matchingSessionIDs("budget"), hits);
    EXPECT_EQ(idsOf(store->sessionsMatching("budget")), (std::vector<Uuid>{third.id, first.id}));
    EXPECT_EQ(store->searchedRecordsForTest(), 3u) << "answered from the cache";

    // A composed and a decomposed accent are the same term.
    EXPECT_TRUE(store->matchingSessionIDs("caf\u00E9").empty());
    EXPECT_EQ(store->searchedRecordsForTest(), 6u);
    EXPECT_TRUE(store->matchingSessionIDs("cafe\u0301").empty());
    EXPECT_EQ(store->searchedRecordsForTest(), 6u);

    // A new term replaces the one cached result.
    EXPECT_EQ(store->matchingSessionIDs("budget"), hits);
    EXPECT_EQ(store->searchedRecordsForTest(), 9u);

    // Any change of the list moves the revision, even one that no match depends on.
    store->toggleLabel("Finance", second.id);
    EXPECT_EQ(store->matchingSessionIDs("budget"), hits);
    EXPECT_EQ(store->searchedRecordsForTest(), 12u);
    store->toggleLabel("Budget", second.id);
    EXPECT_EQ(idsOf(store->sessionsMatching("budget")),
              (std::vector<Uuid>{third.id, second.id, first.id}));
    EXPECT_EQ(store->searchedRecordsForTest(), 15u);
}

}  // namespace
}  // namespace korvane
