#include "island/views/dictation/island_translation_card.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dictation/translation/island_translation_builder.h"
#include "ui/testing/drawn_text.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// The card's texts take the height a view's Text wrapped to the card's text width takes: the
// translation at 14 points, the original at 11 (one point per logical pixel, whatever the screen's
// dots per inch); a long translation stops at the cap and scrolls, a long original at two lines.
TEST(IslandTranslationCardTest, HeightsAreThoseOfAWrappedTextAtTheCardsSizes) {
    ui::testing::testApplication();
    const auto drawnHeight = [](const std::string& text, double size) {
        return std::ceil(ui::testing::drawnText(size, {{"width", kTranslationCardTextWidth},
                                                       {"wrapMode", "Wrap"},
                                                       {"text", QString::fromStdString(text)}})
                             ->implicitHeight());
    };
    const double twoOriginalLines = drawnHeight("a\nb", kTranslationCardOriginalSize);
    std::string paragraph;
    for (int i = 0; i < 2; ++i)
        paragraph += "A sentence long enough to wrap inside the card. ";
    const IslandTranslation card = measuredTranslationCard({"Hallo", paragraph, "en"});
    EXPECT_EQ(card.translationHeight,
              drawnHeight(card.translation, kTranslationCardTranslationSize));
    EXPECT_EQ(card.originalHeight, drawnHeight("Hallo", kTranslationCardOriginalSize));
    EXPECT_FALSE(card.scrolls);

    std::string book;
    for (int i = 0; i < 40; ++i)
        book += paragraph;
    const IslandTranslation tallest = measuredTranslationCard({book, book, "de"});
    EXPECT_TRUE(tallest.scrolls);
    EXPECT_EQ(tallest.translationHeight, kTranslationCardMaxTextHeight);
    EXPECT_NEAR(tallest.originalHeight, twoOriginalLines, 1) << "two lines at most";
}

}  // namespace
}  // namespace korvane
