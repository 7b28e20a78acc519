#include "assistant/services/session_summary.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(SessionSummaryTest, ReadsTheKeyedLinesHoweverTheyAreDecorated) {
    struct Case {
        const char* reply;
        std::optional<SessionSummary> expected;
    };
    const Case cases[] = {
        {"Title: Budget review\nSummary: The team cut travel costs by a tenth.\nSeries: none",
         SessionSummary{"Budget review", "The team cut travel costs by a tenth.", "none"}},
        // Bold keys and quoted values lose their marks; blank lines do not count.
        {"**Title:** \"Budget review\"\n\n  _Summary:_ \u201CCosts.\u201D  ",
         SessionSummary{"Budget review", "Costs.", std::nullopt}},
        {"TITLE: A", SessionSummary{"A", std::nullopt, std::nullopt}},
        // Without any key the first line is the title.
        {"Quarterly review", SessionSummary{"Quarterly review", std::nullopt, std::nullopt}},
        {"Quarterly review\nWe talked.", SessionSummary{"Quarterly review", std::nullopt, std::nullopt}},
        // The title key is looked for first, anywhere in a line.
        {"Summary: ignored Title: X", SessionSummary{"X", std::nullopt, std::nullopt}},
        // An empty value still takes its field's place: later lines of that key are skipped.
        {"Title: T\nSummary:\nSummary: later\nSeries:\nSeries: Weekly",
         SessionSummary{"T", std::nullopt, ""}},
        {"Title:\nTitle: Later\nPlain line", SessionSummary{"Plain line", std::nullopt, std::nullopt}},
        {"Title:\nTitle: Later", std::nullopt},
        {"", std::nullopt},
        {"**\n\"\"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseSessionSummary(c.reply), c.expected) << c.reply;
}

TEST(SessionSummaryTest, AnUnkeyedTitleHasAtMostEightyCharacters) {
    const std::string eighty(80, 'x');
    EXPECT_EQ(parseSessionSummary(eighty)->title, eighty);
    // 81 characters: no title, and the later short line is not tried.
    EXPECT_EQ(parseSessionSummary(std::string(81, 'x') + "\nShort"), std::nullopt);
    // Counted in characters a user sees: 80 accented letters of two code points each.
    std::string accented;
    for (int i = 0; i < 80; ++i)
        accented += "e\u0301";
    EXPECT_EQ(parseSessionSummary(accented)->title, accented);
}

TEST(SessionSummaryTest, SeriesMatchesACandidateInItsOwnSpellingOrNone) {
    const std::vector<std::string> candidates = {"Weekly Sync", "Design Review", "Caf\u00e9 Standup"};
    struct Case {
        std::optional<std::string> series;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"weekly   SYNC", "Weekly Sync"},
        {"\tDesign\nReview ", "Design Review"},
        // Composed and decomposed accents are the same label.
        {"cafe\u0301 standup", "Caf\u00e9 Standup"},
        {"It is the design review meeting", "Design Review"},
        {"Weekly Sync or Design Review", std::nullopt},
        {"None", std::nullopt},
        {"  none ", std::nullopt},
        {"", std::nullopt},
        {"Board meeting", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchSeries(c.series, candidates), c.expected) << c.series.value_or("(none)");
    // A candidate with no label in it never matches, not even an empty reply.
    EXPECT_EQ(matchSeries("Weekly", {"***", "Weekly"}), "Weekly");
    EXPECT_EQ(matchSeries("Weekly Sync", {}), std::nullopt);
}

}  // namespace
}  // namespace korvane
