// What a new user reaches from the tray menu, each entry found by its name as a screen reader
// finds it: the AI Assistant panel, and About with its Privacy Details opened after it, which come
// in front of the panel; the settings window's search, which finds "recording" on four panes with
// a hint each and says when it finds nothing; its Calendar pane, which says where it looks for
// calendars and that it found none there; the History pane's export of a saved session, headed
// by the session's title, which the pane says it saved; and the AI Assistant pane's way to Engine
// Models, which says that pane is not there yet.

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"
#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/files/atomic_file.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The position of the window titled `title` among the program's windows, bottom first; -1 when
// none is shown.
int stackedAt(const std::vector<ShownWindow>& windows, const std::string& title) {
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [&](const ShownWindow& w) { return w.title == title; });
    return found == windows.end() ? -1 : static_cast<int>(found - windows.begin());
}

std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A user whose archive holds one meeting, titled.
class SettingsJourney : public Journey {
protected:
    void SetUp() override {
        AssistantSessionRecord saved;
        saved.id = Uuid::random();
        saved.mode = AssistantMode::meetingNotes;
        saved.scenario = AssistantScenario::general;
        saved.startedAt =
            std::chrono::time_point_cast<WallTime::duration>(std::chrono::system_clock::now() - 3h);
        saved.endedAt = saved.startedAt + 30min;
        saved.title = "Quarterly planning sync";
        saved.lines.push_back({AssistantSessionLine::Kind::them, "Revenue is up four percent.",
                               saved.startedAt + 1min, std::nullopt});
        const fs::path archive = home() / ".local/share/Korvane/assistant-sessions.json";
        fs::create_directories(archive.parent_path());
        ASSERT_TRUE(writeFileAtomically(archive, encodeAssistantSessionArchive({saved})).ok());
        Journey::SetUp();
    }
};

TEST_F(SettingsJourney, WindowsOpenedAfterTheAssistantPanelComeInFrontOfIt) {
    ASSERT_TRUE(pickFromTray("Show AI Assistant"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("AI Assistant").has_value(); }, 20s,
                        "Show AI Assistant in the tray menu opens the panel"));
    const auto inFrontOfThePanel = [&](const std::string& title) {
        return waitFor(
            [&] {
                const auto shown = programWindows();
                return stackedAt(shown, title) > stackedAt(shown, "AI Assistant");
            },
            20s, "\"" + title + "\" opens in front of the assistant panel");
    };
    ASSERT_TRUE(pickFromTray("About Korvane"));
    ASSERT_TRUE(inFrontOfThePanel("About Korvane"));
    ASSERT_TRUE(clickNamed("Privacy Details\u2026"));
    ASSERT_TRUE(inFrontOfThePanel("Privacy Details"));
    ASSERT_TRUE(clickNamed("Done"));
    EXPECT_TRUE(waitFor([&] { return !windowTitled("Privacy Details").has_value(); }, 20s,
                        "Done, clicked where it shows, closes the Privacy Details sheet"));
    finish();
}

TEST_F(SettingsJourney, CalendarHistoryAndEngineModelsSayWhatIsThere) {
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); }, 20s,
                        "Settings… in the tray menu opens the settings window"));

    // The search finds a setting by a word, with a hint naming it, in the order of the panes.
    ASSERT_TRUE(clickNamed("Search"));
    input().type("recording");
    for (const char* found : {"General, Screen Recording", "Island, Screen Recording",
                              "Dictation, Start Recording", "Shortcut, Start Recording"})
        EXPECT_TRUE(waitForShownNamed(found)) << found;
    EXPECT_TRUE(waitForShownNamed("Calendar", false)) << "a pane without the word is still listed";
    input().type("xyzzy");
    EXPECT_TRUE(waitForText("No Results"));
    ASSERT_TRUE(clickNamed("Clear"));
    ASSERT_TRUE(waitForShownNamed("Calendar"));

    // No sync tool keeps calendars on this desktop: the pane says where it looked.
    ASSERT_TRUE(clickNamed("Calendar"));
    ASSERT_TRUE(clickNamed("Connect my calendar\u2026"));
    ASSERT_TRUE(clickNamed("Continue"));
    EXPECT_TRUE(waitForText("No calendar folder was found in"));
    EXPECT_TRUE(waitForShownNamed("Look Again")) << "the way to try again stays";
    const fs::path consent = home() / ".local/share/Korvane/calendar-access";
    struct stat status {};
    ASSERT_EQ(::stat(consent.c_str(), &status), 0) << "the consent was not recorded";
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the consent file is readable by others";

    // The export holds the session under its title, and the pane says where it went.
    ASSERT_TRUE(clickNamed("History"));
    ASSERT_TRUE(clickNamed("Export\u2026"));
    // The file chooser offers the file's name in the home folder; Return in its field saves.
    ASSERT_TRUE(waitFor([&] { return windowTitled("Export").has_value(); }, 20s,
                        "Export… opens the file chooser"));
    ASSERT_TRUE(clickNamed("Name or path"));
    input().tap("Return");
    const fs::path exported = home() / "Korvane Assistant Sessions.txt";
    EXPECT_TRUE(waitForText("Exported 1 session to " + exported.string()));
    ASSERT_TRUE(waitFor([&] { return fs::exists(exported); }, 20s, "the export is written"));
    EXPECT_NE(fileText(exported).find("] Quarterly planning sync"), std::string::npos)
        << fileText(exported);

    // Engine Models is not built yet: the window says so where the user asked for it.
    ASSERT_TRUE(clickNamed("AI Assistant"));
    ASSERT_TRUE(clickNamed("Open Engine Models"));
    EXPECT_TRUE(waitForText("The Engine Models settings are not in this version of Korvane yet."));
    finish();
}

TEST_F(SettingsJourney, AShortcutRecordedInItsWellFiresOverAnotherProgramAtOnce) {
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); }, 20s,
                        "Settings… in the tray menu opens the settings window"));
    ASSERT_TRUE(clickNamed("Shortcut"));
    ASSERT_TRUE(clickNamed("AI Assistant Shortcut"));
    ASSERT_TRUE(clickNamed("Record Shortcut"));
    ASSERT_TRUE(waitForShownNamed("Press keys\u2026"));
    input().chord({"Control_L", "Alt_L", "k"});
    EXPECT_TRUE(waitForShownNamed("Available")) << "Ctrl+Alt+K is free";
    // Escape closes the editor and keeps what was recorded.
    input().tap("Escape");
    ASSERT_TRUE(waitForShownNamed("Available", false));

    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    input().chord({"Control_L", "Alt_L", "k"});
    EXPECT_TRUE(waitFor([&] { return windowTitled("AI Assistant").has_value(); }, 20s,
                        "the newly recorded Ctrl+Alt+K shows the AI Assistant panel over mousepad"));
    finish();
}

// The program the autostart entry starts: the first word of its Exec line, unquoted.
std::string autostartProgram(const std::string& entry) {
    const auto exec = entry.find("\nExec=\"");
    if (exec == std::string::npos)
        return {};
    const auto start = exec + 7;
    return entry.substr(start, entry.find('"', start) - start);
}

TEST_F(SettingsJourney, LaunchAtLoginWritesTheAutostartEntryAndStaysOnAfterARestart) {
    const fs::path entry = home() / ".config/autostart/korvane.desktop";
    const auto openGeneral = [&] {
        return pickFromTray("Settings\u2026") &&
               waitFor([&] { return windowTitled("Korvane Settings").has_value(); }, 20s,
                       "Settings\u2026 in the tray menu opens the settings window") &&
               clickNamed("General") && waitForText("Launch at Login");
    };
    ASSERT_TRUE(openGeneral());
    // The permissions as this desktop has them: its sound server offers a microphone.
    EXPECT_TRUE(waitForText("Microphone: Granted"));
    EXPECT_TRUE(waitForText("Screen Recording: Granted"));
    EXPECT_FALSE(fs::exists(entry));

    ASSERT_TRUE(clickNamed("Launch at Login"));
    ASSERT_TRUE(waitFor([&] { return fs::exists(entry); }, 20s,
                        "Launch at Login writes the session's autostart entry"));
    const std::string program = autostartProgram(fileText(entry));
    EXPECT_EQ(fs::path(program).filename(), "korvane") << fileText(entry);
    EXPECT_NE(fs::path(program).parent_path().filename(), "libexec")
        << "the entry starts the program without its launcher: " << fileText(entry);
    EXPECT_TRUE(fs::is_regular_file(program)) << "the entry starts a program that is not there";

    ASSERT_TRUE(restartProgram(1s));
    EXPECT_TRUE(fs::exists(entry)) << "a restart removed the autostart entry";
    // The switch reads on after the restart: one click turns it off and removes the entry.
    ASSERT_TRUE(openGeneral());
    ASSERT_TRUE(clickNamed("Launch at Login"));
    EXPECT_TRUE(waitFor([&] { return !fs::exists(entry); }, 20s,
                        "switching Launch at Login off removes the autostart entry"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
