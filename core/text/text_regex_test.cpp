#include "core/text/text_regex.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TextRegex compiled(std::string_view pattern, RegexOptions options = {}) {
    auto regex = TextRegex::compile(pattern, options);
    EXPECT_TRUE(regex.ok()) << pattern << ": " << (regex.ok() ? "" : regex.error().message);
    return std::move(regex).value();
}

// Every match as "text@offset+length".
std::vector<std::string> describe(const std::vector<RegexMatch>& matches) {
    std::vector<std::string> lines;
    for (const auto& match : matches) {
        lines.push_back(match.text() + "@" + std::to_string(match.range().offset) + "+" +
                        std::to_string(match.range().length));
    }
    return lines;
}

TEST(TextRegexTest, FindsMatchesAsByteRangesIntoUtf8Text) {
    struct Case {
        const char* pattern;
        RegexOptions options;
        const char* text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"\\d+", {}, "a1 b22 c333", {"1@1+1", "22@4+2", "333@8+3"}},
        // Offsets count bytes: "é" is two, the emoji four.
        {"b", {}, "é😀b", {"b@6+1"}},
        {"\\p{Emoji_Presentation}", {}, "ab😀c😃", {"😀@2+4", "😃@7+4"}},
        {"caf.", {}, "un café", {"café@3+5"}},
        // Full case folding: "ß" matches "SS" as well.
        {"straße", {.caseInsensitive = true}, "STRASSE Straße", {"STRASSE@0+7", "Straße@8+7"}},
        {"Straße", {}, "STRASSE Straße", {"Straße@8+7"}},
        {"hello", {.caseInsensitive = true}, "Hello HELLO", {"Hello@0+5", "HELLO@6+5"}},
        {"hello", {}, "Hello HELLO", {}},
        {"^\\w+$", {}, "one\ntwo", {}},
        {"^\\w+$", {.multiline = true}, "one\ntwo", {"one@0+3", "two@4+3"}},
        // Empty matches advance instead of looping.
        {"x*", {}, "ab", {"@0+0", "@1+0", "@2+0"}},
        // A byte that is not UTF-8 matches as one replacement character and keeps its offset.
        {"\\uFFFD.", {}, "a\377bc", {"\377b@1+2"}},
        {"c", {}, "a\377bc", {"c@3+1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        auto matches = compiled(c.pattern, c.options).findAll(c.text);
        ASSERT_TRUE(matches.ok());
        EXPECT_EQ(describe(*matches), c.expected);
    }
}

TEST(TextRegexTest, ReportsCaptureGroupsIncludingOnesThatTookNoPart) {
    const auto regex = compiled("(\\w+)@(\\w+)(\\.org)?");
    EXPECT_EQ(regex.groupCount(), 3u);
    auto matches = regex.findAll("mail ünï@host.org and a@b");
    ASSERT_TRUE(matches.ok());
    ASSERT_EQ(matches->size(), 2u);

    const auto& first = (*matches)[0];
    ASSERT_EQ(first.groups.size(), 4u);
    EXPECT_EQ(first.text(), "ünï@host.org");
    EXPECT_EQ(first.range(), (TextRange{5, 14}));
    EXPECT_EQ(first.groups[1], (RegexCapture{{5, 5}, "ünï"}));
    EXPECT_EQ(first.groups[2], (RegexCapture{{11, 4}, "host"}));
    EXPECT_EQ(first.groups[3], (RegexCapture{{15, 4}, ".org"}));

    const auto& second = (*matches)[1];
    EXPECT_EQ(second.text(), "a@b");
    EXPECT_EQ(second.groups[1]->text, "a");
    EXPECT_FALSE(second.groups[3].has_value());

    auto first_only = regex.firstMatch("x@y and a@b");
    ASSERT_TRUE(first_only.ok());
    ASSERT_TRUE(first_only->has_value());
    EXPECT_EQ((*first_only)->text(), "x@y");
    EXPECT_FALSE(regex.firstMatch("no address").value().has_value());
}

TEST(TextRegexTest, ReplacesWithGroupReferences) {
    struct Case {
        const char* pattern;
        RegexOptions options;
        const char* text;
        const char* replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"(\\w+) (\\w+)", {}, "hello world", "$2 $1", "world hello"},
        {"(?<year>\\d{4})-(?<month>\\d\\d)", {}, "on 2026-01", "${month}/${year}", "on 01/2026"},
        {"\\s+", {}, "a  b\t\nc", " ", "a b c"},
        {"ä", {.caseInsensitive = true}, "Äpfel und äpfel", "ae", "aepfel und aepfel"},
        {"\\d", {}, "a1b2", "\\$", "a$b$"},
        {"x", {}, "no match", "y", "no match"},
        {"😀", {}, "a😀b😀", "!", "a!b!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        auto replaced = compiled(c.pattern, c.options).replaceAll(c.text, c.replacement);
        ASSERT_TRUE(replaced.ok()) << replaced.error().message;
        EXPECT_EQ(*replaced, c.expected);
    }
}

TEST(TextRegexTest, ReplacementNamingAMissingGroupIsAnError) {
    for (const char* replacement : {"$2", "${nope}"}) {
        auto replaced = compiled("(a)").replaceAll("abc", replacement);
        ASSERT_FALSE(replaced.ok()) << replacement;
        EXPECT_EQ(replaced.error().code, "invalid-replacement");
    }
}

TEST(TextRegexTest, BadPatternsAreErrorsThatNameTheProblem) {
    struct Case {
        const char* pattern;
        const char* problem;
    };
    const Case cases[] = {
        {"(ab", "unbalanced parenthesis"},
        {"[ab", "missing closing bracket"},
        {"a{3,1}", "maximum below minimum"},
        {"\\k<none>", "invalid capture group name"},
        {"[z-a]", "character range out of order"},
        {"*a", "syntax error"},
        {"\\p{NoSuchProperty}", "malformed Unicode property"},
        {"(?<=a+)b", "look-behind"},
    };
    for (const auto& c : cases) {
        auto regex = TextRegex::compile(c.pattern);
        ASSERT_FALSE(regex.ok()) << c.pattern;
        EXPECT_EQ(regex.error().code, "invalid-regex");
        EXPECT_NE(regex.error().message.find(c.problem), std::string::npos)
            << regex.error().message;
        EXPECT_NE(regex.error().message.find(c.pattern), std::string::npos)
            << regex.error().message;
    }
}

// An escaped text matches itself and nothing else, whatever characters of the pattern language
// it holds; an escaped replacement inserts itself unchanged.
TEST(TextRegexTest, EscapedTextMatchesOnlyItselfAndEscapedReplacementInsertsItself) {
    const char* texts[] = {"1+1",      "a.b",   "(x)|[y]{2}", "^$\\d*?", ".mov",
                           "C++ & C#", "née 😀", "tab\there",  "q\\E\\Q"};
    for (const char* text : texts) {
        const auto regex = compiled(TextRegex::escapedPattern(text));
        const std::string haystack = std::string("<") + text + ">";
        auto matches = regex.findAll(haystack);
        ASSERT_TRUE(matches.ok());
        ASSERT_EQ(matches->size(), 1u) << text;
        EXPECT_EQ(matches->front().text(), text);
        EXPECT_EQ(matches->front().range().offset, 1u);
        auto replaced = regex.replaceAll(haystack, TextRegex::escapedReplacement("$1 \\n$"));
        ASSERT_TRUE(replaced.ok()) << text;
        EXPECT_EQ(*replaced, "<$1 \\n$>");
    }
    auto plus = compiled(TextRegex::escapedPattern("1+1")).findAll("11 111");
    ASSERT_TRUE(plus.ok());
    EXPECT_TRUE(plus->empty());
}

}  // namespace
}  // namespace korvane
