#include "core/format/spelled_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

TEST(SpelledNumberTest, EnglishFollowsTheCldrRules) {
    const struct {
        std::int64_t value;
        const char* words;
    } cases[] = {
        {0, "zero"},
        {42, "forty-two"},
        {101, "one hundred one"},
        {-7, "minus seven"},
        {1234, "one thousand two hundred thirty-four"},
        {2000000, "two million"},
        {999999999999999999,
         "nine hundred ninety-nine quadrillion nine hundred ninety-nine "
         "trillion nine hundred ninety-nine billion nine hundred ninety-nine "
         "million nine hundred ninety-nine thousand nine hundred ninety-nine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(spelledOutNumber(c.value, "en_US_POSIX"), c.words);
    }
    // Past the rules' words the formatter writes digits, which is no spelling.
    EXPECT_EQ(spelledOutNumber(std::numeric_limits<std::int64_t>::max(), "en_US_POSIX"),
              std::nullopt);
}

}  // namespace
}  // namespace korvane
