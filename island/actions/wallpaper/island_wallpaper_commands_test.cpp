#include "island/actions/wallpaper/island_wallpaper_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "island/island_model.h"
#include "island/testing/island_action_stage_fake.h"
#include "platform/input/pasteboard.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class IslandWallpaperActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder.path() / "Pictures" / "Trips");
        for (const char* name : {"a.jpg", "b.png"})
            std::ofstream(folder.path() / "Pictures" / name) << "picture";
        harness.paths.setUserDirectory(platform::UserDirectory::Pictures, pictures());
        settings.wallpaperCollection.set("pictures");
    }

    fs::path pictures() const { return folder.path() / "Pictures"; }

    korvane::testing::TempFolder folder;
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandActionStageFake stage;
    testing::WallpaperServiceSim wallpapers;
    platform::FileChooserSim chooser;
    platform::WorkspaceSim workspace;
    IslandWallpaperCommands actions{model, stage,         wallpapers, settings,
                                    chooser, harness.paths, workspace};
};

TEST_F(IslandWallpaperActionsTest, AWallpaperThatCouldNotBeSetIsSaidUnlessTheCollectionIsEmpty) {
    const WallpaperItem sea{.url = "file:///usr/share/backgrounds/sea.jpg", .name = "sea"};
    const auto display = WallpaperTarget::display(7);
    actions.use(sea, display);
    EXPECT_EQ(model.toast.get(), std::nullopt);
    wallpapers.useAnswer = false;
    actions.use(sea, display);
    EXPECT_EQ(model.toast.get(), "Couldn't use this picture");
    EXPECT_EQ(wallpapers.used,
              (std::vector{std::tuple{sea, display, true}, std::tuple{sea, display, true}}));

    model.toast.set(std::nullopt);
    wallpapers.shuffleAnswer = false;
    actions.shuffle(WallpaperCollection::added(), WallpaperTarget::all());
    EXPECT_EQ(model.toast.get(), std::nullopt);
    wallpapers.added.set({sea});
    actions.shuffle(WallpaperCollection::added(), WallpaperTarget::all());
    EXPECT_EQ(model.toast.get(), "Couldn't use this picture");
    EXPECT_TRUE(stage.steps.empty());
}

TEST_F(IslandWallpaperActionsTest, RemovingAFolderMatchesItsStandardPathAndAlwaysStores) {
    settings.wallpaperFolders.set({"/home/u/Pictures/Trips/", "/home/u/Art"});
    actions.removeFolder("file:///home/u/Pictures/./Trips");
    EXPECT_EQ(settings.wallpaperFolders.get(), std::vector<std::string>{"/home/u/Art"});

    const auto writesBefore = harness.writes().size();
    actions.removeFolder("file:///home/u/Elsewhere");
    EXPECT_EQ(settings.wallpaperFolders.get(), std::vector<std::string>{"/home/u/Art"});
    EXPECT_EQ(harness.writes().size(), writesBefore + 1);
}

TEST_F(IslandWallpaperActionsTest, OpeningAFolderShowsItAndFoldsOnlyAnUnpinnedIsland) {
    model.isPinned.set(true);
    actions.openFolder("file:///home/u/Art");
    EXPECT_EQ(workspace.opened(), std::vector<std::string>{"file:///home/u/Art"});
    EXPECT_TRUE(stage.steps.empty());

    model.isPinned.set(false);
    actions.openFolder("file:///home/u/Art");
    EXPECT_EQ(workspace.opened().size(), 2u);
    EXPECT_EQ(stage.steps, std::vector<std::string>{"fold"});
}

TEST_F(IslandWallpaperActionsTest, AddFoldsEvenAPinnedOpenIslandAndAsksForPicturesAndFolders) {
    model.isPinned.set(true);
    actions.add();
    EXPECT_EQ(stage.steps, std::vector<std::string>{"fold"});
    ASSERT_EQ(chooser.requests.size(), 1u);
    const platform::FileChooserRequest& request = chooser.requests.front();
    EXPECT_TRUE(request.chooseFiles && request.chooseFolders && request.multipleSelection);
    EXPECT_FALSE(request.canCreateFolders);
    EXPECT_EQ(request.fileTypes, std::vector<std::string>{"image/*"});
    EXPECT_EQ(request.startFolder, pictures());
    EXPECT_EQ(request.prompt, "Add to Island");
    EXPECT_EQ(request.message, "Choose pictures for your wallpaper, or folders of them.");

    chooser.answer({});
    EXPECT_TRUE(wallpapers.picturesAdded.empty());
    EXPECT_EQ(stage.steps, std::vector<std::string>{"fold"});

    // A folded island is not folded again; without a Pictures folder the chooser starts anywhere.
    fs::remove_all(pictures());
    actions.add();
    EXPECT_EQ(stage.steps, std::vector<std::string>{"fold"});
    EXPECT_EQ(chooser.requests.back().startFolder, std::nullopt);
}

TEST_F(IslandWallpaperActionsTest, PickedPicturesAndFoldersAreAddedSelectedAndShown) {
    const WallpaperItem added{.url = platform::fileUrl(pictures() / "a.jpg"), .name = "a"};
    const auto trips = WallpaperCollection::inFolder((pictures() / "Trips").string());
    struct Case {
        const char* picked;
        std::vector<fs::path> paths;
        std::optional<WallpaperItem> newPicture;
        std::optional<WallpaperCollection> newFolder;
        std::string selection;
        bool setsEverywhere;
    } cases[] = {
        {"one picture", {pictures() / "a.jpg"}, added, std::nullopt, "added", true},
        {"two pictures",
         {pictures() / "a.jpg", pictures() / "b.png"},
         added,
         std::nullopt,
         "added",
         false},
        {"a folder and a picture",
         {pictures() / "Trips", pictures() / "a.jpg"},
         added,
         trips,
         "added",
         false},
        {"a new folder", {pictures() / "Trips"}, std::nullopt, trips, trips.identifier(), false},
        {"a known folder", {pictures() / "Trips"}, std::nullopt, std::nullopt, "pictures", false},
        {"a known picture", {pictures() / "a.jpg"}, std::nullopt, std::nullopt, "pictures", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        testing::WallpaperServiceSim service;
        service.newPicture = c.newPicture;
        service.newFolder = c.newFolder;
        stage.steps.clear();
        settings.wallpaperCollection.set("pictures");
        IslandWallpaperCommands adding{model,   stage,         service,  settings,
                                       chooser, harness.paths, workspace};
        adding.add();
        chooser.answer(c.paths);

        std::vector<std::string> files;
        std::vector<std::string> folders;
        for (const auto& path : c.paths)
            (fs::is_directory(path) ? folders : files).push_back(platform::fileUrl(path));
        EXPECT_EQ(service.picturesAdded,
                  files.empty() ? std::vector<std::vector<std::string>>{} : std::vector<std::vector<std::string>>{files});
        EXPECT_EQ(service.foldersAdded,
                  folders.empty() ? std::vector<std::vector<std::string>>{} : std::vector<std::vector<std::string>>{folders});
        EXPECT_EQ(settings.wallpaperCollection.get(), c.selection);
        EXPECT_EQ(stage.steps, (std::vector<std::string>{"fold", "open wallpaper active"}));
        if (c.setsEverywhere)
            EXPECT_EQ(service.used, (std::vector{std::tuple{added, WallpaperTarget::all(), true}}));
        else
            EXPECT_TRUE(service.used.empty());
    }
}

TEST_F(IslandWallpaperActionsTest, ASinglePictureThatCannotBeSetIsSaid) {
    wallpapers.newPicture =
        WallpaperItem{.url = platform::fileUrl(pictures() / "b.png"), .name = "b"};
    wallpapers.useAnswer = false;
    actions.addWallpapers({pictures() / "b.png"});
    EXPECT_EQ(settings.wallpaperCollection.get(), "added");
    EXPECT_EQ(model.toast.get(), "Couldn't use this picture");
}

}  // namespace
}  // namespace korvane
