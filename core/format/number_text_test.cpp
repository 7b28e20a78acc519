#include "core/format/number_text.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace korvane
