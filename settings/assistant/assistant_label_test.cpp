#include "settings/assistant/assistant_label.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using Labels = std::vector<std::string>;

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(AssistantLabel, NormalizesSpacingControlsAndMeaning) {
    struct Case {
        const char* name;
        std::string text;
        std::string normalized;
    };
    const Case cases[] = {
        {"runs of spaces", "   Daily   Standup  ", "Daily Standup"},
        {"line break joins", "Daily\nStandup", "DailyStandup"},
        {"tab joins", "Daily\tStandup", "DailyStandup"},
        {"separator lines join", "a\u2028b\u0085c\r\nd", "abcd"},
        {"format characters go", "a\u200Bb\u00ADc", "abc"},
        {"wide spaces become one space", "\u00A0x\u3000\u2003y ", "x y"},
        {"a space carrying a mark is a space", "a \u0301b", "a b"},
        {"blank", "  \n\t ", ""},
        {"empty", "", ""},
        {"full stops", "...", ""},
        {"dashes and hashes", "-- ## --", ""},
        {"keycap judged by its hash sign", "#\uFE0F\u20E3", ""},
        {"plus sign", "+", "+"},
        {"dollar sign", "$", "$"},
        {"emoji", "\U0001F600", "\U0001F600"},
        {"fraction", "\u00BD", "\u00BD"},
        {"vowel sign alone is alphabetic", "\u0BBE", "\u0BBE"},
        {"marks stay with their letter", "e\u0301\u0301", "e\u0301\u0301"},
        {"invalid bytes count as a symbol", "\xFF", "\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizedAssistantLabel(c.text), c.normalized) << c.name;
}

TEST(AssistantLabel, CutsAtThirtyTwoCharactersAfterTheSpacing) {
    const std::string letters31 = repeated("a", 31);
    struct Case {
        const char* name;
        std::string text;
        std::string normalized;
    };
    const Case cases[] = {
        {"40 letters", repeated("b", 40), repeated("b", 32)},
        {"cut before a word keeps the space", letters31 + "   more", letters31 + " "},
        {"accented letters count once", repeated("e\u0301", 40), repeated("e\u0301", 32)},
        {"flags count once", repeated("\U0001F1E9\U0001F1EA", 33), repeated("\U0001F1E9\U0001F1EA", 32)},
        {"skin tones count once", repeated("\U0001F44D\U0001F3FD", 33),
         repeated("\U0001F44D\U0001F3FD", 32)},
        // The joiners are format characters: the family falls apart into its people.
        {"joined emoji lose their joiners",
         repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467", 11),
         repeated("\U0001F468\U0001F469\U0001F467", 11).substr(0, 32 * 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizedAssistantLabel(c.text), c.normalized) << c.name;
    EXPECT_EQ(assistantLabelKey(letters31 + " more"), letters31) << "the key drops the cut's space";
}

TEST(AssistantLabel, KeysFoldCaseAndComposition) {
    EXPECT_EQ(assistantLabelKey(" Daily  STANDUP\n"), "daily standup");
    EXPECT_EQ(assistantLabelKey("Cafe\u0301"), "caf\u00E9");
    EXPECT_EQ(assistantLabelKey("STRASSE"), assistantLabelKey("Stra\u00DFe"));
    EXPECT_NE(assistantLabelKey("Caf\u00E9"), assistantLabelKey("Cafe")) << "accents count";
    EXPECT_EQ(assistantLabelKey("!?"), "");
    EXPECT_TRUE(sameAssistantLabel("Caf\u00E9", "CAFE\u0301"));
    EXPECT_FALSE(sameAssistantLabel("...", "...")) << "no label is never the same label";
    EXPECT_TRUE(hasAssistantLabelKey({"x", "Acme"}, "acme"));
    EXPECT_FALSE(hasAssistantLabelKey({"x", "..."}, ""));
}

TEST(AssistantLabel, CleansListsByKeyInFirstSeenOrder) {
    const std::string letters31 = repeated("a", 31);
    struct Case {
        const char* name;
        Labels labels;
        Labels cleaned;
    };
    const Case cases[] = {
        {"one word in three spellings", {"WORK", "work", "  work "}, {"WORK"}},
        {"four labels keep three", {"a", "b", "c", "d"}, {"a", "b", "c"}},
        {"empty and punctuation vanish", {"", "--", "word"}, {"word"}},
        {"duplicates do not use up the three", {"a", "A", "b", "B", "c"}, {"a", "b", "c"}},
        {"composition", {"Cafe\u0301", "caf\u00E9"}, {"Cafe\u0301"}},
        {"a cut label and its uncut spelling are one", {letters31 + " x", letters31},
         {letters31 + " "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizedAssistantLabels(c.labels), c.cleaned) << c.name;
}

TEST(AssistantLabel, TogglesByKeyUpToTheCap) {
    struct Case {
        const char* name;
        Labels labels;
        std::string label;
        std::optional<Labels> toggled;
    };
    const Case cases[] = {
        {"adds the normalized label", {"a"}, "  New   one ", Labels{"a", "New one"}},
        {"another spelling takes it off", {"a", "Acme", "b"}, "ACME", Labels{"a", "b"}},
        {"a fourth is refused", {"a", "b", "c"}, "d", std::nullopt},
        {"at the cap one can still be taken off", {"a", "b", "c"}, "B", Labels{"a", "c"}},
        {"no label changes nothing", {"a"}, " .. ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toggledAssistantLabels(c.labels, c.label), c.toggled) << c.name;
}

TEST(AssistantLabel, Fnv1aMatchesKnownValues) {
    EXPECT_EQ(fnv1aHash(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1aHash("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1aHash("abc") % 8, 3u) << "abc is pink";
}

}  // namespace
}  // namespace korvane
