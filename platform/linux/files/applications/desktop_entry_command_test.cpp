#include "platform/linux/files/applications/desktop_entry_command.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/linux/files/applications/desktop_entries.h"

namespace korvane::platform {
namespace {

using Arguments = std::vector<std::string>;

TEST(DesktopEntryCommandTest, CommandsSplitAsTheEntryNamesThemWithoutAShell) {
    const DesktopEntryCommandContext context{"org.xfce.mousepad", "Mousepad",
                                             "/usr/share/applications/mousepad.desktop"};
    struct Case {
        const char* exec;
        std::optional<Arguments> arguments;
    } cases[] = {
        {"mousepad %U", Arguments{"mousepad"}},
        {"xterm", Arguments{"xterm"}},
        {"\"/opt/My App/run\" --new %f", Arguments{"/opt/My App/run", "--new"}},
        {"app %i --name=%c", Arguments{"app", "--icon", "org.xfce.mousepad", "--name=Mousepad"}},
        {"app %k 100%%", Arguments{"app", "/usr/share/applications/mousepad.desktop", "100%"}},
        {"app \"say \\\"hi\\\" \\$HOME\"", Arguments{"app", "say \"hi\" $HOME"}},
        // In quotes too "%%" is one percent sign; other field codes are not read there.
        {"printf \"[%%s]\" \"100%%\" a%%b", Arguments{"printf", "[%s]", "100%", "a%b"}},
        {"app \"%f %%%\"", Arguments{"app", "%f %%"}},
        // What a shell would run is a plain argument here.
        {"sh -c \"rm -rf ~\"; touch /tmp/owned",
         Arguments{"sh", "-c", "rm -rf ~;", "touch", "/tmp/owned"}},
        {"app $(touch /tmp/owned) `id`", Arguments{"app", "$(touch", "/tmp/owned)", "`id`"}},
        {"app \"open", std::nullopt},
        {"app %z", std::nullopt},
        {"   ", std::nullopt},
        {"%U", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktopEntryCommand(c.exec, context), c.arguments) << c.exec;
}

TEST(DesktopEntryCommandTest, ATerminalEntryRunsInTheUsersTerminalElseTheSystemsElseXterm) {
    const auto with = [](std::vector<std::string> present) {
        return [present](const std::string& program) {
            return std::find(present.begin(), present.end(), program) != present.end();
        };
    };
    const struct {
        const char* what;
        std::optional<std::string> variable;
        std::vector<std::string> installed;
        std::optional<Arguments> command;
    } cases[] = {
        {"$TERMINAL", "kitty", {"kitty", "x-terminal-emulator"}, Arguments{"kitty", "-e"}},
        {"$TERMINAL not installed", "kitty", {"x-terminal-emulator"},
         Arguments{"x-terminal-emulator", "-e"}},
        {"the system's", std::nullopt, {"x-terminal-emulator", "xterm"},
         Arguments{"x-terminal-emulator", "-e"}},
        {"xterm", "", {"xterm"}, Arguments{"xterm", "-e"}},
        {"none", std::nullopt, {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktopTerminalCommand(c.variable, with(c.installed)), c.command) << c.what;
}

// A NUL byte would end its argument there, so only a part of what the entry wrote would run
// ("backup --dry-run" as "backup"): such a command is not read at all.
TEST(DesktopEntryCommandTest, ACommandWithANulByteIsNotRead) {
    const std::string text = "[Desktop Entry]\nType=Application\nName=Backup\nExec=backup --dry"
                             + std::string("\0", 1) + "-run\n";
    const auto entry = parseDesktopEntry("backup", text);
    ASSERT_TRUE(entry);
    EXPECT_EQ(desktopEntryCommand(entry->exec, {}), std::nullopt);
    EXPECT_EQ(desktopEntryCommand(std::string("app\0", 4), {}), std::nullopt);
    EXPECT_EQ(desktopEntryCommand("app --name=%c", {.name = std::string("A\0B", 3)}), std::nullopt);
}

}  // namespace
}  // namespace korvane::platform
