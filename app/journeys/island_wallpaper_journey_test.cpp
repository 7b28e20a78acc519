// The wallpaper on a desktop whose window manager shows no pictures of its own, where the
// program draws the root window's picture itself. With an hourly shuffle from a folder of two
// pictures and the last shuffle three hours ago, one of them shows on the desktop a moment after
// the program starts, read back from the X server, and stays when the program ends; started again
// with the hour nearly over, the program shuffles by itself when the hour is up (the schedule came
// back from the stored time, and the other picture goes on, since the one on screen is known).

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/png_file.h"
#include "core/time/iso8601.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kRed = 0xd02828;
constexpr std::uint32_t kBlue = 0x2850d0;

bool near(std::uint32_t pixel, std::uint32_t rgb) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((pixel >> shift) & 0xff);
        const int b = static_cast<int>((rgb >> shift) & 0xff);
        if (std::abs(a - b) > 24)
            return false;
    }
    return true;
}

class IslandWallpaperJourney : public Journey {
protected:
    void prepareHome() override {
        const auto folder = walls();
        std::filesystem::create_directories(folder);
        for (const auto& [name, rgb] : {std::pair{"red.png", kRed}, std::pair{"blue.png", kBlue}}) {
            ScreenImage picture{64, 48, std::vector<std::uint32_t>(64 * 48, 0xff000000u | rgb)};
            ASSERT_TRUE(writePng(picture, folder / name));
        }
        storeSettings({{"wallpaperFolders", {folder.string()}},
                       {"wallpaperShuffle", "hour"},
                       {"wallpaperShuffleSource", "folder:" + folder.string()}});
        storeLastShuffle(std::chrono::system_clock::now() - 3h);
    }

    std::filesystem::path walls() const { return home() / "Pictures" / "Walls"; }

    // Sets settings in the program's store, as it keeps them (while it is not running).
    void storeSettings(const nlohmann::json& values) {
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
    void storeLastShuffle(std::chrono::system_clock::time_point time) {
        storeSettings({{"wallpaperLastShuffle", {{"$date", formatIso8601(time)}}}});
    }

    // The desktop's colour where no window covers it, as the X server shows it.
    std::optional<std::uint32_t> desktopColour() {
        const ScreenRect screen = view().screen();
        const ScreenImage spot =
            view().capture(ScreenRect{screen.width / 2, screen.height * 3 / 4, 1, 1});
        if (spot.empty())
            return std::nullopt;
        return spot.pixels[0] & 0xffffff;
    }
    // The picture the desktop shows: red, blue or none of them.
    std::optional<std::uint32_t> shownPicture() {
        const auto colour = desktopColour();
        if (colour && near(*colour, kRed))
            return kRed;
        if (colour && near(*colour, kBlue))
            return kBlue;
        return std::nullopt;
    }
};

TEST_F(IslandWallpaperJourney, AnHourlyShuffleComesByItselfAndAgainAfterARestart) {
    std::optional<std::uint32_t> first;
    ASSERT_TRUE(waitFor([&] { return (first = shownPicture()).has_value(); }, 30s,
                        "a picture of the folder shows on the desktop"));
    note(*first == kRed ? "the red picture shows" : "the blue picture shows");
    ASSERT_TRUE(alive("the first shuffle"));

    // The picture stays when the program ends; the hour is nearly over while it is away, and
    // the stored time brings the schedule back.
    ASSERT_TRUE(restartProgram(0s, [&] {
        EXPECT_EQ(shownPicture(), first) << "the picture went with the program";
        storeLastShuffle(std::chrono::system_clock::now() - 1h + 15s);
    }));
    const std::uint32_t other = *first == kRed ? kBlue : kRed;
    EXPECT_TRUE(waitFor([&] { return shownPicture() == other; }, 40s,
                        "the other picture shows when the hour is up"));
    ASSERT_TRUE(alive("the shuffle after the restart"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
