#include "speech/tts/frontend/say_as_interpreter.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvane::speech {
namespace {

struct SayAsCase {
    const char* content;
    const char* interpretAs;
    std::optional<const char*> format = std::nullopt;
    const char* spoken;
};

TEST(SayAsInterpreterTest, ReadsEachInterpretation) {
    const SayAsCase cases[] = {
        {.content = "AB c", .interpretAs = "characters", .spoken = "A B   c"},
        {.content = "ok", .interpretAs = " Spell-Out\t", .spoken = "o k"},
        {.content = "1,234",
         .interpretAs = "cardinal",
         .spoken = "one thousand two hundred thirty-four"},
        {.content = "3.5", .interpretAs = "number", .spoken = "thirty-five"},
        {.content = "-7", .interpretAs = "cardinal", .spoken = "minus seven"},
        {.content = " 1-2 ", .interpretAs = "cardinal", .spoken = "1-2"},
        {.content = "1234567890123456789012",
         .interpretAs = "cardinal",
         .spoken = "1234567890123456789012"},
        {.content = "112", .interpretAs = "ordinal", .spoken = "one hundred twelfth"},
        {.content = "21", .interpretAs = "ordinal", .spoken = "twenty-first"},
        {.content = "40", .interpretAs = "ordinal", .spoken = "fortieth"},
        {.content = "12", .interpretAs = "ordinal", .spoken = "twelfth"},
        {.content = "0", .interpretAs = "ordinal", .spoken = "zeroth"},
        {.content = "2000", .interpretAs = "year", .spoken = "two thousand"},
        {.content = "2005", .interpretAs = "year", .spoken = "two thousand five"},
        {.content = "1905", .interpretAs = "year", .spoken = "nineteen oh five"},
        {.content = "99", .interpretAs = "year", .spoken = "ninety-nine"},
        {.content = "1900", .interpretAs = "year", .spoken = "nineteen hundred"},
        {.content = "3000", .interpretAs = "year", .spoken = "thirty hundred"},
        {.content = " soon ", .interpretAs = "year", .spoken = " soon "},
        {.content = "a1b2", .interpretAs = "digits", .spoken = "one two"},
        {.content = "(555) 010",
         .interpretAs = "telephone",
         .spoken = "five five five zero one zero"},
        {.content = "call me", .interpretAs = "telephone", .spoken = ""},
        {.content = "12/25/2024",
         .interpretAs = "date",
         .spoken = "December twenty-fifth twenty twenty-four"},
        {.content = "13/01/2024", .interpretAs = "date", .format = "mdy", .spoken = "13/01/2024"},
        {.content = "13/01/2024",
         .interpretAs = "date",
         .format = "DMY",
         .spoken = "thirteenth January twenty twenty-four"},
        {.content = "2024-03-09",
         .interpretAs = "date",
         .format = "ymd",
         .spoken = "twenty twenty-four March ninth"},
        {.content = "3/4", .interpretAs = "date", .format = "md", .spoken = "March fourth"},
        {.content = "3", .interpretAs = "date", .format = "mdy", .spoken = "3"},
        {.content = "7", .interpretAs = "date", .format = "?", .spoken = "7"},
        // Days are not checked against the month.
        {.content = "02/30/2024",
         .interpretAs = "date",
         .spoken = "February thirtieth twenty twenty-four"},
        {.content = "3'", .interpretAs = "time", .spoken = "three minutes"},
        {.content = "1'1\"", .interpretAs = "time", .spoken = "one minute one second"},
        {.content = "0'", .interpretAs = "time", .spoken = "0'"},
        {.content = "12:00", .interpretAs = "time", .spoken = "twelve o'clock"},
        {.content = "3:05", .interpretAs = "time", .spoken = "three oh five"},
        {.content = "10:30", .interpretAs = "time", .spoken = "ten thirty"},
        {.content = "7", .interpretAs = "time", .spoken = "7"},
        {.content = "3/4", .interpretAs = "fraction", .spoken = "three quarters"},
        {.content = "1/2", .interpretAs = "fraction", .spoken = "one half"},
        {.content = "2/3", .interpretAs = "fraction", .spoken = "two thirds"},
        {.content = "1/3", .interpretAs = "fraction", .spoken = "one third"},
        {.content = "1 1/2", .interpretAs = "fraction", .spoken = "one and one half"},
        {.content = "2+3/4", .interpretAs = "fraction", .spoken = "two and three quarters"},
        {.content = "5/0", .interpretAs = "fraction", .spoken = "5/0"},
        {.content = " as is ", .interpretAs = "expletive", .spoken = " as is "},
    };
    for (const SayAsCase& c : cases) {
        SCOPED_TRACE(std::string(c.interpretAs) + " " + c.content);
        const std::optional<std::string_view> format =
            c.format ? std::optional<std::string_view>(*c.format) : std::nullopt;
        EXPECT_EQ(SayAsInterpreter::interpret(c.content, c.interpretAs, format), c.spoken);
    }
}

TEST(SayAsInterpreterTest, OrdinalWordsChangeTheLastWordOnly) {
    const struct {
        std::int64_t number;
        const char* word;
    } cases[] = {{19, "nineteenth"},
                 {20, "twentieth"},
                 {24, "twenty-fourth"},
                 {33, "thirty-third"},
                 {100, "one hundredth"},
                 {111, "one hundred eleventh"},
                 {1002, "one thousand second"},
                 {-3, "minus threeth"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(SayAsInterpreter::ordinalWord(c.number), c.word);
    }
}

}  // namespace
}  // namespace korvane::speech
