// The desktop's applications as the main thread asks for them: their entries are read off it.

#include "platform/linux/x11/desktop_applications_x11.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "platform/testing/gui_application.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Points XDG_DATA_HOME at `folder` and XDG_DATA_DIRS at nothing else, for the test's span.
class DataFolders {
public:
    explicit DataFolders(const fs::path& folder) {
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"})
            if (const char* value = std::getenv(name))
                kept_.emplace_back(name, value);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (folder / "none").c_str(), 1);
    }
    ~DataFolders() {
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_DATA_DIRS");
        for (const auto& [name, value] : kept_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> kept_;
};

TEST(DesktopApplicationsX11Test, TheMainThreadsLookUpsNeverReadTheEntries) {
    testing::coreApplication();
    korvane::testing::TempFolder temp;
    fs::create_directories(temp.path() / "applications");
    std::ofstream(temp.path() / "applications" / "org.example.Notes.desktop")
        << "[Desktop Entry]\nType=Application\nName=Notes\nExec=notes\n";
    const DataFolders folders(temp.path());
    DesktopApplicationsX11 applications("");
    int changes = 0;
    const auto stopWatching = applications.watch([&](DesktopApplicationChange change) {
        changes += change == DesktopApplicationChange::running;
    });

    auto release = applications.holdReaderForTest();
    EXPECT_EQ(applications.entry("org.example.Notes"), std::nullopt)
        << "answered from the entries read so far: none";
    EXPECT_TRUE(applications.installed().empty());
    release();
    ASSERT_TRUE(applications.waitForReaderForTest(korvane::testing::kEventDeadline));
    EXPECT_TRUE(testing::processEventsUntil([&] { return changes == 1; }))
        << "the watchers hear that the entries are in place";
    const auto notes = applications.entry("org.example.Notes");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->name, "Notes");
    EXPECT_EQ(applications.installed().size(), 1u);
    stopWatching();
}

}  // namespace
}  // namespace korvane::platform
