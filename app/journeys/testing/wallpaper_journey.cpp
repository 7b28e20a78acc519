#include "app/journeys/testing/wallpaper_journey.h"

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "app/journeys/testing/png_file.h"

namespace korvane::journeys {

using namespace std::chrono_literals;

std::filesystem::path WallpaperJourney::walls() const {
    return home() / "Pictures" / "Walls";
}

void WallpaperJourney::makePictures(const std::vector<Picture>& pictures, int width, int height) {
    const auto folder = walls();
    std::filesystem::create_directories(folder);
    for (const Picture& made : pictures) {
        const ScreenImage picture{
            width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height,
                                       0xff000000u | made.rgb)};
        if (!writePng(picture, folder / made.file))
            fail("the picture " + made.file + " could not be written");
        colours_.push_back(made.rgb);
    }
}

void WallpaperJourney::storeSettings(const nlohmann::json& values) {
    const auto file = home() / ".config" / "Korvane" / "app.korvane.Korvane.json";
    std::filesystem::create_directories(file.parent_path());
    nlohmann::json settings = nlohmann::json::object();
    if (std::ifstream in(file); in)
        settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object())
        settings = nlohmann::json::object();
    settings.update(values);
    std::ofstream(file) << settings.dump();
}

std::optional<std::uint32_t> WallpaperJourney::desktopColourAt(double across) {
    const ScreenRect screen = view().screen();
    const ScreenImage spot = view().capture(
        ScreenRect{static_cast<int>(screen.width * across), screen.height * 3 / 4, 1, 1});
    if (spot.empty())
        return std::nullopt;
    return spot.pixels[0] & 0xffffff;
}

std::optional<std::uint32_t> WallpaperJourney::shownPicture() {
    const auto colour = desktopColourAt(0.5);
    for (const std::uint32_t rgb : colours_) {
        if (colour && near(*colour, rgb))
            return rgb;
    }
    return std::nullopt;
}

bool WallpaperJourney::showsPicture(std::uint32_t rgb, const std::string& what) {
    return waitFor([&] { return shownPicture() == rgb; }, what);
}

bool WallpaperJourney::near(std::uint32_t pixel, std::uint32_t rgb) {
    for (const int shift : {0, 8, 16}) {
        const int a = static_cast<int>((pixel >> shift) & 0xff);
        const int b = static_cast<int>((rgb >> shift) & 0xff);
        if (std::abs(a - b) > 24)
            return false;
    }
    return true;
}

}  // namespace korvane::journeys
