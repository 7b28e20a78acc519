#include "core/text/text_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace korvane {
namespace {

constexpr SearchOptions kExact{};
constexpr SearchOptions kCase{.caseInsensitive = true};
constexpr SearchOptions kDiacritic{.diacriticInsensitive = true};
constexpr SearchOptions kWidth{.widthInsensitive = true};
constexpr SearchOptions kAll{
    .caseInsensitive = true, .diacriticInsensitive = true, .widthInsensitive = true};

TEST(TextSearchTest, FindsByteRangesInTheOriginalHaystack) {
    struct Case {
        const char* what;
        const char* haystack;
        const char* needle;
        SearchOptions options;
        std::optional<TextRange> expected;
    };
    const Case cases[] = {
        {"plain", "hello world", "world", kExact, TextRange{6, 5}},
        {"case differs, exact", "Hello", "hello", kExact, std::nullopt},
        {"case differs", "say HELLO", "hello", kCase, TextRange{4, 5}},
        // "ß" is two bytes that fold to two letters.
        {"sharp s found by ss", "Die Straße hier", "STRASSE", kCase, TextRange{4, 7}},
        {"ss found by sharp s", "DIE STRASSE", "straße", kCase, TextRange{4, 7}},
        {"half of a sharp s", "Straße", "s", kCase, TextRange{0, 1}},
        {"sharp s never splits", "aßb", "sb", kCase, std::nullopt},
        // Composed and decomposed accents are the same text.
        {"composed finds decomposed", "le cafe\u0301!", "caf\u00E9", kExact, TextRange{3, 6}},
        {"decomposed finds composed", "le caf\u00E9!", "cafe\u0301", kExact, TextRange{3, 5}},
        {"accent ignored", "le caf\u00E9!", "cafe", kDiacritic, TextRange{3, 5}},
        {"decomposed accent ignored", "le cafe\u0301!", "cafe", kDiacritic, TextRange{3, 6}},
        {"accent not ignored", "le caf\u00E9!", "cafe", kExact, std::nullopt},
        {"bare letter not inside a decomposed one", "cafe\u0301", "cafe", kCase, std::nullopt},
        // Full-width letters are three bytes each.
        {"full-width found by ASCII", "x\uFF21\uFF22\uFF23y", "ABC", kWidth, TextRange{1, 9}},
        {"full-width case folded", "\uFF21\uFF22\uFF23", "abc", kAll, TextRange{0, 9}},
        {"ASCII found by full-width", "abc", "\uFF41\uFF42\uFF43", kWidth, TextRange{0, 3}},
        {"width not ignored", "\uFF21\uFF22\uFF23", "ABC", kCase, std::nullopt},
        {"half-width katakana", "\uFF76\uFF80\uFF76\uFF85", "\u30AB\u30BF\u30AB\u30CA", kWidth,
         TextRange{0, 12}},
        // Turkish dotted capital I folds to "i" plus a dot above, which diacritic folding drops.
        {"dotted I with dot kept", "\u0130stanbul", "istanbul", kCase, std::nullopt},
        {"dotted I with dot ignored", "\u0130stanbul", "istanbul", kAll, TextRange{0, 9}},
        // Offsets after emoji count their four bytes.
        {"after emoji", "😀😀 Café", "cafe", kAll, TextRange{9, 5}},
        {"emoji itself", "ab😀cd", "😀", kExact, TextRange{2, 4}},
        {"empty needle", "abc", "", kAll, std::nullopt},
        {"needle of marks only", "abc", "\u0301", kDiacritic, std::nullopt},
        {"empty haystack", "", "a", kAll, std::nullopt},
        {"invalid UTF-8 skipped over", "\377\376abc", "b", kAll, TextRange{3, 1}},
        {"replacement character finds a bad byte", "a\377b", "\uFFFD", kExact, TextRange{1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findText(c.haystack, c.needle, c.options), c.expected) << c.what;
        EXPECT_EQ(containsText(c.haystack, c.needle, c.options), c.expected.has_value()) << c.what;
    }
}

TEST(TextSearchTest, TrailingMarksBelongToTheLetterBeforeThem) {
    // The Devanagari vowel sign U (U+0941) starts a piece of its own under decomposition; when
    // diacritics are ignored it folds away and the match covers it with the letter it follows.
    const std::string haystack = "\u0915\u0941\u091B";
    EXPECT_EQ(findText(haystack, "\u0915", kDiacritic), (TextRange{0, 6}));
    // A lone mark at the very start belongs to nothing and is left out.
    EXPECT_EQ(findText("\u0301abc", "abc", kDiacritic), (TextRange{2, 3}));
}

// Plain ASCII haystacks take a path of their own; it must agree with the folding one.
TEST(TextSearchTest, APatternFindsInPlainAsciiAsInOtherText) {
    struct Case {
        const char* what;
        const char* needle;
        SearchOptions options;
        const char* haystack;
        std::vector<TextRange> expected;
    };
    const Case cases[] = {
        {"case folded", "WORLD", kCase, "a world, a World", {{2, 5}, {11, 5}}},
        {"case kept", "World", kExact, "a world, a World", {{11, 5}}},
        {"sharp s folds to ss", "stra\u00DFe", kCase, "STRASSE strasse", {{0, 7}, {8, 7}}},
        {"accent dropped", "caf\u00E9", kDiacritic, "cafe", {{0, 4}}},
        {"accent kept", "caf\u00E9", kCase, "cafe", {}},
        {"full width narrowed", "\uFF43\uFF41\uFF46\uFF45", kAll, "CAFE", {{0, 4}}},
        {"line breaks are characters", "\r", kExact, "a\r\nb", {{1, 1}}},
        {"no overlap", "aa", kExact, "aaaaa", {{0, 2}, {2, 2}}},
    };
    for (const Case& c : cases) {
        const SearchPattern pattern(c.needle, c.options);
        EXPECT_EQ(pattern.findAll(c.haystack), c.expected) << c.what;
        // The same haystack with a non-ASCII character in front goes the folding way.
        const std::string widened = std::string("\u00E9") + c.haystack;
        std::vector<TextRange> shifted;
        for (TextRange range : pattern.findAll(widened))
            shifted.push_back({range.offset - 2, range.length});
        EXPECT_EQ(shifted, c.expected) << c.what << " (folding path)";
    }
    EXPECT_TRUE(SearchPattern("", kAll).isEmpty());
    EXPECT_TRUE(SearchPattern("\u0301", kAll).isEmpty());
    EXPECT_EQ(SearchPattern("\u0301", kAll).find("e\u0301"), std::nullopt);
}

TEST(TextSearchTest, FindsEveryOccurrenceUpToALimit) {
    const std::string haystack = "Café, CAFE, cafe\u0301, ＣＡＦＥ";
    const std::vector<TextRange> all = {{0, 5}, {7, 4}, {13, 6}, {21, 12}};
    EXPECT_EQ(findAllText(haystack, "cafe", kAll), all);
    EXPECT_EQ(findAllText(haystack, "cafe", kAll, 2),
              std::vector<TextRange>(all.begin(), all.begin() + 2));
    // Non-overlapping: "aa" in "aaaa" twice, not three times.
    EXPECT_EQ(findAllText("aaaa", "aa", kExact), (std::vector<TextRange>{{0, 2}, {2, 2}}));
    // A candidate rejected for cutting a letter does not hide a good one just after it.
    EXPECT_EQ(findAllText("cafe\u0301 cafe", "cafe", kExact), (std::vector<TextRange>{{7, 4}}));
}

TEST(TextSearchTest, FoldsToComposedKeys) {
    struct Case {
        const char* text;
        SearchOptions options;
        const char* expected;
    };
    const Case cases[] = {
        {"Straße", kCase, "strasse"},       {"Cafe\u0301", kExact, "Caf\u00E9"},
        {"Café", kCase, "caf\u00E9"},       {"Café", kDiacritic, "Cafe"},
        {"ＡＢＣ ｶ", kWidth, "ABC \u30AB"}, {"\u0130stanbul ＣＡＦÉ", kAll, "istanbul cafe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldForSearch(c.text, c.options), c.expected) << c.text;
    EXPECT_EQ(foldForSearch("Café", kAll), foldForSearch("CAFE", kAll));
}

TEST(TextSearchTest, ComparesNamesByLocaleAndNumberValue) {
    EXPECT_LT(compareText("file2", "file10", "en"), 0);
    EXPECT_LT(compareText("apple", "Banana", "en"), 0);
    EXPECT_GT(compareText("banana", "Apple", "en"), 0);
    EXPECT_EQ(compareText("same", "same", "en"), 0);
    // "ä" sorts after "z" in Swedish and beside "a" in German.
    EXPECT_GT(compareText("ä", "z", "sv"), 0);
    EXPECT_LT(compareText("ä", "z", "de"), 0);

    const auto sorted = [](std::vector<std::string> names, const char* locale) {
        std::sort(names.begin(), names.end(),
                  [locale](const auto& a, const auto& b) { return compareText(a, b, locale) < 0; });
        return names;
    };
    const std::vector<std::string> names = {"Zebra", "item 10", "Äpfel", "item 9", "Apfel"};
    EXPECT_EQ(sorted(names, "de"),
              (std::vector<std::string>{"Apfel", "Äpfel", "item 9", "item 10", "Zebra"}));
    EXPECT_EQ(sorted(names, "sv"),
              (std::vector<std::string>{"Apfel", "item 9", "item 10", "Zebra", "Äpfel"}));
}

TEST(TextSearchTest, SearchesALongTextQuickly) {
    // Half a megabyte of mixed text with the term at the very end. Folding runs per character;
    // the generous bound catches work that grows faster than the text, not a slow machine.
    std::string haystack;
    while (haystack.size() < 500'000)
        haystack += "Grüße aus Köln — 東京タワー 😀 STRASSE. ";
    haystack += "Ziel";
    const auto start = std::chrono::steady_clock::now();
    const auto found = findText(haystack, "ziel", kAll);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->offset, haystack.size() - 4);
    EXPECT_LT(elapsed, std::chrono::seconds(30));
}

}  // namespace
}  // namespace korvane
