#include "island/views/dictation/island_translation_card.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/testing/drawn_text.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

TEST(IslandTranslationCardTest, HeightsFollowTheWrappedTextsAndALongTranslationScrolls) {
    ui::testing::testApplication();
    const IslandTranslation short_ = measuredTranslationCard({"Hallo", "Hello", "en"});
    EXPECT_EQ(short_.original, "Hallo");
    EXPECT_EQ(short_.translation, "Hello");
    EXPECT_EQ(short_.language, TranslationLanguage{"en"});
    EXPECT_GT(short_.translationHeight, 0);
    EXPECT_GT(short_.originalHeight, 0);
    EXPECT_FALSE(short_.scrolls);

    std::string paragraph;
    for (int i = 0; i < 12; ++i)
        paragraph += "A sentence long enough to wrap inside the card. ";
    const IslandTranslation longer = measuredTranslationCard({"", paragraph, "en"});
    EXPECT_GT(longer.translationHeight, short_.translationHeight) << "wrapped over several lines";
    EXPECT_EQ(longer.originalHeight, 0) << "no original, no height";

    std::string book;
    for (int i = 0; i < 20; ++i)
        book += paragraph;
    const IslandTranslation tallest = measuredTranslationCard({"x", book, "de"});
    EXPECT_TRUE(tallest.scrolls);
    EXPECT_EQ(tallest.translationHeight, kTranslationCardMaxTextHeight);
}

// The card's texts take the height a view's Text wrapped to the card's text width takes: the
// translation at 15 points, the original at 12 (one point per logical pixel, whatever the screen's
// dots per inch).
TEST(IslandTranslationCardTest, HeightsAreThoseOfAWrappedTextAtTheCardsSizes) {
    ui::testing::testApplication();
    const auto drawnHeight = [](const std::string& text, double size) {
        return ui::testing::drawnText(size, {{"width", kTranslationCardTextWidth},
                                             {"wrapMode", "Wrap"},
                                             {"text", QString::fromStdString(text)}})
            ->implicitHeight();
    };
    std::string paragraph;
    for (int i = 0; i < 4; ++i)
        paragraph += "A sentence long enough to wrap inside the card. ";
    for (const std::string& text : {std::string("Hello"), paragraph}) {
        const IslandTranslation card = measuredTranslationCard({text, text, "en"});
        EXPECT_EQ(card.translationHeight, drawnHeight(text, 15)) << text;
        EXPECT_EQ(card.originalHeight, drawnHeight(text, 12)) << text;
    }
}

}  // namespace
}  // namespace korvane
