#include "tools/wallpaper/thumbnails/wallpaper_thumbnail_decoding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>

#include "core/testing/temp_folder.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "tools/wallpaper/thumbnails/wallpaper_thumbnail_cache.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {
namespace {

TEST(WallpaperThumbnailDecodingTest, TheShorterSideComesOutAtTheSizeUpToFourToOne) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        int size;
        double width, height;
        int pixels;
    } cases[] = {
        {"3:2", 200, 6000, 4000, 300},
        {"8:1 capped at 4", 200, 8000, 1000, 800},
        {"never enlarged", 400, 300, 200, 300},
        {"no sizes", 160, 0, 0, 160},
        {"a missing side", 160, 4000, 0, 160},
        {"not a number", 160, nan, 4000, 160},
        {"infinite", 160, inf, 4000, 640},
        {"absurd", 160, 1e300, 1e299, 640},
        {"absurd size", INT_MAX, 6000, 4000, 6000},
        {"absurd both", INT_MAX, 1e300, 1e300, INT_MAX},
        {"negative size", -5, 6000, 4000, 1},
        {"zero size", 0, 6000, 4000, 1},
        {"negative size, no sizes", -5, 0, 0, 1},
        {"smallest size", INT_MIN, 6000, 4000, 1},
        {"a picture under a pixel", 160, 0.5, 0.4, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wallpaperThumbnailPixelSize(c.size, c.width, c.height), c.pixels) << c.name;
}

class WallpaperThumbnailFilesTest : public ::testing::Test {
protected:
    std::string write(const char* name, const std::string& bytes) {
        const auto path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return wallpaperFileUrl(path.string());
    }
    static platform::PictureSize sizeOf(const std::optional<WallpaperDecodedImage>& decoded) {
        return decoded ? decoded->image.size : platform::PictureSize{};
    }

    korvane::testing::TempFolder folder;
    platform::PictureCodecSim codec;
};

TEST_F(WallpaperThumbnailFilesTest, AThumbnailLargeEnoughStandsInForThePicture) {
    const std::string picture = write("sea.png", platform::PictureCodecSim::picture({6000, 4000}));
    const std::string thumbnail =
        write("sea-small.png", platform::PictureCodecSim::picture({600, 400}));
    // 512 × 0.75 = 384 fits in 400: the thumbnail's own 600 x 400 come out.
    EXPECT_EQ(sizeOf(decodeWallpaperImage(picture, thumbnail, 512, codec)),
              (platform::PictureSize{600, 400}));
    // 600 × 0.75 = 450 does not: the picture, decoded at 900 on its longer side.
    EXPECT_EQ(sizeOf(decodeWallpaperImage(picture, thumbnail, 600, codec)),
              (platform::PictureSize{900, 600}));
    const std::string missing = wallpaperFileUrl((folder.path() / "gone.png").string());
    EXPECT_EQ(sizeOf(decodeWallpaperImage(picture, missing, 200, codec)),
              (platform::PictureSize{300, 200}));
    EXPECT_EQ(decodeWallpaperImage(missing, missing, 200, codec), std::nullopt);
    const std::string words = write("words.png", "plain words");
    EXPECT_EQ(decodeWallpaperImage(words, std::nullopt, 200, codec), std::nullopt);
}

TEST(WallpaperThumbnailCacheTest, KeysArePathAndSizeAndTheOldestUseGoesFirst) {
    EXPECT_EQ(WallpaperThumbnailCache::key("file:///p/./Sea%20View.heic", 240),
              "/p/Sea View.heic|240");
    WallpaperThumbnailCache cache(2);
    const auto tile = [](int side) {
        return std::make_shared<const platform::PremultipliedPixels>(platform::PremultipliedPixels{
            {side, side}, side * 4, std::string(side * side * 4, '\0')});
    };
    cache.store("a|120", tile(1));
    cache.store("a|240", tile(2));
    ASSERT_TRUE(cache.find("a|120"));
    cache.store("b|120", tile(3));
    EXPECT_TRUE(cache.find("a|120"));
    EXPECT_FALSE(cache.find("a|240")) << "used longest ago";
    EXPECT_EQ(cache.find("b|120")->size.width, 3);
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
}  // namespace korvane
