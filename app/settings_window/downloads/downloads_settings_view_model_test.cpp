#include "app/settings_window/downloads/downloads_settings_view_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "platform/sim/files/file_chooser_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/downloads/testing/downloads_service_sim.h"

namespace korvane {
namespace {

using Folders = std::vector<std::string>;

class DownloadsSettingsViewModelTest : public ::testing::Test {
protected:
    QVariantMap row(int index) const { return page.folders().at(index).toMap(); }

    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    korvane::testing::DownloadsServiceSim downloads;
    platform::FileChooserSim chooser;
    DownloadsSettingsViewModel page{DownloadsSettingsEnvironment{
        settings, downloads, chooser, "/home/ana/Downloads", "/home/ana"}};
};

TEST_F(DownloadsSettingsViewModelTest, FolderRowsShowTheWatchedFoldersWithWhatTheLookFound) {
    downloads.folders.set({"/home/ana/Downloads", "/srv/shared/in", "/home/ana/Locked"});
    downloads.access.set({{"/home/ana/Downloads", DownloadsService::FolderAccess::allowed},
                          {"/srv/shared/in", DownloadsService::FolderAccess::missing},
                          {"/home/ana/Locked", DownloadsService::FolderAccess::denied}});
    ASSERT_EQ(page.folders().size(), 3);
    EXPECT_EQ(row(0)["name"], "Downloads");
    EXPECT_EQ(row(0)["shownPath"], "~/Downloads");
    EXPECT_EQ(row(0)["note"], "");
    EXPECT_EQ(row(1)["shownPath"], "/srv/shared/in");
    EXPECT_EQ(row(1)["note"], "Not There Yet");
    EXPECT_EQ(row(2)["note"], "Can\u2019t Be Read");
    EXPECT_TRUE(row(0)["removable"].toBool());

    downloads.folders.set({"/home/ana/Downloads"});
    EXPECT_FALSE(row(0)["removable"].toBool());  // the last folder stays
}

TEST_F(DownloadsSettingsViewModelTest, AddingFoldersKeepsTheDownloadsFolderAndTheChoosersOrder) {
    page.addFolders();
    ASSERT_TRUE(chooser.isOpen());
    const platform::FileChooserRequest& request = chooser.requests.back();
    EXPECT_TRUE(request.chooseFolders);
    EXPECT_FALSE(request.chooseFiles);
    EXPECT_TRUE(request.multipleSelection);
    EXPECT_EQ(request.startFolder, std::filesystem::path("/home/ana"));
    EXPECT_EQ(request.prompt, "Add to Island");
    chooser.answer({"/home/ana/Desktop", "/home/ana/Downloads", "/mnt/b/"});
    EXPECT_EQ(settings.islandDownloadFolders.get(),
              (Folders{"/home/ana/Downloads", "/home/ana/Desktop", "/mnt/b"}));

    page.addFolders();
    chooser.answer({});  // cancelled
    EXPECT_EQ(settings.islandDownloadFolders.get().size(), 3u);
}

TEST_F(DownloadsSettingsViewModelTest, RemovingAFolderNeverLeavesNone) {
    settings.islandDownloadFolders.set({"/home/ana/Downloads", " ~/Desktop "});
    page.removeFolder("/home/ana/Downloads");
    EXPECT_EQ(settings.islandDownloadFolders.get(), Folders{"/home/ana/Desktop"});
    page.removeFolder("/home/ana/Desktop");
    EXPECT_EQ(settings.islandDownloadFolders.get(), Folders{"/home/ana/Desktop"});
}

TEST_F(DownloadsSettingsViewModelTest, SwitchesWriteTheirSettings) {
    page.setDownloadsEnabled(true);
    page.setOnRidud(false);
    page.setAlertDownloads(true);
    EXPECT_TRUE(settings.islandDownloadsEnabled.get());
    EXPECT_FALSE(settings.islandDownloadsOnRidud.get());
    EXPECT_TRUE(settings.islandAlertDownloads.get());
    EXPECT_TRUE(page.downloadsEnabled());
    EXPECT_FALSE(page.onRidud());
}

}  // namespace
}  // namespace korvane
