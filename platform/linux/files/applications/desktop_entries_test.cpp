#include "platform/linux/files/applications/desktop_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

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
        EXPECT_EQ(parseDesktopEntry("files", text, {.languages = {c.locale}})->name, c.name)
            << c.locale;
    const auto files = parseDesktopEntry("files", text);
    EXPECT_TRUE(files->noDisplay);
    EXPECT_EQ(files->icon, "org.gnome.Nautilus");
    EXPECT_EQ(files->exec, "nautilus --new-window");
    EXPECT_EQ(
        parseDesktopEntry("bad", "[Desktop Entry]\nType=Application\nName=A\xff\xfe\nExec=a\n")
            ->name,
        "A\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(DesktopEntriesTest, ALanguageWithAModifierAndAListOfLanguagesFindTheirNames) {
    const std::string text =
        "[Desktop Entry]\nType=Application\nName=Files\nName[sr]=\u0414\u0430\u0442\u043e\u0442\u0435"
        "\u043a\u0435\nName[sr@latin]=Datoteke\nName[pt_BR]=Arquivos\nName[pt]=Ficheiros\n"
        "Name[nl_BE@mod]=Bestanden (BE mod)\nName[nl@mod]=Bestanden (mod)\n"
        "Name[nl_BE]=Bestanden (BE)\nExec=files\n";
    const struct {
        std::vector<std::string> languages;
        const char* name;
    } cases[] = {
        {{"sr_RS.UTF-8@latin"}, "Datoteke"},
        {{"sr_RS.UTF-8"}, "\u0414\u0430\u0442\u043e\u0442\u0435\u043a\u0435"},
        {{"sr@latin"}, "Datoteke"},
        // ll_CC@mod, then ll_CC, then ll@mod.
        {{"nl_BE.UTF-8@mod"}, "Bestanden (BE mod)"},
        {{"nl_NL@mod"}, "Bestanden (mod)"},
        {{"nl_BE@other"}, "Bestanden (BE)"},
        // A list of languages (LANGUAGE): the first one the entry names wins, whole before the
        // next is looked at.
        {{"eo", "pt_BR", "sr@latin"}, "Arquivos"},
        {{"C", "pt_PT"}, "Ficheiros"},
        {{"eo", "fr"}, "Files"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDesktopEntry("files", text, {.languages = c.languages})->name, c.name)
            << ::testing::PrintToString(c.languages);
}

TEST(DesktopEntriesTest, EntriesForOtherDesktopsAreKeptOffTheMenus) {
    const std::string gnomeOnly = application("Tweaks", "tweaks", "OnlyShowIn=GNOME;Unity;\n");
    const std::string notOnXfce = application("Settings", "settings", "NotShowIn=XFCE;\n");
    const std::string both = application("Both", "both", "OnlyShowIn=XFCE;\nNotShowIn=GNOME;\n");
    const struct {
        std::vector<std::string> desktops;
        bool gnomeOnlyShown, notOnXfceShown, bothShown;
    } cases[] = {
        {{"XFCE"}, false, false, true},
        {{"GNOME"}, true, true, false},
        {{"ubuntu", "GNOME"}, true, true, false},
        {{}, false, true, false},
        {{"gnome"}, false, true, false},  // names are compared as written
        // The first desktop that either list names decides.
        {{"GNOME", "XFCE"}, true, false, false},
        {{"XFCE", "GNOME"}, true, false, true},
    };
    for (const auto& c : cases) {
        const DesktopEntrySession session{.desktops = c.desktops};
        SCOPED_TRACE(::testing::PrintToString(c.desktops));
        EXPECT_EQ(!parseDesktopEntry("a", gnomeOnly, session)->noDisplay, c.gnomeOnlyShown);
        EXPECT_EQ(!parseDesktopEntry("b", notOnXfce, session)->noDisplay, c.notOnXfceShown);
        EXPECT_EQ(!parseDesktopEntry("c", both, session)->noDisplay, c.bothShown);
    }
    EXPECT_TRUE(parseDesktopEntry("vim", application("Vim", "vim %F", "Terminal=true\n"))->terminal);
    EXPECT_FALSE(parseDesktopEntry("pad", application("Pad", "pad"))->terminal);
}

TEST(DesktopEntriesTest, AnEntryWhoseProgramIsNotInstalledIsNoneAndLetsALaterOneStand) {
    korvane::testing::TempFolder temp;
    const fs::path user = temp.path() / "user";
    const fs::path system = temp.path() / "system";
    const fs::path program = temp.path() / "bin" / "present";
    write(program, "#!/bin/sh\n");
    fs::permissions(program, fs::perms::owner_all);
    const std::string absent = (temp.path() / "bin" / "absent").string();
    write(user / "editor.desktop",
          application("User Editor", "editor", "TryExec=" + absent + "\n"));
    write(system / "editor.desktop", application("System Editor", "editor"));
    write(system / "present.desktop",
          application("Present", "present", "TryExec=" + program.string() + "\n"));
    write(system / "absent.desktop", application("Absent", "absent", "TryExec=" + absent + "\n"));
    write(user / "masked.desktop", application("Masked", "masked", "Hidden=true\n"));
    write(system / "masked.desktop", application("System Masked", "masked"));

    DesktopEntries entries({user, system}, {});
    EXPECT_EQ(entries.byId("editor")->name, "System Editor");
    EXPECT_EQ(entries.byId("present")->name, "Present");
    EXPECT_FALSE(entries.byId("absent"));
    EXPECT_FALSE(entries.byId("masked")) << "a hidden entry still hides the system's";
}

TEST(DesktopEntriesTest, TheSessionIsReadFromTheProcesssLanguageAndDesktop) {
    struct Variable {
        const char* name;
        std::optional<std::string> saved;
    };
    std::vector<Variable> saved;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "XDG_CURRENT_DESKTOP"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    ::setenv("LANGUAGE", "sr@latin:sr::de", 1);
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    ::setenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME", 1);
    const DesktopEntrySession listed = DesktopEntrySession::current();
    ::setenv("LANGUAGE", "", 1);
    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", "pt_BR.UTF-8", 1);
    const DesktopEntrySession single = DesktopEntrySession::current();
    for (const Variable& variable : saved) {
        if (variable.saved)
            ::setenv(variable.name, variable.saved->c_str(), 1);
        else
            ::unsetenv(variable.name);
    }
    EXPECT_EQ(listed.languages, (std::vector<std::string>{"sr@latin", "sr", "de"}));
    EXPECT_EQ(listed.desktops, (std::vector<std::string>{"ubuntu", "GNOME"}));
    EXPECT_EQ(single.languages, std::vector<std::string>{"pt_BR.UTF-8"});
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
