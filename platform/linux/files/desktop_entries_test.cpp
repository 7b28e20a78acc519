#include "platform/linux/files/desktop_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_EQ(mousepad->name, "Mousepad");
    EXPECT_EQ(mousepad->program, "mousepad");
    EXPECT_EQ(mousepad->exec, "mousepad %U");
    EXPECT_FALSE(mousepad->noDisplay);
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

TEST(DesktopEntriesTest, NamesFollowTheLanguageAndHostileTextIsReadSafely) {
    const std::string text =
        "[Desktop Entry]\nType=Application\nName=Files\nName[de]=Dateien\n"
        "Name[de_AT]=Dateien (AT)\nIcon=org.gnome.Nautilus\n"
        "Exec=nautilus\\s--new-window\nNoDisplay=true\n";
    struct Case {
        const char* locale;
        const char* name;
    } cases[] = {{"de_AT.UTF-8", "Dateien (AT)"},
                 {"de_DE.UTF-8@euro", "Dateien"},
                 {"fr_FR.UTF-8", "Files"},
                 {"C", "Files"},
                 {"", "Files"}};
    for (const Case& c : cases)
        EXPECT_EQ(parseDesktopEntry("files", text, c.locale)->name, c.name) << c.locale;
    const auto files = parseDesktopEntry("files", text);
    EXPECT_TRUE(files->noDisplay);
    EXPECT_EQ(files->icon, "org.gnome.Nautilus");
    EXPECT_EQ(files->exec, "nautilus --new-window");
    EXPECT_EQ(
        parseDesktopEntry("bad", "[Desktop Entry]\nType=Application\nName=A\xff\xfe\nExec=a\n")
            ->name,
        "A\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(DesktopEntriesTest, ManyEntriesAndAFolderLinkLoopAreReadToTheEnd) {
    korvane::testing::TempFolder temp;
    const fs::path folder = temp.path() / "applications";
    for (int i = 0; i < 10'000; ++i)
        write(folder / ("app" + std::to_string(i) + ".desktop"),
              application("App " + std::to_string(i), "app"));
    DesktopEntries entries({folder});
    EXPECT_EQ(entries.all().size(), 10'000u);
    const auto entry = entries.byId("app42");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entries.byFile(entry->file)->name, "App 42");

}

// Each real folder is read once, whichever links lead to it: ten links of a folder to itself
// once listed its app 11,111 times.
TEST(DesktopEntriesTest, AFolderReachedThroughLinksIsReadOnce) {
    korvane::testing::TempFolder temp;
    const fs::path looped = temp.path() / "looped";
    write(looped / "one.desktop", application("One", "one"));
    for (int i = 0; i < 10; ++i)
        fs::create_directory_symlink(looped, looped / ("again" + std::to_string(i)));
    const fs::path other = temp.path() / "other";
    write(other / "two.desktop", application("Two", "two"));
    fs::create_directory_symlink(other, looped / "kde");
    fs::create_directory_symlink(looped, other / "back");
    DesktopEntries entries({looped, other});
    std::vector<std::string> ids;
    for (const DesktopEntry& entry : entries.all())
        ids.push_back(entry.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"one", "two"}))
        << "each applications folder gives its entries ids of its own, whoever links to it";
}

TEST(DesktopEntriesTest, AMissingFolderHoldsNoEntries) {
    DesktopEntries entries({"/nonexistent/applications"});
    EXPECT_FALSE(entries.forWindow("Mousepad", "mousepad", "mousepad"));
}

}  // namespace
}  // namespace korvane::platform
