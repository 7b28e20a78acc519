// The wallpaper on a desktop whose window manager shows no pictures of its own, where the
// program draws the root window's picture itself. With an hourly shuffle from a folder of two
// pictures and the last shuffle three hours ago, one of them shows on the desktop a moment after
// the program starts, read back from the X server, and stays when the program ends; started again
// with the hour nearly over, the program shuffles by itself when the hour is up (the schedule came
// back from the stored time, and the other picture goes on, since the one on screen is known).

#include <chrono>
#include <optional>

#include "app/journeys/testing/wallpaper_journey.h"
#include "core/time/iso8601.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

class IslandWallpaperJourney : public WallpaperJourney {
protected:
    void prepareHome() override {
        makePictures({{"red.png", kRed}, {"blue.png", kBlue}}, 64, 48);
        storeSettings({{"wallpaperFolders", {walls().string()}},
                       {"wallpaperShuffle", "hour"},
                       {"wallpaperShuffleSource", "folder:" + walls().string()}});
        storeLastShuffle(std::chrono::system_clock::now() - 3h);
    }

    void storeLastShuffle(std::chrono::system_clock::time_point time) {
        storeSettings({{"wallpaperLastShuffle", {{"$date", formatIso8601(time)}}}});
    }
};

TEST_F(IslandWallpaperJourney, AnHourlyShuffleComesByItselfAndAgainAfterARestart) {
    std::optional<std::uint32_t> first;
    ASSERT_TRUE(waitFor([&] { return (first = shownPicture()).has_value(); },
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
    EXPECT_TRUE(waitFor([&] { return shownPicture() == other; },
                        "the other picture shows when the hour is up"));
    ASSERT_TRUE(alive("the shuffle after the restart"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
