#include "speech/tts/styletts2/styletts2_text_cleaner.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

using StyleTTS2TextCleaner::encode;
using CleanerIds = std::vector<std::int32_t>;

TEST(StyleTTS2TextCleanerTest, SymbolsKeepTheModelsIdOrder) {
    const auto& symbols = StyleTTS2TextCleaner::symbols();
    ASSERT_EQ(symbols.size(), StyleTTS2TextCleaner::symbolCount);
    EXPECT_EQ(symbols[0], "$");
    EXPECT_EQ(symbols[16], " ");
    EXPECT_EQ(symbols[17], "A");
    EXPECT_EQ(symbols[68], "z");
    EXPECT_EQ(symbols[69], "\u0251");
    EXPECT_EQ(symbols[92], "\u0261");
    EXPECT_EQ(symbols[173], "\u2198");
    EXPECT_EQ(symbols[176], "\u1D7B");
    EXPECT_EQ(StyleTTS2TextCleaner::symbolSet().size(), symbols.size());
}

TEST(StyleTTS2TextCleanerTest, EncodesCharactersAndSkipsTheRest) {
    const struct {
        const char* text;
        bool pad;
        CleanerIds ids;
    } cases[] = {
        {"", true, {0}},
        {"ab", false, {43, 44}},
        {"'\u0329", false, {174}},
        {"'", false, {175}},
        {"\u00F1", false, {}},
        // e with a combining tilde is one character outside the table: skipped whole.
        {"e\u0303a", false, {43}},
        {"h\u0259 lo\u028A.", true, {0, 50, 83, 16, 54, 57, 135, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(encode(c.text, c.pad), c.ids);
    }
}

}  // namespace
}  // namespace korvane::speech
