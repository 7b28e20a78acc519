// The user picks another interface language in Settings and presses Relaunch Now: the program
// starts a new copy of itself, which asks it to quit, and it ends in order. The journey follows
// the copy as the program, whose island opens under the pointer and which ends in order too.
// The new copy started while the old one still held the global keys; once the old one has gone
// they are the new copy's: the island's shortcut opens its island without reaching the terminal
// the user types into, and the volume keys step the output's volume.
//
// Chosen German, the new copy speaks German in every window a user reads, as a screen reader
// hears it: the tray menu, the settings window, the island and the assistant panel; and System
// Default brings the desktop's own language back at the next relaunch.

#include <X11/XF86keysym.h>
#include <unistd.h>

#include <QTranslator>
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

// The journey's desktop speaks English, whatever the machine's: the system's language it comes
// back to.
class LanguageJourney : public Journey {
protected:
    std::vector<std::string> programVariables() const override {
        return {"LANG=en_US.UTF-8", "LC_ALL=", "LC_MESSAGES=", "LANGUAGE="};
    }

    // The German of one of the program's texts, as the program's German catalogue has it; a
    // failure when the catalogue has it not.
    std::string german(const char* context, const char* text) {
        if (!catalogue_) {
            catalogue_ = std::make_unique<QTranslator>();
            if (!catalogue_->load(QStringLiteral(KORVANE_CATALOGUE_FOLDER "/korvane_de.qm")))
                fail("The program's German catalogue cannot be read");
        }
        const QString translated = catalogue_->translate(context, text);
        if (translated.isEmpty()) {
            fail(std::string("The German catalogue has no \"") + text + "\" of " + context);
            return text;
        }
        return translated.toStdString();
    }

    // In the General pane of the open settings window: chooses `language` under `field` and
    // relaunches with `relaunch`; true once the new copy runs.
    bool chooseLanguageAndRelaunch(const std::string& field, const std::string& language,
                                   const std::string& relaunch) {
        if (!clickNamed(field) || !clickNamed(language) || !clickNamed(relaunch))
            return false;
        const pid_t before = program().pid();
        return waitFor([&] { return program().pid() != before; },
                       relaunch + " starts a new copy in the program's place") &&
               alive("the relaunch into " + language);
    }

private:
    std::unique_ptr<QTranslator> catalogue_;
};

TEST_F(LanguageJourney, DeutschSpeaksGermanInEveryWindowAndSystemDefaultBringsTheDesktopsBack) {
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "Settings\u2026 in the tray menu opens the settings window"));
    // The first-run window of the next start greets in German.
    expectWelcomeTitled(german("Onboarding", "Welcome to Korvane"));
    ASSERT_TRUE(chooseLanguageAndRelaunch("Interface Language", "Deutsch", "Relaunch Now"));
    note("the program relaunched in German");

    // The tray menu, and the settings window it opens.
    ASSERT_TRUE(pickFromTray(german("TrayIcon", "Settings\u2026")));
    const std::string settingsTitle = german("SettingsWindow", "Korvane Settings");
    ASSERT_TRUE(waitFor([&] { return windowTitled(settingsTitle).has_value(); },
                        "the German tray menu opens \"" + settingsTitle + "\""));
    ASSERT_TRUE(waitForShownNamed(german("GeneralSettingsView", "Interface Language")));
    ASSERT_TRUE(waitForShownNamed(german("GeneralSettingsView", "Launch at Login")));
    note("the tray menu and the settings window read German");

    // The island's band and the assistant panel's header.
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed(german("IslandTab", "Home")));
    ASSERT_TRUE(leaveIslandFolded());
    const std::string panelTitle = german("AssistantPanel", "AI Assistant");
    ASSERT_TRUE(openAssistantPanel(panelTitle));
    ASSERT_TRUE(waitForShownNamed(german("AssistantPanelHeader", "More")));
    ASSERT_TRUE(closeAssistantPanel(panelTitle));
    note("the island and the assistant panel read German");

    // System Default: the desktop's English again, after the next relaunch.
    expectWelcomeTitled("Welcome to Korvane");
    ASSERT_TRUE(chooseLanguageAndRelaunch(german("GeneralSettingsView", "Interface Language"),
                                          german("GeneralSettings", "System Default"),
                                          german("GeneralSettingsView", "Relaunch Now")));
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "the English tray menu opens the settings window"));
    ASSERT_TRUE(waitForShownNamed("Interface Language"));
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed("Home"));
    note("System Default brought the desktop's English back");
    finish();
}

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
