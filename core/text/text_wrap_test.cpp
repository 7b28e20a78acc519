#include "core/text/text_wrap.h"

#include <gtest/gtest.h>

#include "core/text/text_characters.h"
#include "core/text/text_measurer.h"

namespace korvane {
namespace {

// Every user-perceived character is 10 wide: a line of 100 holds ten.
class TenPerCharacter final : public TextMeasurer {
public:
    double width(std::string_view text) const override {
        return 10.0 * static_cast<double>(characterCount(text));
    }
};

TEST(TextWrapTest, BreaksBetweenWordsAndShortensPastTheLastLine) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t maxLines;
        std::vector<std::string> lines;
        bool shortened;
    };
    const Case cases[] = {
        {"a short text stays on one line", "No speech.", 3, {"No speech."}, false},
        {"lines break between words, never inside one",
         "Paste it where you wanted it",
         3,
         {"Paste it", "where you", "wanted it"},
         false},
        {"a hyphen is a place to break", "a well-known name", 3, {"a well-", "known name"}, false},
        {"past the last line: shortened at a word, with an ellipsis",
         "The text could not be typed here",
         2,
         {"The text", "could not\u2026"},
         true},
        {"a word wider than a line breaks between characters",
         "abcdefghijklmn",
         3,
         {"abcdefghij", "klmn"},
         false},
        {"a line feed ends a line", "First.\nSecond.", 3, {"First.", "Second."}, false},
        {"CJK text breaks between characters",
         "\u65E5\u672C\u8A9E\u306E\u6587\u7AE0\u3092\u6298\u308A\u8FD4\u3057\u307E\u3059",
         3,
         {"\u65E5\u672C\u8A9E\u306E\u6587\u7AE0\u3092\u6298\u308A\u8FD4", "\u3057\u307E\u3059"},
         false},
        {"accents stay with their letters",
         "caf\u0065\u0301 cr\u0065\u0300me br\u0075\u0302l\u0065\u0301e",
         3,
         {"caf\u0065\u0301 cr\u0065\u0300me", "br\u0075\u0302l\u0065\u0301e"},
         false},
        {"nothing to wrap", "", 2, {""}, false},
    };
    const TenPerCharacter measurer;
    for (const Case& c : cases) {
        const WrappedText wrapped = wrapText(c.text, measurer, 100, c.maxLines);
        EXPECT_EQ(wrapped.lines, c.lines) << c.name;
        EXPECT_EQ(wrapped.shortened, c.shortened) << c.name;
        double widest = 0;
        for (const std::string& line : wrapped.lines) {
            EXPECT_LE(measurer.width(line), 100) << c.name << ": " << line;
            widest = std::max(widest, measurer.width(line));
        }
        EXPECT_EQ(wrapped.width, widest) << c.name << ": the widest line's width";
    }
}

TEST(TextWrapTest, JoinsItsLinesWithLineFeeds) {
    const WrappedText wrapped = wrapText("Paste it where you wanted it", TenPerCharacter(), 100, 3);
    EXPECT_EQ(wrapped.joined(), "Paste it\nwhere you\nwanted it");
}

}  // namespace
}  // namespace korvane
