// What a new user reaches from the tray menu, each entry found by its name as a screen reader
// finds it: the AI Assistant panel, and About with its Privacy Details opened after it, which come
// in front of the panel; the settings window opened before the tour ends, which comes in front of
// the first-run window and takes its clicks; the file chooser, which comes in front of the
// first-run window and of the settings window it was asked from; the settings window's search,
// which finds "recording" on four panes with a hint each and says when it finds nothing; its
// Calendar pane, which says where it looks for calendars, that it found no folder there and,
// once the folder is made, no calendar in it; the History pane's export of a saved session,
// headed by its scenario as it has no template, which the pane says it saved; the AI Assistant
// pane's time its sessions are kept with its way to History, and its way to Engine Models, which
// shows that pane; the Dictation pane's microphone test, whose meter follows a loud tone played
// into the desktop's microphone; an Ollama engine added from its provider, tested against a
// stand-in server on loopback that wants its key, and saved with the key in the desktop's secret
// service, which a test after a restart needs; a shortcut recorded with a key beyond the letters,
// named as the desktop names it, and one recorded on a Greek keyboard, named as its Latin group
// shows the key; and the weekly report, which shows on the desktop's
// notification server and whose click opens the statistics; the panes and About's links reached
// from the keyboard alone, and the panes, the Island pane's rows of pages and a shortcut's
// explanation walked from the keyboard as a screen reader hears them; and a 40 MB paste into a new
// template, which the field cuts to what it holds while the program keeps answering.

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/keyboard_walk.h"
#include "app/journeys/testing/user_input.h"
#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/files/atomic_file.h"
#include "core/testing/loopback_http_server.h"
#include "platform/testing/x11/keyboard_layout.h"
#include "platform/testing/pulse_audio_server.h"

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

    // Opens the settings window from the tray, its Shortcut pane, and the AI Assistant's shortcut
    // editor there.
    bool openTheAssistantShortcutEditor() {
        if (!pickFromTray("Settings\u2026") ||
            !waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                     "Settings… in the tray menu opens the settings window") ||
            !clickNamed("Shortcut"))
            return false;
        // The assistant's row stands below the pane's fold: the wheel over the pane brings it in,
        // one step at a time, each step seen in the reminder's row above it moving up.
        const auto settings = windowTitled("Korvane Settings");
        if (!settings)
            return false;
        const auto reminderRow = [] {
            return accessibleFrame("Korvane", "Add a Reminder Shortcut");
        };
        for (int step = 0; step < 20 && !accessibleFrame("Korvane", "AI Assistant Shortcut");
             ++step) {
            const auto before = reminderRow();
            if (!before) {
                fail("the reminder's row went by before the assistant's showed");
                return false;
            }
            input().clickAt(settings->frame.x + settings->frame.width * 3 / 4,
                            settings->frame.y + settings->frame.height / 2, 5);
            if (!waitFor(
                    [&] {
                        const auto now = reminderRow();
                        return !now || now->y != before->y;
                    },
                    "the wheel scrolls the Shortcut pane"))
                return false;
        }
        return clickNamed("AI Assistant Shortcut");
    }

    // Records `keys` in the open shortcut editor, as a click on Record Shortcut and the keys do.
    bool recordInTheEditor(std::initializer_list<const char*> keys) {
        if (!clickNamed("Record Shortcut") || !waitForShownNamed("Press keys\u2026"))
            return false;
        input().chord(keys);
        return true;
    }

    // Starts mousepad and presses `keys` in it, which are to show the AI Assistant panel over it.
    bool showTheAssistantOverMousepad(std::initializer_list<const char*> keys,
                                      const std::string& what) {
        const auto target = startApplication({"mousepad"}, "Mousepad");
        if (!target)
            return false;
        input().chord(keys);
        return waitFor([&] { return windowTitled("AI Assistant").has_value(); }, what);
    }
};

TEST_F(SettingsJourney, WindowsOpenedAfterTheAssistantPanelComeInFrontOfIt) {
    ASSERT_TRUE(pickFromTray("Show AI Assistant"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("AI Assistant").has_value(); },
                        "Show AI Assistant in the tray menu opens the panel"));
    const auto inFrontOfThePanel = [&](const std::string& title) {
        return waitFor(
            [&] {
                const auto shown = programWindows();
                return stackedAt(shown, title) > stackedAt(shown, "AI Assistant");
            },
            "\"" + title + "\" opens in front of the assistant panel");
    };
    ASSERT_TRUE(pickFromTray("About Korvane"));
    ASSERT_TRUE(inFrontOfThePanel("About Korvane"));
    ASSERT_TRUE(clickNamed("Privacy Details\u2026"));
    ASSERT_TRUE(inFrontOfThePanel("Privacy Details"));
    ASSERT_TRUE(clickNamed("Done"));
    EXPECT_TRUE(waitFor([&] { return !windowTitled("Privacy Details").has_value(); },
                        "Done, clicked where it shows, closes the Privacy Details sheet"));
    finish();
}

// A new user whose first-run window is still open: an ordinary window among the others.
class SettingsBesideTheWelcomeJourney : public SettingsJourney {
protected:
    bool closesWelcomeAtStart() const override { return false; }
};

// Settings opened from the tray before the tour ends comes in front of the first-run window, and
// its clicks reach it: the first-run window was kept above every window, so that Settings lay
// under it and the clicks meant for Settings landed in the tour. The file chooser comes in front
// of both, and stays in front of the settings window it was asked from when the user clicks that
// window. It opened behind the first-run window, where nobody could see it.
TEST_F(SettingsBesideTheWelcomeJourney, SettingsAndTheFileChooserComeInFrontOfTheFirstRunWindow) {
    constexpr const char* kWelcome = "Welcome to Korvane";
    constexpr const char* kSettings = "Korvane Settings";
    ASSERT_TRUE(waitFor([&] { return windowTitled(kWelcome).has_value(); },
                        "the first-run window opens at the first start"));
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled(kSettings).has_value(); },
                        "Settings… in the tray menu opens the settings window"));
    const auto inFront = [&](const std::string& window, const std::string& of) {
        return waitFor(
            [&] {
                const auto shown = programWindows();
                return stackedAt(shown, window) > stackedAt(shown, of) && stackedAt(shown, of) >= 0;
            },
            "\"" + window + "\" is in front of \"" + of + "\"");
    };
    ASSERT_TRUE(inFront(kSettings, kWelcome));
    note("the settings window opened in front of the first-run window");

    // The clicks on the settings window reach it.
    ASSERT_TRUE(clickNamed("History"));
    ASSERT_TRUE(waitForShownNamed("Export\u2026")) << "the click on History reached Settings";
    ASSERT_TRUE(clickNamed("Export\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Export").has_value(); },
                        "Export… opens the file chooser"));
    EXPECT_TRUE(inFront("Export", kWelcome));
    EXPECT_TRUE(inFront("Export", kSettings));
    // A click on the settings window's free part, the pane's title bar, leaves the chooser over it.
    const ShownWindow asked = *windowTitled(kSettings);
    input().clickAt(asked.frame.x + asked.frame.width / 2, asked.frame.y + 12);
    EXPECT_TRUE(inFront("Export", kSettings));
    EXPECT_TRUE(inFront("Export", kWelcome));
    finish();
}

// An edit sheet opens over the settings window it was asked from and stays in front of it when
// the user clicks that window: Add Model opened wherever the window manager found room, in a
// corner of the screen, and went behind the settings window at its first click.
TEST_F(SettingsJourney, AnEditSheetOpensOverTheSettingsWindowAndStaysInFrontOfIt) {
    constexpr const char* kSettings = "Korvane Settings";
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled(kSettings).has_value(); },
                        "Settings… in the tray menu opens the settings window"));
    ASSERT_TRUE(clickNamed("Engine Models"));
    ASSERT_TRUE(clickNamed("Add Model"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Add Model").has_value(); },
                        "Add Model opens the editor"));
    const ShownWindow settings = *windowTitled(kSettings);
    EXPECT_TRUE(waitFor(
        [&] {
            const auto sheet = windowTitled("Add Model");
            return sheet && settings.frame.contains(sheet->frame.centreX(), sheet->frame.centreY());
        },
        "the editor lies over the settings window"));
    const auto inFront = [&] {
        return waitFor(
            [&] {
                const auto shown = programWindows();
                return stackedAt(shown, "Add Model") > stackedAt(shown, kSettings);
            },
            "the editor is in front of the settings window");
    };
    EXPECT_TRUE(inFront());
    // A click on the settings window's title bar, beside the editor.
    input().clickAt(settings.frame.x + 40, settings.frame.y - 8);
    EXPECT_TRUE(inFront());
    finish();
}

TEST_F(SettingsJourney, CalendarHistoryAndEngineModelsSayWhatIsThere) {
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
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
    ASSERT_TRUE(clickNamed("Connect My Calendar\u2026"));
    ASSERT_TRUE(clickNamed("Continue"));
    EXPECT_TRUE(waitForText("No calendar folder was found in"));
    EXPECT_TRUE(waitForShownNamed("Look Again")) << "the way to try again stays";
    const fs::path consent = home() / ".local/share/Korvane/calendar-access";
    struct stat status {};
    ASSERT_EQ(::stat(consent.c_str(), &status), 0) << "the consent was not recorded";
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the consent file is readable by others";
    // The folder made, as a sync tool makes it, but with no calendar in it yet: Look Again finds
    // it, and the pane says how calendars come to be there, writing the folder from "~".
    const fs::path calendars = home() / ".local/share/calendars";
    fs::create_directories(calendars);
    ASSERT_TRUE(clickNamed("Look Again"));
    EXPECT_TRUE(waitForText("No calendars found in ~/.local/share/calendars."));
    EXPECT_FALSE(accessibleShows("Korvane", "calendar program")) << "calendars are folders here";

    // The export heads the session by its scenario, as it has no template, and the pane says
    // where it went.
    ASSERT_TRUE(clickNamed("History"));
    ASSERT_TRUE(clickNamed("Export\u2026"));
    // The file chooser offers the file's name in the home folder; Return in its field saves.
    ASSERT_TRUE(waitFor([&] { return windowTitled("Export").has_value(); },
                        "Export… opens the file chooser"));
    ASSERT_TRUE(clickNamed("Name or Path"));
    input().tap("Return");
    const fs::path exported = home() / "Korvane Assistant Sessions.txt";
    EXPECT_TRUE(waitForText("Exported 1 session to " + exported.string()));
    ASSERT_TRUE(waitFor([&] { return fs::exists(exported); }, "the export is written"));
    EXPECT_NE(fileText(exported).find("] General Help\n"), std::string::npos) << fileText(exported);

    // The AI Assistant pane keeps the sessions' time beside the way to them in History, near
    // its end: the wheel over the pane brings them into view.
    ASSERT_TRUE(clickNamed("AI Assistant"));
    const auto pane = windowTitled("Korvane Settings");
    ASSERT_TRUE(pane);
    for (int notch = 0; notch < 40; ++notch)
        input().clickAt(pane->frame.x + pane->frame.width * 3 / 4,
                        pane->frame.y + pane->frame.height / 2, 5);
    EXPECT_TRUE(stillFrameOf([] { return accessibleFrame("Korvane", "Keep Sessions For"); },
                             "the pane's Keep Sessions For"));
    ASSERT_TRUE(stillFrameOf([] { return accessibleFrame("Korvane", "Open History"); },
                             "the pane's Open History"));
    ASSERT_TRUE(clickNamed("Open History"));
    EXPECT_TRUE(waitForShownNamed("Export\u2026")) << "Open History did not show History";

    // The way to the engines leads to the Engine Models pane.
    ASSERT_TRUE(clickNamed("AI Assistant"));
    ASSERT_TRUE(clickNamed("Open Engine Models"));
    EXPECT_TRUE(waitForText("On-Device Models"));
    EXPECT_TRUE(waitForText("No remote models added yet."));
    finish();
}

// 40 MB copied in another program and pasted into a new template's "Who You Are": the field
// takes the most it holds and says so at once, Cancel still closes the sheet, and the program
// ends in order on SIGTERM sent as the next such paste is taken. The paste had held the program for
// minutes in Qt's text layout, deaf to the island, the tray, its shortcuts and SIGTERM alike.
TEST_F(SettingsJourney, AFortyMegabytePasteIntoATemplateIsCutAndTheProgramStillAnswers) {
    const std::string line = "The quick brown fox jumps over the lazy dog 0123\n";
    std::string text;
    while (text.size() + line.size() <= 40'000'000)
        text += line;
    const auto copy = copyInAnotherProgram("UTF8_STRING", text);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "Settings… in the tray menu opens the settings window"));
    ASSERT_TRUE(clickNamed("AI Assistant"));
    ASSERT_TRUE(clickNamed("Add Template\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("New Template").has_value(); },
                        "Add Template… opens the template editor"));
    ASSERT_TRUE(clickNamed("Who You Are"));
    input().chord({"Control_L", "v"});
    EXPECT_TRUE(waitFor(
        [] {
            for (const ShownObject& tip : accessibleToolTips("Korvane"))
                if (tip.name.starts_with("This field holds at most 32"))
                    return true;
            return false;
        },
        "the field says at once that it holds no more"));
    ASSERT_TRUE(alive("the paste"));
    ASSERT_TRUE(clickNamed("Cancel"));
    EXPECT_TRUE(waitFor([&] { return !windowTitled("New Template").has_value(); },
                        "Cancel closes the template editor"));
    // SIGTERM sent as the next paste is taken ends the program in order all the same.
    ASSERT_TRUE(clickNamed("Add Template\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("New Template").has_value(); },
                        "Add Template… opens the template editor again"));
    ASSERT_TRUE(clickNamed("Who You Are"));
    input().chord({"Control_L", "v"});
    finish();
}

TEST_F(SettingsJourney, TheMicrophoneTestFollowsWhatTheMicrophoneHears) {
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "Settings… in the tray menu opens the settings window"));
    ASSERT_TRUE(clickNamed("Dictation"));
    ASSERT_TRUE(clickNamed("Test"));
    ASSERT_TRUE(waitForShownNamed("Stop")) << "the test runs";

    // A loud tone into the desktop's microphone fills the meter to its red end.
    std::vector<float> tone(16000 * 8);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.9f * static_cast<float>(std::sin(2 * M_PI * 440.0 * i / 16000.0));
    std::thread playing([&] { desktop().audio().play(tone, 16000); });
    EXPECT_TRUE(waitForColourInside("Input level meter", 0xff3b30))
        << "the meter shows the loud input in red";
    playing.join();
    ASSERT_TRUE(clickNamed("Stop"));
    EXPECT_TRUE(waitForShownNamed("Test")) << "Stop ends the test";
    finish();
}

TEST_F(SettingsJourney, AnOllamaEngineIsTestedAndSavedWithItsKeyInTheSecretService) {
    ASSERT_TRUE(desktop().startSecretService(home() / "keyrings")) << "the keyring did not start";
    // The stand-in Ollama server lists its model only to the one key.
    korvane::testing::LoopbackHttpServer ollama;
    ollama.server().Get(
        "/v1/models", [](const httplib::Request& request, httplib::Response& response) {
            if (request.get_header_value("Authorization") != "Bearer sk-journey") {
                response.status = 401;
                return;
            }
            response.set_content(R"({"data":[{"id":"llama3.1"}]})", "application/json");
        });
    ollama.server().Get("/props", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"n_ctx":8192})", "application/json");
    });
    const std::string port = std::to_string(ollama.port());
    const auto replaceField = [&](const std::string& field, const std::string& text) {
        if (!clickNamed(field))
            return false;
        input().chord({"Control_L", "a"});
        input().type(text);
        return true;
    };
    const auto openEngineModels = [&] {
        return pickFromTray("Settings\u2026") &&
               waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                       "Settings\u2026 in the tray menu opens the settings window") &&
               clickNamed("Engine Models") && waitForText("On-Device Models");
    };

    ASSERT_TRUE(openEngineModels());
    ASSERT_TRUE(clickNamed("Add Model"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Add Model").has_value(); },
                        "Add Model opens the editor"));
    ASSERT_TRUE(clickNamed("Provider"));
    ASSERT_TRUE(clickNamed("Ollama"));
    ASSERT_TRUE(replaceField("URL", "http://127.0.0.1"));
    ASSERT_TRUE(replaceField("Port", port));
    // The masked key field comes next; a screen reader does not name it, so Tab goes there.
    input().tap("Tab");
    input().type("sk-journey");
    ASSERT_TRUE(clickNamed("Test Connection"));
    EXPECT_TRUE(waitForText("Connected \u00B7 1 model \u00B7 8"));
    ASSERT_TRUE(clickNamed("Save"));
    EXPECT_TRUE(
        waitFor([&] { return !windowTitled("Add Model").has_value(); }, "Save closes the editor"));
    const std::string row = "llama3.1, 127.0.0.1:" + port + ", 8k context";
    EXPECT_TRUE(waitForShownNamed(row)) << "the engine is listed";

    // After a restart the editor reads the key back from the secret service: the server, which
    // refuses any other key, answers the test again.
    ASSERT_TRUE(restartProgram(1s));
    ASSERT_TRUE(openEngineModels());
    ASSERT_TRUE(clickNamed(row));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Edit Model").has_value(); },
                        "a click on the engine opens its editor"));
    ASSERT_TRUE(clickNamed("Test Connection"));
    EXPECT_TRUE(waitForText("Connected \u00B7 1 model \u00B7 8"));
    finish();
}

// A user who dictated on the days before this one, whose last weekly report is a month old, and
// whose desktop's clock reads early afternoon.
class WeeklyReportJourney : public Journey {
protected:
    void prepareHome() override {
        using namespace std::chrono;
        const auto now = system_clock::now();
        nlohmann::json days = nlohmann::json::array();
        for (int back = 1; back <= 14; ++back) {
            const std::time_t at = system_clock::to_time_t(now) - 86400 * back;
            char text[32];
            std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&at));
            days.push_back({{"day", text}, {"words", 600}, {"sessions", 4}, {"seconds", 120.0}});
        }
        const fs::path support = home() / ".local/share/Korvane";
        fs::create_directories(support);
        std::ofstream(support / "stats.json") << days.dump();
        settleLastReportAMonthAgo();
    }
    // The last report a month ago, and the set-up done, in the program's settings (while it is
    // not running).
    void settleLastReportAMonthAgo() {
        using namespace std::chrono;
        // Seconds since 1 January 2001.
        const double monthAgo = duration<double>(system_clock::now().time_since_epoch()).count() -
                                978307200.0 - 30 * 86400.0;
        const fs::path file = home() / ".config/Korvane/app.korvane.Korvane.json";
        fs::create_directories(file.parent_path());
        nlohmann::json settings = nlohmann::json::object();
        if (std::ifstream in(file); in)
            settings = nlohmann::json::parse(in, nullptr, false);
        if (!settings.is_object())
            settings = nlohmann::json::object();
        settings["weeklyReportLastWeekStart"] = monthAgo;
        settings["onboardingCompleted"] = true;
        std::ofstream(file) << settings.dump();
    }
    // A zone where it is now past noon, so the report's hour (09:00) has come.
    std::vector<std::string> programVariables() const override {
        const std::time_t now = std::time(nullptr);
        const int hourUTC = std::gmtime(&now)->tm_hour;
        const int ahead = ((13 - hourUTC) % 24 + 24) % 24;
        // POSIX zones count the other way: "UTC-3" is three hours ahead of UTC.
        const int offset = ahead > 12 ? 24 - ahead : -ahead;
        return {"TZ=UTC" + std::string(offset >= 0 ? "+" : "") + std::to_string(offset)};
    }
};

TEST_F(WeeklyReportJourney, TheReportShowsAndItsClickOpensTheStatistics) {
    // The first start found no notification server: the report failed and its week is settled.
    ASSERT_TRUE(desktop().startNotificationServer()) << "dunst did not start";
    // Started again with the server there and a week still to report, its first check posts.
    ASSERT_TRUE(restartProgram(0s, [&] { settleLastReportAMonthAgo(); }));
    EXPECT_TRUE(waitFor([&] { return desktop().notificationsShown() > 0; },
                        "the weekly report shows on the notification server"));
    ASSERT_TRUE(desktop().clickNewestNotification());
    EXPECT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "a click on the report opens the settings window"));
    EXPECT_TRUE(waitForText("Notify Me Each Week")) << "on the statistics page";
    finish();
}

TEST_F(SettingsJourney, AShortcutRecordedInItsWellFiresOverAnotherProgramAtOnce) {
    ASSERT_TRUE(openTheAssistantShortcutEditor());
    // A key beyond the letters reads as the desktop names it, whatever Alt makes of it (Sys Req).
    ASSERT_TRUE(recordInTheEditor({"Control_L", "Alt_L", "Print"}));
    EXPECT_TRUE(waitForShownNamed("Ctrl+Alt+Print")) << "the recorded keys read Ctrl+Alt+Print";
    EXPECT_FALSE(accessibleShows("Korvane", "Key 6")) << "no key cap shows a number";
    note("Ctrl+Alt+Print is recorded under the key's own name");
    ASSERT_TRUE(recordInTheEditor({"Control_L", "Alt_L", "k"}));
    EXPECT_TRUE(waitForShownNamed("Available")) << "Ctrl+Alt+K is free";
    // Escape closes the editor and keeps what was recorded.
    input().tap("Escape");
    ASSERT_TRUE(waitForShownNamed("Available", false));

    EXPECT_TRUE(showTheAssistantOverMousepad(
        {"Control_L", "Alt_L", "k"},
        "the newly recorded Ctrl+Alt+K shows the AI Assistant panel over mousepad"));
    finish();
}

// A user whose keyboard is Greek first and US English second, as the program starts: Ctrl+Alt on
// the Q key, where the Greek group has ";", is recorded as the Latin group shows the key, and
// fires on it.
TEST_F(SettingsJourney, AShortcutRecordedOnAGreekKeyboardReadsAndFiresAsItsLatinKey) {
    ASSERT_TRUE(platform::testing::setKeyboardLayout(desktop().display(), "gr,us"));
    ASSERT_TRUE(restartProgram());
    ASSERT_TRUE(openTheAssistantShortcutEditor());
    ASSERT_TRUE(recordInTheEditor({"Control_L", "Alt_L", "q"}));
    EXPECT_TRUE(waitForShownNamed("Ctrl+Alt+Q")) << "the recorded keys read Ctrl+Alt+Q";
    EXPECT_FALSE(accessibleShows("Korvane", "Ctrl+Alt+;")) << "not the Greek group's symbol";
    input().tap("Escape");
    ASSERT_TRUE(waitForShownNamed("Available", false));

    EXPECT_TRUE(showTheAssistantOverMousepad(
        {"Control_L", "Alt_L", "q"}, "Ctrl+Alt+Q shows the AI Assistant panel over mousepad"));
    finish();
}

// A user without a mouse: the settings shortcut opens the window, Tab reaches the list of panes
// and the arrows choose one, and Down from a search goes on to what it found, at the pane shown; in
// About, Tab walks the copy button, which Return presses, the three pillars and the links, and
// Space on the last, Acknowledgements, opens it.
TEST_F(SettingsJourney, PanesAndLinksAreReachedFromTheKeyboardAlone) {
    input().chord({"Control_L", "Alt_L", "d"});
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "Ctrl+Alt+D opens the settings window"));
    ASSERT_TRUE(waitForShownNamed("Launch at Login")) << "it opens on General";
    // The window opens with the keyboard in its search field.
    input().tap("Tab");  // the list of panes, on General
    input().tap("Down");
    input().tap("Down");
    input().tap("Down");
    EXPECT_TRUE(waitForText("Translate Selected Text Into")) << "Down three times: Selected Text";
    input().tap("Up");
    EXPECT_TRUE(waitForText("Translate Selected Text Into", false)) << "Up: Dictation";

    input().chord({"Shift_L", "Tab"});  // back to the search field
    input().type("recording");
    ASSERT_TRUE(waitForShownNamed("Island, Screen Recording")) << "the search finds it";
    input().tap("Down");  // on to what it found, at the pane shown: Dictation, Start Recording
    input().tap("Up");    // the one above it: the island's screen recording
    EXPECT_TRUE(waitForText("Record the Microphone")) << "Up opens the result above";

    ASSERT_TRUE(pickFromTray("About Korvane"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("About Korvane").has_value(); },
                        "About Korvane in the tray menu opens About"));
    KeyboardWalk keys(*this);
    const HeardFocus copy{"push button", "Copy version and system details for support"};
    ASSERT_TRUE(keys.pressUntil({"Tab"}, copy, 12));
    ASSERT_TRUE(keys.press({"Return"}, {"push button", "Copied"}));
    EXPECT_TRUE(waitFor([&] { return clipboardText().value_or("").starts_with("Korvane "); },
                        "Return on the copy button copies the version and system details"));
    for (const char* pillar : {"Voice", "AI", "Island"})
        ASSERT_TRUE(keys.press({"Tab"}, {"push button", pillar})) << "Tab reaches each pillar";
    ASSERT_TRUE(keys.press({"Tab"}, {"link", "Privacy Details\u2026"}));
    ASSERT_TRUE(keys.pressUntil({"Tab"}, {"link", "Acknowledgements"}, 8));
    input().tap("space");
    EXPECT_TRUE(waitFor([&] { return windowTitled("Acknowledgements").has_value(); },
                        "Space on the Acknowledgements link opens the acknowledgements"));
    finish();
}

// The same user as a screen reader hears each key: the list of panes names the pane the arrows
// moved to as the one with the keyboard; Down and Up walk the Island pane's rows of pages, each
// kept in sight, Space opens one and Back comes back to its row; on the Shortcut pane a
// shortcut's explanation opens from its button, reads on the bus and closes with Esc, the
// keyboard back on its button.
TEST_F(SettingsJourney, TheKeyboardWalksPanesPageRowsAndAnExplanationAsAScreenReaderHearsIt) {
    input().chord({"Control_L", "Alt_L", "d"});
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "Ctrl+Alt+D opens the settings window"));
    ASSERT_TRUE(waitForShownNamed("Launch at Login")) << "it opens on General";
    KeyboardWalk keys(*this);
    ASSERT_TRUE(keys.heard({"text", "Search"})) << "it opens with the keyboard in its search";
    ASSERT_TRUE(keys.press({"Tab"}, {"list item", "General"}));
    ASSERT_TRUE(keys.press({"Down"}, {"list item", "Island"}));
    ASSERT_TRUE(waitForShownNamed("Open Island")) << "Down shows the Island pane";

    // A row that opens a page is named by its title and its value.
    const auto page = [](const char* title) {
        return HeardFocus{.role = "list item", .name = title, .nameStarts = true};
    };
    ASSERT_TRUE(keys.pressUntil({"Tab"}, page("Home & Lock Screen"), 30));
    // Down runs on from the Pages to the Tools, the rows scrolled into sight as it goes.
    for (const char* next : {"Reminders", "Music", "Weather", "Wallpaper", "Clipboard", "Apps",
                             "Downloads", "Notifications", "Screenshots"})
        ASSERT_TRUE(keys.press({"Down"}, page(next)));
    ASSERT_TRUE(keys.press({"Up"}, page("Notifications")));
    ASSERT_TRUE(keys.press({"space"}, {"push button", "Back"})) << "Space opens the page";
    ASSERT_TRUE(keys.press({"space"}, page("Notifications"))) << "Back returns to its row";

    ASSERT_TRUE(keys.pressUntil({"Shift_L", "Tab"}, {"list item", "Island"}, 40));
    for (const char* pane : {"Dictation", "Selected Text", "AI Assistant", "Calendar", "History",
                             "Engine Models", "Shortcut"})
        ASSERT_TRUE(keys.press({"Down"}, {"list item", pane}));
    ASSERT_TRUE(keys.pressUntil({"Tab"}, {"push button", "About AI Assistant"}, 60));
    const std::string explanation = "Shows or hides the AI Assistant panel";
    ASSERT_TRUE(keys.press({"Return"}, {.role = "label", .name = explanation, .nameStarts = true}))
        << "the explanation opens with the keyboard on its words";
    ASSERT_TRUE(keys.press({"Escape"}, {"push button", "About AI Assistant"}))
        << "Esc closes it and gives the keyboard back to its button";
    EXPECT_TRUE(waitForText(explanation, false)) << "Esc closes the explanation";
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
               waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                       "Settings\u2026 in the tray menu opens the settings window") &&
               clickNamed("General") && waitForText("Launch at Login");
    };
    ASSERT_TRUE(openGeneral());
    // The permissions as this desktop has them: its sound server offers a microphone, and the
    // X11 session gives the shortcuts, the typing and the screen.
    EXPECT_TRUE(waitForText("Microphone: Connected"));
    EXPECT_TRUE(waitForText("Accessibility: Available"));
    EXPECT_TRUE(waitForText("Screen Recording: Available"));
    EXPECT_FALSE(fs::exists(entry));

    ASSERT_TRUE(clickNamed("Launch at Login"));
    ASSERT_TRUE(waitFor([&] { return fs::exists(entry); },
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
    EXPECT_TRUE(waitFor([&] { return !fs::exists(entry); },
                        "switching Launch at Login off removes the autostart entry"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
