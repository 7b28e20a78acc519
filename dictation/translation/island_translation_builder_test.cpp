#include "dictation/translation/island_translation_builder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dictation/translation/translation_result.h"

namespace korvane {
namespace {

// Lines of `size` × 1.2 points; a line break, or each `perLine` characters, starts a new line.
// `extra` is added to every measured height, to reach the card's limits exactly.
class LineCountingMeasurer final : public TranslationCardMeasurer {
public:
    double wrappedHeight(std::string_view text, double size, double) const override {
        double lines = 1;
        std::size_t run = 0;
        for (char c : text) {
            if (c == '\n' || ++run > perLine) {
                ++lines;
                run = 0;
            }
        }
        return lines * lineHeight(size) + extra;
    }
    double lineHeight(double size) const override { return size * 1.2; }

    std::size_t perLine = 60;
    double extra = 0;
};

TEST(IslandTranslationBuilderTest, TheOriginalBecomesOneParagraphAndTheTranslationIsTrimmed) {
    const LineCountingMeasurer measurer;
    const struct {
        const char* original;
        const char* paragraph;
    } cases[] = {
        {"  one  \n\n\tsecond\t", "one second"},
        {"a  b\r\nc\rd\u2028e\u2029f\u0085g\vh\fi", "a  b c d e f g h i"},
        {" \t\n \r\n ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oneParagraph(c.original), c.paragraph) << c.original;

    const IslandTranslation card =
        buildIslandTranslation({" \t\n", "\n  Good\nmorning  \n", "en"}, measurer);
    EXPECT_EQ(card.translation, "Good\nmorning") << "inner line breaks stay";
    EXPECT_EQ(card.original, "");
    EXPECT_EQ(card.originalHeight, 0);
    EXPECT_EQ(card.language, TranslationLanguage{"en"});
    EXPECT_EQ(card.translationHeight, std::ceil(2 * 14 * 1.2));
}

TEST(IslandTranslationBuilderTest, TheTranslationTakesOneLineToTheCapAndScrollsPastIt) {
    LineCountingMeasurer measurer;
    EXPECT_EQ(buildIslandTranslation({"x", "   ", "en"}, measurer).translationHeight,
              std::ceil(14 * 1.2))
        << "an empty translation still takes one line";
    EXPECT_FALSE(buildIslandTranslation({"x", "   ", "en"}, measurer).scrolls);

    // Ten lines of 16.8 points make 168; what is added reaches 170 and 171 once rounded up.
    const std::string tenLines = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
    measurer.extra = 1.5;
    IslandTranslation card = buildIslandTranslation({"x", tenLines, "en"}, measurer);
    EXPECT_EQ(card.translationHeight, 170);
    EXPECT_FALSE(card.scrolls);
    measurer.extra = 2.5;
    card = buildIslandTranslation({"x", tenLines, "en"}, measurer);
    EXPECT_EQ(card.translationHeight, 170);
    EXPECT_TRUE(card.scrolls);
}

TEST(IslandTranslationBuilderTest, TheOriginalTakesItsOwnHeightUpToTwoLines) {
    LineCountingMeasurer measurer;
    measurer.perLine = 10;
    EXPECT_EQ(buildIslandTranslation({"short", "y", "en"}, measurer).originalHeight,
              std::ceil(11 * 1.2));
    EXPECT_EQ(buildIslandTranslation({std::string(100, 'o'), "y", "en"}, measurer).originalHeight,
              2 * std::ceil(11 * 1.2));
}

TEST(IslandTranslationBuilderTest, PayloadsDifferingInAHeightOrTheScrollFlagDiffer) {
    IslandTranslation a{"o", "t", {"en"}, 20, 14, false};
    IslandTranslation b = a;
    b.scrolls = true;
    EXPECT_NE(a, b);
    b = a;
    b.originalHeight = 15;
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace korvane
