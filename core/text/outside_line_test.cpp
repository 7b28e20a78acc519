#include "core/text/outside_line.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

TEST(OutsideLineTest, OpenDirectionsAreClosedWhereTheirParagraphEnds) {
    const struct {
        const char* text;
        const char* closed;
    } cases[] = {
        {"Ann Lee", "Ann Lee"},
        {"Bob\u202eRay", "Bob\u202eRay\u202c"},
        {"\u202a\u202b\u202d x", "\u202a\u202b\u202d x\u202c\u202c\u202c"},
        {"\u2066a\u2067b\u2068c", "\u2066a\u2067b\u2068c\u2069\u2069\u2069"},
        // Innermost first: the override inside the isolate is closed before the isolate.
        {"\u2067\u202eab", "\u2067\u202eab\u202c\u2069"},
        // Closed already, in either form: a PDI closes what its isolate holds open.
        {"\u202eRay\u202c tab", "\u202eRay\u202c tab"},
        {"\u2068\u202eRay\u2069 tab", "\u2068\u202eRay\u2069 tab"},
        // A PDF inside an isolate opened after its embedding closes nothing.
        {"\u202e\u2066a\u202c", "\u202e\u2066a\u202c\u2069\u202c"},
        // Closers without openers change nothing and stay.
        {"\u202c\u2069x", "\u202c\u2069x"},
        // Each paragraph on its own: the first is closed before its separator.
        {"\u202eone\ntwo", "\u202eone\u202c\ntwo"},
        {"\u2067one\u2029\u202etwo", "\u2067one\u2069\u2029\u202etwo\u202c"},
        // Other characters of the same lead bytes (a dash, a quote) open nothing.
        {"\u2014 \u201cquoted\u201d \u2060", "\u2014 \u201cquoted\u201d \u2060"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDirectionsClosed(c.text), c.closed) << c.text;
}

TEST(OutsideLineTest, AnOutsideLineHasNoControlCharactersAndNoOpenDirection) {
    using namespace std::string_literals;
    EXPECT_EQ(outsideLine("Ann\aLee\x1b[31m\0Bob\u202eRay"s), "AnnLee[31mBob\u202eRay\u202c");
    EXPECT_EQ(outsideLine("Call\tAnn\r\nat 5"), "Call Ann  at 5");
    // Format characters that join or mark words stay.
    EXPECT_EQ(outsideLine("\U0001F469\u200D\U0001F4BB \u200fA"),
              "\U0001F469\u200D\U0001F4BB \u200fA");
    EXPECT_EQ(outsideLine("\xff ok"), "\xff ok") << "invalid bytes are left to the views";
}

TEST(OutsideLineTest, OnlyFormatAndWhiteSpaceCharactersHoldNothingVisible) {
    for (const char* invisible : {"", " \t", "\u200b\u200d", "\u202e\u202c\u2066", "\ufeff\u00a0",
                                  "\u200e\u200f\u2028"})
        EXPECT_FALSE(holdsVisibleCharacter(invisible)) << invisible;
    for (const char* visible : {"a", "\u200b.", "\u0301", "\U0001F600", "\u202eRay", "\xff"})
        EXPECT_TRUE(holdsVisibleCharacter(visible)) << visible;
}

}  // namespace
}  // namespace korvane
