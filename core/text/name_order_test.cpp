#include "core/text/name_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

TEST(NameOrderTest, DigitsByValueCaseSetAsideAccentsCounted) {
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"photo 2", "photo 10", -1},
        {"Photo 10", "photo 9", 1},
        {"apple", "Apple", 0},
        {"Beach.jpg", "beach.JPG", 0},
        {"cote", "côte", -1},
        {"a", "ab", -1},
        {"", "a", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareNames(c.a, c.b), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(compareNames(c.b, c.a), -c.order) << c.b << " / " << c.a;
        const std::string ka = nameOrderKey(c.a);
        const std::string kb = nameOrderKey(c.b);
        EXPECT_EQ(ka < kb ? -1 : (kb < ka ? 1 : 0), c.order) << "keys of " << c.a << " / " << c.b;
    }
}

TEST(NameOrderTest, SortingKeepsTheOrderOfNamesThatCompareEqual) {
    std::vector<std::string> names{"Wave 10.png", "wave 2.png", "Dunes.jpg", "WAVE 2.png",
                                   "dunes.jpg"};
    sortByNameOrder(names, [](const std::string& name) -> const std::string& { return name; });
    EXPECT_EQ(names, (std::vector<std::string>{"Dunes.jpg", "dunes.jpg", "wave 2.png", "WAVE 2.png",
                                               "Wave 10.png"}));
}

}  // namespace
}  // namespace korvane
