// The Wallpaper page and the Wallpaper widget as a user meets them, on a desktop where the program
// draws the root window's picture itself. The settings name a folder of three one-colour pictures
// as the page's collection; on the island's Wallpaper page a click on a picture puts it on the
// desktop, a second click another, Undo brings the first back, Shuffle puts on one of the others,
// and "Fit to Screen" in the placement menu fits the picture, leaving the desktop's colour beside
// it. On Home, the Wallpaper widget's Shuffle puts yet another picture on.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/png_file.h"

namespace korvane::journeys {
// Named, so that its colours stay apart from the other wallpaper journey's in a unity batch.
namespace wallpaper_page {

using namespace std::chrono_literals;

constexpr std::uint32_t kRed = 0xd02828;
constexpr std::uint32_t kBlue = 0x2850d0;
constexpr std::uint32_t kGreen = 0x28b040;

bool near(std::uint32_t pixel, std::uint32_t rgb) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((pixel >> shift) & 0xff);
        const int b = static_cast<int>((rgb >> shift) & 0xff);
        if (std::abs(a - b) > 24)
            return false;
    }
    return true;
}

class IslandWallpaperPageJourney : public Journey {
protected:
    void prepareHome() override {
        const auto folder = home() / "Pictures" / "Walls";
        std::filesystem::create_directories(folder);
        for (const auto& [name, rgb] : {std::pair{"red.png", kRed}, std::pair{"blue.png", kBlue},
                                        std::pair{"green.png", kGreen}}) {
            // Square pictures, so that a fitted one leaves the desktop's colour at its sides.
            ScreenImage picture{48, 48, std::vector<std::uint32_t>(48 * 48, 0xff000000u | rgb)};
            ASSERT_TRUE(writePng(picture, folder / name));
        }
        const auto file = home() / ".config" / "Korvane" / "app.korvane.Korvane.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << nlohmann::json{{"wallpaperFolders", {folder.string()}},
                                              {"wallpaperCollection", "folder:" + folder.string()}}
                                   .dump();
    }

    // The desktop's colour where no window covers it, `across` of the way from its left edge.
    std::optional<std::uint32_t> desktopColourAt(double across) {
        const ScreenRect screen = view().screen();
        const ScreenImage spot = view().capture(ScreenRect{
            static_cast<int>(screen.width * across), screen.height * 3 / 4, 1, 1});
        if (spot.empty())
            return std::nullopt;
        return spot.pixels[0] & 0xffffff;
    }
    // The picture the desktop shows in its middle: red, blue, green or none of them.
    std::optional<std::uint32_t> shownPicture() {
        const auto colour = desktopColourAt(0.5);
        for (std::uint32_t rgb : {kRed, kBlue, kGreen}) {
            if (colour && near(*colour, rgb))
                return rgb;
        }
        return std::nullopt;
    }
    bool showsPicture(std::uint32_t rgb, const std::string& what) {
        return waitFor([&] { return shownPicture() == rgb; }, 20s, what);
    }
};

TEST_F(IslandWallpaperPageJourney, APictureIsUsedUndoneShuffledAndFittedFromThePage) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Wallpaper")) << "the band offers the Wallpaper page";
    ASSERT_TRUE(waitForText("Click a picture to make it your wallpaper."))
        << "the page's footer tells what a click does";
    ASSERT_TRUE(waitForShownNamed("green")) << "the folder's pictures show as tiles";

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
        20s, "Shuffle puts another picture of the folder on"));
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
        20s, "the fitted picture leaves the desktop's colour at its side"));
    ASSERT_TRUE(alive("the wallpaper page"));
    finish();
}

TEST_F(IslandWallpaperPageJourney, TheHomeWidgetShufflesTheFoldersPictures) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(addHomeWidgetFromTheShelf("Wallpaper"));
    ASSERT_TRUE(clickNamed("Shuffle")) << "the widget's Shuffle button";
    std::optional<std::uint32_t> first;
    ASSERT_TRUE(waitFor([&] { return (first = shownPicture()).has_value(); }, 20s,
                        "a picture of the folder shows on the desktop"));
    ASSERT_TRUE(clickNamed("Shuffle"));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto shown = shownPicture();
            return shown.has_value() && shown != first;
        },
        20s, "Shuffle again puts another picture on"));
    ASSERT_TRUE(alive("the wallpaper widget"));
    finish();
}

}  // namespace wallpaper_page
}  // namespace korvane::journeys
