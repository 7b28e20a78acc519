#include "island/wallpaper/island_wallpaper_page_inputs.h"

#include <gtest/gtest.h>

#include "island/wallpaper/island_wallpaper_geometry.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"

namespace korvane {
namespace {

WallpaperItem picture(const std::string& path) {
    return {.url = "file://" + path, .name = path.substr(path.rfind('/') + 1)};
}

WallpaperFolder folderAt(const std::string& path, std::vector<WallpaperItem> items,
                         std::optional<WallpaperFolder::Access> access) {
    return {.url = "file://" + path, .name = path.substr(path.rfind('/') + 1),
            .items = std::move(items), .access = access};
}

class IslandWallpaperInputsTest : public ::testing::Test {
protected:
    void SetUp() override {
        service.pictures.set({picture("/usr/share/backgrounds/sea.jpg")});
        service.colors.set({picture("/usr/share/backgrounds/blue.png")});
        service.folders.set({folderAt("/home/u/Trips", {picture("/home/u/Trips/a.jpg")},
                                      WallpaperFolder::Access::allowed),
                             folderAt("/home/u/Empty", {}, WallpaperFolder::Access::allowed),
                             folderAt("/home/u/Locked", {picture("/home/u/Locked/b.jpg")},
                                      WallpaperFolder::Access::denied),
                             folderAt("/home/u/Gone", {}, WallpaperFolder::Access::missing),
                             folderAt("/home/u/Unscanned", {}, std::nullopt)});
    }
    testing::WallpaperServiceSim service;
};

TEST_F(IslandWallpaperInputsTest, TheStoredCollectionShowsOnlyWhileItIsListed) {
    const struct {
        const char* stored;
        WallpaperCollection shown;
    } cases[] = {
        {"colors", WallpaperCollection::colors()},
        {"folder:/home/u/Trips", WallpaperCollection::inFolder("/home/u/Trips")},
        {"", WallpaperCollection::pictures()},
        {"sunsets", WallpaperCollection::pictures()},
        {"folder:/home/u/Removed", WallpaperCollection::pictures()},
        // No picture was ever added: the collection is not offered.
        {"added", WallpaperCollection::pictures()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(islandWallpaperSelected(service, c.stored), c.shown);
    }
    service.added.set({picture("/home/u/me.png")});
    EXPECT_EQ(islandWallpaperSelected(service, "added"), WallpaperCollection::added());
}

TEST_F(IslandWallpaperInputsTest, FoldersThatAreGoneOrUnreadableAreWarnedWithWhatTheServiceLists) {
    const auto infos = islandWallpaperCollectionInfos(service);
    ASSERT_EQ(infos.size(), 7u);
    EXPECT_EQ(infos[0], (IslandWallpaperCollectionInfo{WallpaperCollection::pictures(),
                                                       "Pictures", 1, false}));
    EXPECT_EQ(infos[1].id(), "colors");
    const struct {
        std::size_t at;
        int count;
        bool warning;
    } folders[] = {{2, 1, false}, {3, 0, false}, {4, 1, true}, {5, 0, true}, {6, 0, false}};
    for (const auto& f : folders) {
        SCOPED_TRACE(infos[f.at].id());
        EXPECT_EQ(infos[f.at].count, f.count);
        EXPECT_EQ(infos[f.at].warning, f.warning);
    }
    EXPECT_EQ(infos[4].title, "Locked");
}

TEST_F(IslandWallpaperInputsTest, OnlyAKnownFolderThatIsGoneUnreadableOrEmptyHasANote) {
    using Kind = IslandWallpaperFolderNote::Kind;
    const struct {
        WallpaperCollection collection;
        std::optional<IslandWallpaperFolderNote> note;
    } cases[] = {
        {WallpaperCollection::pictures(), std::nullopt},
        {WallpaperCollection::added(), std::nullopt},
        {WallpaperCollection::inFolder("/home/u/Trips"), std::nullopt},
        {WallpaperCollection::inFolder("/home/u/Empty"),
         IslandWallpaperFolderNote{Kind::empty, "file:///home/u/Empty"}},
        {WallpaperCollection::inFolder("/home/u/Locked"),
         IslandWallpaperFolderNote{Kind::denied, "file:///home/u/Locked"}},
        {WallpaperCollection::inFolder("/home/u/Gone"),
         IslandWallpaperFolderNote{Kind::missing, "file:///home/u/Gone"}},
        {WallpaperCollection::inFolder("/home/u/Unscanned"), std::nullopt},
        {WallpaperCollection::inFolder("/home/u/Unknown"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collection.identifier());
        EXPECT_EQ(islandWallpaperFolderNote(service, c.collection), c.note);
    }
}

TEST(IslandWallpaperUndo, OnlyAChangeWithADisplayThatCanBePutBackCanBeUndone) {
    const auto change = [](std::vector<bool> restorable) {
        WallpaperChange made;
        for (bool each : restorable)
            made.previous.push_back({.restorable = each});
        return std::optional(made);
    };
    EXPECT_FALSE(islandWallpaperCanUndo(std::nullopt));
    EXPECT_FALSE(islandWallpaperCanUndo(change({})));
    EXPECT_FALSE(islandWallpaperCanUndo(change({false, false})));
    EXPECT_TRUE(islandWallpaperCanUndo(change({false, true})));
}

TEST(IslandWallpaperCurrent, TilesShowingWhatTheAimedAtDisplaysShowAreCurrent) {
    const std::vector<WallpaperDisplay> displays{
        {.id = 1, .current = "file:///pics/./a.jpg"},
        {.id = 2, .current = "file:///pics/sub/../b.jpg"},
        {.id = 3},
    };
    const IslandWallpaperCurrentPictures all(WallpaperTarget::all(), displays);
    EXPECT_TRUE(all.contains(picture("/pics/a.jpg")));
    EXPECT_TRUE(all.contains(picture("/pics/b.jpg")));
    EXPECT_FALSE(all.contains(picture("/pics/c.jpg")));

    const IslandWallpaperCurrentPictures second(WallpaperTarget::display(2), displays);
    EXPECT_FALSE(second.contains(picture("/pics/a.jpg")));
    EXPECT_TRUE(second.contains(picture("/pics/b.jpg")));

    const IslandWallpaperCurrentPictures none(WallpaperTarget::display(3), displays);
    EXPECT_TRUE(none.empty());
}

TEST(IslandWallpaperGeometry, ColumnsOfAtLeast104PointsFillTheWidth) {
    const struct {
        double width;
        IslandWallpaperColumns columns;
    } cases[] = {
        {0, {1, 0}},     {-5, {1, 0}},        {150, {1, 150}},     {224, {2, 108}},
        {327, {2, 159.5}}, {328, {3, 104}},   {560, {5, 105.6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const auto columns = islandWallpaperColumns(c.width);
        EXPECT_EQ(columns.count, c.columns.count);
        EXPECT_DOUBLE_EQ(columns.width, c.columns.width);
    }
}

TEST(IslandWallpaperGeometry, TheMenuLinesUpWithItsButtonAndStaysInTheArea) {
    const struct {
        const char* where;
        double buttonMaxX, areaWidth;
        double x;
    } cases[] = {
        {"under the button", 500, 600, 220},
        {"button near the left edge", 200, 600, 0},
        {"button past the right edge", 700, 600, 320},
        // Kept as it is: in an area under 280 points the panel sticks out on the left.
        {"area narrower than the menu", 200, 250, -30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(islandWallpaperMenuOrigin(c.buttonMaxX, 26, c.areaWidth),
                  (IslandWallpaperPoint{c.x, 30}));
    }
}

TEST(IslandWallpaperGeometry, CardsKeepTheDisplaysProportionsInsideTheirBudget) {
    EXPECT_DOUBLE_EQ(islandWallpaperCardHeight(2), 56);
    EXPECT_DOUBLE_EQ(islandWallpaperCardHeight(3), 106.0 / 3);
    EXPECT_DOUBLE_EQ(islandWallpaperCardHeight(9), 106.0 / 3);

    const WallpaperDisplay wide{.width = 2560, .height = 1080};
    const WallpaperDisplay sizeless{};
    EXPECT_EQ(islandWallpaperCompactThumbnail(wide, 56), (IslandWallpaperSize{64, 27}));
    EXPECT_EQ(islandWallpaperCompactThumbnail(sizeless, 56), (IslandWallpaperSize{64, 48}));
    EXPECT_EQ(islandWallpaperCompactThumbnail(wide, 0), (IslandWallpaperSize{0, 0}));
    EXPECT_EQ(islandWallpaperLargeThumbnail({.width = 1920, .height = 1200}),
              (IslandWallpaperSize{173, 108}));
    EXPECT_EQ(islandWallpaperLargeThumbnail(sizeless), (IslandWallpaperSize{176, 108}));
}

TEST(IslandWallpaperGeometry, TheHintNamesTheDisplayAimedAt) {
    const std::vector<WallpaperDisplay> two{{.id = 1, .name = "Dell"}, {.id = 2, .name = "Dell"}};
    const std::vector<WallpaperDisplay> one{{.id = 1, .name = "Built-in"}};
    EXPECT_EQ(islandWallpaperFooterHint(WallpaperTarget::display(1), one),
              "Click a picture to make it your wallpaper.");
    EXPECT_EQ(islandWallpaperFooterHint(WallpaperTarget::all(), two),
              "Click a picture to use it on all displays.");
    EXPECT_EQ(islandWallpaperFooterHint(WallpaperTarget::display(2), two),
              "Click a picture to use it on Dell.");
    EXPECT_EQ(islandWallpaperFooterHint(WallpaperTarget::display(9), two),
              "Click a picture to use it on all displays.");
}

}  // namespace
}  // namespace korvane
