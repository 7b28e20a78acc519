// The Wallpaper page and the Wallpaper widget as a user meets them, on a desktop where the program
// draws the root window's picture itself. The settings name a folder of three one-colour pictures
// as the page's collection; the page's card of the display shows the desktop's own colour before
// the program has put a picture on; on the island's Wallpaper page a click on a picture puts it on
// the desktop, a second click another, Undo brings the first back, Shuffle puts on one of the
// others, and "Fit to Screen" in the placement menu fits the picture, leaving the desktop's colour
// beside it. On Home, the Wallpaper widget's Shuffle puts yet another picture on.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/wallpaper_journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

// Whether two colours are the same but for a rounding, each channel within 4.
bool sameColour(std::uint32_t a, std::uint32_t b) {
    for (const int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                     static_cast<int>((b >> shift) & 0xff)) > 4)
            return false;
    return true;
}

class IslandWallpaperPageJourney : public WallpaperJourney {
protected:
    void prepareHome() override {
        // Square pictures, so that a fitted one leaves the desktop's colour at its sides.
        makePictures({{"red.png", kRed}, {"blue.png", kBlue}, {"green.png", kGreen}}, 48, 48);
        storeSettings({{"wallpaperFolders", {walls().string()}},
                       {"wallpaperCollection", "folder:" + walls().string()}});
    }
};

TEST_F(IslandWallpaperPageJourney, APictureIsUsedUndoneShuffledAndFittedFromThePage) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Wallpaper")) << "the band offers the Wallpaper page";
    ASSERT_TRUE(waitForText("Click a picture to make it your wallpaper."))
        << "the page's footer tells what a click does";
    ASSERT_TRUE(waitForShownNamed("green")) << "the folder's pictures show as tiles";
    // The display's card names the display as RandR does (Xvfb's one output is "screen") and
    // shows what it shows: the desktop's own colour, where the program has set no picture yet.
    const ScreenImage edge = view().capture(ScreenRect{.x = 0, .y = 300, .width = 1, .height = 1});
    ASSERT_FALSE(edge.empty());
    ASSERT_TRUE(waitForShownNamed("screen")) << "the display's card, by its RandR name";
    // Its thumbnail, most of the card, in the desktop's colour (the text's edges pass near it).
    const std::uint32_t desktop = edge.pixels.front() & 0xFFFFFF;
    EXPECT_TRUE(waitFor(
        [&] {
            const auto card = accessibleFrame("Korvane", "screen");
            if (!card)
                return false;
            const ScreenImage shown = view().capture(*card);
            const auto same = std::count_if(
                shown.pixels.begin(), shown.pixels.end(),
                [&](std::uint32_t pixel) { return sameColour(pixel & 0xFFFFFF, desktop); });
            return same * 3 > static_cast<long>(shown.pixels.size());
        },
        20s, "the display's card shows the desktop's colour, not an empty dark preview"));

    ASSERT_TRUE(clickNamed("red"));
    ASSERT_TRUE(showsPicture(kRed, "the red picture shows on the desktop"));
    ASSERT_TRUE(clickNamed("blue"));
    ASSERT_TRUE(showsPicture(kBlue, "the blue picture shows on the desktop"));
    note("a click on a tile puts its picture on the desktop");

    ASSERT_TRUE(clickNamed("Undo")) << "the footer offers Undo after a change";
    ASSERT_TRUE(showsPicture(kRed, "Undo puts the red picture back"));

    ASSERT_TRUE(clickNamed("Shuffle"));
    ASSERT_TRUE(waitFor(
        [&] {
            const auto shown = shownPicture();
            return shown == kBlue || shown == kGreen;
        },
        "Shuffle puts another picture of the folder on"));
    const std::uint32_t shuffled = *shownPicture();

    ASSERT_TRUE(clickNamed("How the Picture Fits")) << "the placement button";
    ASSERT_TRUE(waitForShownNamed("Fit to Screen")) << "the placement menu opens";
    ASSERT_TRUE(clickNamed("Fit to Screen"));
    ASSERT_TRUE(waitForShownNamed("Stretch to Fill Screen", false)) << "the menu closes";
    EXPECT_TRUE(waitFor(
        [&] {
            const auto side = desktopColourAt(0.02);
            return shownPicture() == shuffled && side && !near(*side, shuffled);
        },
        "the fitted picture leaves the desktop's colour at its side"));
    ASSERT_TRUE(alive("the wallpaper page"));
    finish();
}

TEST_F(IslandWallpaperPageJourney, TheHomeWidgetShufflesTheFoldersPictures) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(addHomeWidgetFromTheShelf("Wallpaper"));
    ASSERT_TRUE(clickNamed("Shuffle")) << "the widget's Shuffle button";
    std::optional<std::uint32_t> first;
    ASSERT_TRUE(waitFor([&] { return (first = shownPicture()).has_value(); },
                        "a picture of the folder shows on the desktop"));
    ASSERT_TRUE(clickNamed("Shuffle"));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto shown = shownPicture();
            return shown.has_value() && shown != first;
        },
        "Shuffle again puts another picture on"));
    ASSERT_TRUE(alive("the wallpaper widget"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
