#include "platform/linux/files/applications/default_applications.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane::platform {
namespace {

void writeList(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(DefaultApplicationsTest, TheUsersAndTheDesktopsOwnListsComeBeforeTheSystemsOnes) {
    korvane::testing::TempFolder root;
    const auto config = root.path() / "config";
    const auto data = root.path() / "data";
    const auto system = root.path() / "system";
    writeList(config / "xfce-mimeapps.list",
          "[Default Applications]\ntext/calendar=org.xfce.orage.desktop\n");
    writeList(config / "mimeapps.list",
          "[Added Associations]\ntext/calendar=added.desktop\n"
          "[Default Applications]\n"
          "text/html=firefox.desktop\n"
          "text/calendar = thunderbird.desktop;org.gnome.Calendar.desktop;\n");
    writeList(data / "applications" / "mimeapps.list",
          "[Default Applications]\ntext/calendar=org.gnome.Calendar.desktop;evolution.desktop\n");
    writeList(system / "applications" / "mimeapps.list", "# no defaults here\n");
    const MimeAppsFolders folders{.config = {config},
                                  .data = {data, system},
                                  .desktops = {"xfce"}};
    EXPECT_EQ(defaultApplicationIDs("text/calendar", folders),
              (std::vector<std::string>{"org.xfce.orage.desktop", "thunderbird.desktop",
                                        "org.gnome.Calendar.desktop", "evolution.desktop"}));
    EXPECT_EQ(defaultApplicationIDs("text/html", folders),
              std::vector<std::string>{"firefox.desktop"});
    EXPECT_TRUE(defaultApplicationIDs("image/png", folders).empty());
    EXPECT_TRUE(defaultApplicationIDs("text/calendar", MimeAppsFolders{}).empty());
}

}  // namespace
}  // namespace korvane::platform
