// The user picks another interface language in Settings and presses Relaunch Now: the program
// starts a new copy of itself, which asks it to quit, and it ends in order. The journey follows
// the copy as the program, whose island opens under the pointer and which ends in order too.
// The new copy started while the old one still held the global keys; once the old one has gone
// they are the new copy's: the island's shortcut opens its island without reaching the terminal
// the user types into, and the volume keys step the output's volume.

#include <X11/XF86keysym.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/user_input.h"
#include "platform/testing/pulse_audio_server.h"
#include "platform/testing/x11/x11_test_input.h"

namespace korvane::journeys {
namespace {

using UserJourney = Journey;

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(UserJourney, RelaunchNowAfterALanguageChangeHandsOverToTheNewCopy) {
    // The output's volume as the volume keys will find it, long before the new copy reads it.
    desktop().audio().pactl({"set-sink-mute", "@DEFAULT_SINK@", "0"});
    desktop().audio().pactl({"set-sink-volume", "@DEFAULT_SINK@", "50%"});
    // The terminal the user types into, the keyboard's focus throughout. Typed into before the
    // relaunch: the X server announces a new keyboard mapping as a keyboard first types, and the
    // key tap answers that by asking for its keys again, which would hide from the journey what
    // a user's one keyboard never announces.
    const auto typed = home() / "typed.txt";
    const auto terminal = startTerminalWritingTo(typed);
    ASSERT_TRUE(terminal);

    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "Settings\u2026 in the tray menu opens the settings window"));
    // From the system's language to English: a change, and the texts stay as the journey reads
    // them.
    ASSERT_TRUE(clickNamed("Interface Language"));
    ASSERT_TRUE(clickNamed("English"));
    ASSERT_TRUE(clickNamed("Relaunch Now"));
    const pid_t first = program().pid();
    ASSERT_TRUE(waitFor([&] { return program().pid() != first; },
                        "Relaunch Now starts a new copy in the program's place"));
    EXPECT_FALSE(windowTitled("Korvane Settings").has_value())
        << "the settings window went with the copy before";
    EXPECT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(leaveIslandFolded());

    // The island's shortcut is the new copy's: it opens the island and goes no further. A key
    // typed after it reaches the terminal, and nothing before it.
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(
        waitFor([&] { return islandOpen(); }, "the island's shortcut opens the new copy's island"));
    input().type("k");
    ASSERT_TRUE(waitFor([&] { return contentsOf(typed).find('k') != std::string::npos; },
                        "the key typed after the shortcut reaches xterm"));
    ASSERT_EQ(printable(contentsOf(typed)), "k") << "the island's shortcut reached xterm too";
    note("the island's shortcut opened the new copy's island and reached no other window");

    // The volume keys come from a keyboard of the desktop's one master keyboard, as a physical
    // keyboard's do.
    platform::testing::X11TestInput keyboard(desktop().display(),
                                             platform::testing::X11TestInput::Source::program);
    keyboard.tap(XF86XK_AudioRaiseVolume);
    ASSERT_TRUE(waitFor(
        [&] {
            std::string volume;
            desktop().audio().pactl({"get-sink-volume", "@DEFAULT_SINK@"}, &volume);
            return volume.find(" 56%") != std::string::npos;
        },
        "the volume key raises the output's volume to 56%"));
    note("the volume key stepped the output's volume");
    finish();
}

}  // namespace
}  // namespace korvane::journeys
