#include "island/views/colors/island_colors_page_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "core/testing/icu_defaults.h"
#include "island/views/colors/island_color_contrast.h"
#include "island/views/colors/island_color_result_model.h"
#include "island/views/colors/testing/color_picker_stage.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class IslandColorsPageModelTest : public ::testing::Test, protected korvane::testing::ColorPickerStage {
protected:
    QVariantMap format(int row) const { return page.formats().at(row).toMap(); }
    QVariantMap tile(int index) const { return page.tiles().at(index).toMap(); }

    IslandColorsPageModel page{service, settings, actions, harness.mainQueue};
};

TEST_F(IslandColorsPageModelTest, InvitesAPickUntilAColourIsKept) {
    EXPECT_FALSE(page.hasColors());
    EXPECT_TRUE(page.formats().isEmpty());
    page.pick();
    EXPECT_EQ(requests.count(), 1) << "the pick goes through the island's tools";

    pick({0.2, 0.4, 0.6});
    EXPECT_TRUE(page.hasColors());
    EXPECT_EQ(page.code(), "#336699");
    EXPECT_EQ(page.swatch(), QColor(51, 102, 153));
    EXPECT_EQ(page.copyHelp(), "Click to copy as HEX");
    EXPECT_FALSE(page.outsideSRGB());
    EXPECT_EQ(page.countText(), "1");
}

TEST_F(IslandColorsPageModelTest, TheFormatListCopiesAndChoosesTheCopyFormat) {
    pick({1, 0, 0});
    ASSERT_EQ(page.formats().size(), 9);
    EXPECT_EQ(format(0).value("copied").toBool(), true) << "a pick copies in the copy format";
    EXPECT_EQ(format(4).value("value").toString(), "oklch(62.8% 0.258 29.2)");
    EXPECT_EQ(format(0).value("radioHelp").toString(), "Colors you pick are copied as HEX");
    EXPECT_EQ(format(4).value("radioHelp").toString(), "Copy colors you pick as OKLCH");

    page.copyFormat(1);
    EXPECT_EQ(pasteboard.text(), "rgb(255 0 0)");
    EXPECT_FALSE(format(0).value("copied").toBool());
    EXPECT_TRUE(format(1).value("copied").toBool());

    // A copy made elsewhere takes the check off at the next look at the clipboard.
    pasteboard.writeFromOtherApp({{"text/plain", "other"}});
    harness.mainQueue.advanceBy(600ms);
    EXPECT_FALSE(format(1).value("copied").toBool());

    page.chooseFormat(4);
    EXPECT_EQ(settings.colorPickerFormat.get(), ColorFormat::oklch);
    EXPECT_EQ(page.code(), "oklch(62.8% 0.258 29.2)");
    EXPECT_TRUE(format(4).value("isDefault").toBool());
    page.copyInHand();
    EXPECT_EQ(pasteboard.text(), "oklch(62.8% 0.258 29.2)");
}

TEST_F(IslandColorsPageModelTest, TilesSelectPinAndRemoveColours) {
    const PickedColor red = pick({1, 0, 0});
    const PickedColor blue = pick({0, 0, 1});
    page.select(QString::fromStdString(red.id.toString()));
    EXPECT_EQ(page.code(), "#FF0000");
    page.togglePin();
    EXPECT_TRUE(page.pinned());
    EXPECT_EQ(pickedColor(red.id, store.saved)->isPinned, true) << "the pin is saved";
    EXPECT_EQ(tile(0).value("id").toString().toStdString(), red.id.toString()) << "pinned first";
    EXPECT_TRUE(tile(0).value("pinned").toBool());
    EXPECT_TRUE(tile(0).value("selected").toBool());
    EXPECT_EQ(tile(1).value("name").toString(), "#0000FF");

    page.removeInHand();
    EXPECT_EQ(page.code(), "#0000FF");
    page.removeInHand();
    EXPECT_FALSE(page.hasColors());
    (void)blue;
}

TEST_F(IslandColorsPageModelTest, ClearingTakesTwoPressesAndFallsBackAfterFourSeconds) {
    const PickedColor kept = pick({1, 0, 0});
    service.togglePin(kept.id);
    pick({0, 1, 0});
    EXPECT_TRUE(page.showsClear());
    page.pressClear();
    EXPECT_TRUE(page.confirmingClear());
    harness.mainQueue.advanceBy(4100ms);
    EXPECT_FALSE(page.confirmingClear());
    EXPECT_EQ(service.history.get().colors.size(), 2u);

    page.pressClear();
    page.pressClear();
    EXPECT_EQ(service.history.get().colors.size(), 1u);
    EXPECT_FALSE(page.showsClear()) << "only pinned colours are left";
}

TEST_F(IslandColorsPageModelTest, TheResultShowsThePickedColourAndItsCopy) {
    IslandColorResultModel result{service, settings, actions, harness.mainQueue};
    EXPECT_FALSE(result.shown());
    settings.colorPickerFormat.set(ColorFormat::oklch);
    pick({0.2, 0.4, 0.6});
    ASSERT_TRUE(result.shown());
    EXPECT_EQ(result.code(), "oklch(49.9% 0.099 250.4)");
    EXPECT_EQ(result.status(), "Copied as OKLCH");
    QStringList titles;
    for (const QVariant& row : result.formats())
        titles << row.toMap().value("title").toString();
    EXPECT_EQ(titles, (QStringList{"OKLCH", "HEX", "RGB"}));
    EXPECT_EQ(result.widestTitle(), "OKLCH");

    result.copyFormat(1);
    EXPECT_EQ(pasteboard.text(), "#336699");
    EXPECT_EQ(result.status(), "Copied as HEX");
    pasteboard.writeFromOtherApp({{"text/plain", "other"}});
    harness.mainQueue.advanceBy(600ms);
    EXPECT_FALSE(result.statusCopied());
    EXPECT_EQ(result.status(), "Click a value to copy it");

    const int before = requests.count();
    result.pickAgain();
    result.showPage();
    result.dismiss();
    EXPECT_EQ(requests.count(), before + 3);
    service.clearPreview();
    EXPECT_FALSE(result.shown());
}

TEST(IslandColorContrastTest, LevelsRatiosAndVerdicts) {
    struct Case {
        double ratio;
        ContrastLevel level;
        const char* text;
    } cases[] = {
        {21, ContrastLevel::aaa, "21"},           {12.98, ContrastLevel::aaa, "12"},
        {7, ContrastLevel::aaa, "7.0"},           {6.99, ContrastLevel::aa, "6.9"},
        {4.565, ContrastLevel::aa, "4.5"},        {4.5, ContrastLevel::aa, "4.5"},
        {3, ContrastLevel::largeTextOnly, "3.0"}, {2.99, ContrastLevel::tooLow, "2.9"},
        {1, ContrastLevel::tooLow, "1.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(contrastLevel(c.ratio), c.level) << c.ratio;
        EXPECT_EQ(contrastRatioText(c.ratio), c.text) << c.ratio;
    }
    {
        // Written in the program's format locale, not in Qt's C locale.
        korvane::testing::ScopedIcuDefaults german("de_DE", "UTC");
        EXPECT_EQ(contrastRatioText(4.565), "4,5");
        EXPECT_EQ(contrastRatioText(12.98), "12");
        korvane::testing::ScopedIcuDefaults::useLocale("ar");
        EXPECT_EQ(contrastRatioText(4.565), "\u0664\u066B\u0665");
    }
    EXPECT_EQ(contrastVerdict(ContrastLevel::aaa, 21), "21:1 \u2014 passes WCAG AAA");
    EXPECT_EQ(contrastVerdict(ContrastLevel::tooLow, 1), "1.0:1 \u2014 too low for text");
    EXPECT_EQ(contrastVerdict(ContrastLevel::largeTextOnly, 3),
              "3.0:1 \u2014 large text only (WCAG AA)");
    // White takes the black ink, black the white one.
    EXPECT_EQ(inkOn({1, 1, 1}).alphaF(), QColor::fromRgbF(0, 0, 0, 0.82f).alphaF());
    EXPECT_EQ(inkOn({0, 0, 0}), QColor::fromRgbF(1, 1, 1, 0.96f));
}

}  // namespace
}  // namespace korvane
