#include "speech/string_utils.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

TEST(EditDistance, CountsUserPerceivedCharacters) {
    struct Case {
        const char* a;
        const char* b;
        std::size_t distance;
    };
    const Case cases[] = {
        {"flaw", "lawn", 2},
        {"", "abc", 3},
        {"abc", "", 3},
        {"kitten", "sitting", 3},
        {"caf\xC3\xA9", "cafe\xCC\x81", 0},           // precomposed é against e + U+0301
        {"cafe\xCC\x81", "cafe", 1},                  // the accented letter is one character
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "", 1},  // 👍🏽 is one cluster
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtils::editDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
}

TEST(EditDistance, ComparesListsElementByElement) {
    const std::vector<std::string> a{"the", "quick", "fox"};
    const std::vector<std::string> b{"the", "fox", "jumps"};
    EXPECT_EQ(StringUtils::editDistance(a, b), 2u);
    EXPECT_EQ(StringUtils::editDistance(std::vector<int>{}, std::vector<int>{1, 2}), 2u);
}

}  // namespace
}  // namespace korvane::speech
