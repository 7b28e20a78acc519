#include "tools/wallpaper/catalogue/wallpaper_collection.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(WallpaperCollection, IdentifiersNameEachCollectionBothWays) {
    const struct {
        WallpaperCollection collection;
        const char* identifier;
    } cases[] = {
        {WallpaperCollection::pictures(), "pictures"},
        {WallpaperCollection::colors(), "colors"},
        {WallpaperCollection::added(), "added"},
        {WallpaperCollection::inFolder("/home/ann/Pictures/Walls"),
         "folder:/home/ann/Pictures/Walls"},
        {WallpaperCollection::inFolder("/srv/a:b"), "folder:/srv/a:b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.collection.identifier(), c.identifier);
        EXPECT_EQ(WallpaperCollection::fromIdentifier(c.identifier), c.collection) << c.identifier;
    }
}

TEST(WallpaperCollection, OtherTextsNameNoCollection) {
    for (const char* text : {"", "Pictures", "colours", "folder:", "folder", " added", "photos"})
        EXPECT_EQ(WallpaperCollection::fromIdentifier(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace korvane
