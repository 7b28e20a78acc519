#include "core/format/count_text.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(CountTextTest, TheLocalesPluralRulesPickTheFormAndItsDigits) {
    struct Case {
        const char* locale;
        std::int64_t count;
        const char* text;
    };
    const Case cases[] = {
        {.locale = "en_US", .count = 1, .text = "1 word"},
        {.locale = "en_US", .count = 0, .text = "0 words"},
        {.locale = "en_US", .count = 3, .text = "3 words"},
        {.locale = "en_US", .count = 1234, .text = "1,234 words"},
        // French counts 0 among the singular, German writes its own grouping.
        {.locale = "fr_FR", .count = 0, .text = "0 word"},
        {.locale = "de_DE", .count = 1234, .text = "1.234 words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.locale << " " << c.count);
        EXPECT_EQ(countText(c.count, "{} word", "{} words", c.locale), c.text);
    }
}

TEST(CountTextTest, AFormWithAStrayBraceGivesTheCountAlone) {
    EXPECT_EQ(countText(2, "{} word", "{ words", "en_US"), "2");
}

}  // namespace
}  // namespace korvane
