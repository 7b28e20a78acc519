#include "platform/linux/files/desktop_entries.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string application(const std::string& name, const std::string& exec,
                        const std::string& extra = "") {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nName[de]=Anders\nExec=" + exec +
           "\n" + extra + "[Desktop Action new]\nName=New Window\nExec=other\n";
}

TEST(DesktopEntriesTest, ReadsOnlyShownApplicationsOfTheMainGroup) {
    const auto mousepad =
        parseDesktopEntry("org.xfce.mousepad", application("Mousepad", "mousepad %U"));
    ASSERT_TRUE(mousepad);
    EXPECT_EQ(*mousepad, (DesktopEntry{"org.xfce.mousepad", "Mousepad", "", "mousepad", ""}));
    EXPECT_EQ(parseDesktopEntry("q", application("Q", "\"/opt/My App/q\" --x"))->program, "q");
    EXPECT_EQ(parseDesktopEntry("q", application("Q", "q", "Icon=accessories-text-editor\n"))->icon,
              "accessories-text-editor");
    EXPECT_FALSE(parseDesktopEntry("link", "[Desktop Entry]\nType=Link\nName=Web\n"));
    EXPECT_FALSE(parseDesktopEntry("gone", application("Gone", "gone", "Hidden=true\n")));
    EXPECT_FALSE(parseDesktopEntry("nameless", "[Desktop Entry]\nType=Application\n"));
}

TEST(DesktopEntriesTest, FindsAWindowsEntryByClassThenIdThenProgram) {
    korvane::testing::TempFolder temp;
    const fs::path user = temp.path() / "user";
    const fs::path system = temp.path() / "system";
    write(system / "org.xfce.mousepad.desktop", application("Mousepad", "mousepad %U"));
    write(system / "keepass.desktop",
          application("KeePassXC", "keepassxc", "StartupWMClass=keepassxc\n"));
    write(system / "kde" / "konsole.desktop", application("Konsole", "/usr/bin/konsole"));
    write(system / "tool.desktop", application("System Tool", "tool"));
    // The user's own entry of an id wins over the system's.
    write(user / "tool.desktop", application("My Tool", "tool"));

    DesktopEntries entries({user, system});
    EXPECT_EQ(entries.forWindow("Mousepad", "mousepad", "mousepad")->id, "org.xfce.mousepad");
    EXPECT_EQ(entries.forWindow("KeePassXC", "keepassxc", "")->name, "KeePassXC");
    EXPECT_EQ(entries.forWindow("Other", "other", "konsole")->id, "kde-konsole");
    EXPECT_EQ(entries.byId("tool")->name, "My Tool");
    EXPECT_FALSE(entries.forWindow("XTerm", "xterm", "xterm"));
    EXPECT_FALSE(entries.byId("missing"));
}

TEST(DesktopEntriesTest, AMissingFolderHoldsNoEntries) {
    DesktopEntries entries({"/nonexistent/applications"});
    EXPECT_FALSE(entries.forWindow("Mousepad", "mousepad", "mousepad"));
}

}  // namespace
}  // namespace korvane::platform
