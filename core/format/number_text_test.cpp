#include "core/format/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

TEST(NumberText, GroupsAsTheLocaleWrites) {
    struct Case {
        std::int64_t value;
        const char* locale;
        const char* text;
    };
    const Case cases[] = {
        {1234, "en_US", "1,234"}, {1234, "de_DE", "1.234"}, {0, "en", "0"},
        {-5, "en", "-5"},         {999, "en", "999"},       {1234567, "en-GB", "1,234,567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatInteger(c.value, c.locale), c.text) << c.value << " " << c.locale;
}

TEST(NumberText, WritesDecimalsWithTheLocalesSignAndExactlyTheDigitsAsked) {
    struct Case {
        double value;
        int digits;
        const char* locale;
        const char* text;
    };
    const Case cases[] = {
        {4.5, 1, "en_US", "4.5"},
        {4.5, 1, "de_DE", "4,5"},
        {7, 1, "en_US", "7.0"},
        {1234.5, 2, "de_DE", "1.234,50"},
        {4.25, 1, "en_US", "4.2"},  // halves to the even digit
        {2.6, 0, "en_US", "3"},
        {4.5, 1, "ar", "\u0664\u066B\u0665"},
        {std::numeric_limits<double>::quiet_NaN(), 1, "en_US", "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDecimal(c.value, c.digits, c.locale), c.text) << c.value << " " << c.locale;
}

}  // namespace
}  // namespace korvane
