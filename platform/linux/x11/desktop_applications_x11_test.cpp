// The desktop's applications as the main thread asks for them: their entries are read off it, and
// their icons come from the desktop's icon theme.

#include "platform/linux/x11/desktop_applications_x11.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "platform/testing/data_folders.h"
#include "platform/testing/gui_application.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using testing::DataFolders;

TEST(DesktopApplicationsX11Test, TheMainThreadsLookUpsNeverReadTheEntries) {
    testing::coreApplication();
    korvane::testing::TempFolder temp;
    fs::create_directories(temp.path() / "applications");
    std::ofstream(temp.path() / "applications" / "org.example.Notes.desktop")
        << "[Desktop Entry]\nType=Application\nName=Notes\nExec=notes\n";
    const DataFolders folders(temp.path());
    DesktopApplicationsX11 applications("");
    std::vector<DesktopApplicationChange> changes;
    const auto stopWatching = applications.watch(
        [&](DesktopApplicationChange change) { changes.push_back(change); });

    auto release = applications.holdReaderForTest();
    EXPECT_EQ(applications.entry("org.example.Notes"), std::nullopt)
        << "answered from the entries read so far: none";
    EXPECT_TRUE(applications.installed().empty());
    release();
    ASSERT_TRUE(applications.waitForReaderForTest(korvane::testing::kEventDeadline));
    EXPECT_TRUE(testing::processEventsUntil([&] { return changes.size() == 2; }))
        << "the watchers hear that the entries are in place";
    EXPECT_EQ(changes, (std::vector<DesktopApplicationChange>{DesktopApplicationChange::installed,
                                                              DesktopApplicationChange::running}));
    const auto notes = applications.entry("org.example.Notes");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->name, "Notes");
    EXPECT_EQ(applications.installed().size(), 1u);
    stopWatching();
}

// An entry's icon comes from the desktop's own icon theme, then hicolor: an icon the user's theme
// alone draws was missed, every entry looked up in hicolor only.
TEST(DesktopApplicationsX11Test, IconsComeFromTheDesktopsThemeThenHicolor) {
    testing::coreApplication();
    korvane::testing::TempFolder temp;
    const fs::path entries = temp.path() / "applications";
    fs::create_directories(entries);
    for (const char* id : {"org.example.Notes", "org.example.Mail"})
        std::ofstream(entries / (std::string(id) + ".desktop"))
            << "[Desktop Entry]\nType=Application\nName=" << id << "\nExec=true\nIcon=" << id
            << "\n";
    const auto theme = [&](const char* name, const char* index, const char* icon) {
        const fs::path root = temp.path() / "icons" / name;
        fs::create_directories(root / "48x48" / "apps");
        std::ofstream(root / "index.theme") << index;
        std::ofstream(root / "48x48" / "apps" / (std::string(icon) + ".png")) << "png";
        return root / "48x48" / "apps" / (std::string(icon) + ".png");
    };
    const char* directories = "Directories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Threshold\n";
    const fs::path notes = theme("Custom",
                                 (std::string("[Icon Theme]\nName=Custom\nInherits=hicolor\n") +
                                  directories)
                                     .c_str(),
                                 "org.example.Notes");
    const fs::path mail = theme(
        "hicolor", (std::string("[Icon Theme]\nName=Hicolor\n") + directories).c_str(),
        "org.example.Mail");
    const DataFolders folders(temp.path());
    DesktopApplicationsX11 applications("", "Custom");

    // Off the main thread, where the entries are read there and then.
    const auto icons = std::async(std::launch::async, [&] {
                           std::map<std::string, std::string> found;
                           for (const DesktopApplication& app : applications.installed())
                               found[app.id] = app.icon;
                           return found;
                       }).get();
    EXPECT_EQ(icons, (std::map<std::string, std::string>{{"org.example.Mail", mail.string()},
                                                         {"org.example.Notes", notes.string()}}));
}

}  // namespace
}  // namespace korvane::platform
