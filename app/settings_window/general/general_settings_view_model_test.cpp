#include "app/settings_window/general/general_settings_view_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/audio/audio_devices_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/system/login_item_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using platform::LoginItemStatus;

class GeneralSettingsViewModelTest : public ::testing::Test {
protected:
    void TearDown() override {
        NotificationAccess::setCurrent(NotificationAccess::Standing::notAsked);
    }

    // The row of `permission`; the test fails without one.
    PermissionRowData row(const char* permission) const {
        for (const PermissionRowData& row : page->permissions())
            if (row.permission == permission)
                return row;
        ADD_FAILURE() << "no row for " << permission;
        return {};
    }

    std::unique_ptr<GeneralSettingsViewModel> makePage() {
        return std::make_unique<GeneralSettingsViewModel>(GeneralSettingsEnvironment{
            .settings = settings,
            .loginItem = loginItem,
            .permissions = AppPermissions(AppPermissionEnvironment{
                .audio = audio,
                .defaults = defaults,
                .shortcutsLive = [this] { return shortcutsLive; },
                .probeSystemAudio = [this] { return outputMonitored; },
                .calendarAuthorization = [this] { return calendar; },
                // The consent given, the folder is looked for again.
                .requestCalendarAccess =
                    [this](std::function<void()> done) {
                        calendar = calendarFolderMade ? CalendarAccess::Authorization::granted
                                                      : CalendarAccess::Authorization::denied;
                        done();
                    },
                .notificationServiceRunning = [this] { return notificationServer; },
            }),
            .mainQueue = queue,
            .startShortcuts = [this] { ++shortcutStarts; },
            .calendarFolder = "~/.local/share/calendars",
            .languageDefaults = &defaults,
            .workspace = &workspace,
        });
    }

    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::LoginItemSim loginItem;
    platform::AudioDevicesSim audio;
    platform::DefaultsDomainSim defaults{"test"};
    ManualScheduler queue;
    platform::WorkspaceSim workspace;
    bool shortcutsLive = false;
    // Whether a test capture of PulseAudio's monitor of the output works.
    bool outputMonitored = true;
    CalendarAccess::Authorization calendar = CalendarAccess::Authorization::denied;
    bool calendarFolderMade = false;
    bool notificationServer = true;
    int shortcutStarts = 0;
    std::unique_ptr<GeneralSettingsViewModel> page = makePage();
};

TEST_F(GeneralSettingsViewModelTest, TheSwitchRegistersAndRemovesTheLoginItem) {
    page->setLaunchAtLogin(true);
    EXPECT_TRUE(settings.launchAtLogin.get());
    EXPECT_EQ(loginItem.current, LoginItemStatus::enabled);
    page->setLaunchAtLogin(false);
    EXPECT_FALSE(page->launchAtLogin());
    EXPECT_EQ(loginItem.current, LoginItemStatus::notRegistered);
    EXPECT_EQ(loginItem.calls, (std::vector<std::string>{"register", "unregister"}));
}

TEST_F(GeneralSettingsViewModelTest, ARefreshSetsTheSwitchToTheLoginItemsRealState) {
    // A registration that failed leaves the switch as the user set it until the next refresh.
    loginItem.refusal = Error{"write-failed", "read-only"};
    page->setLaunchAtLogin(true);
    EXPECT_TRUE(page->launchAtLogin());
    page->refresh();
    EXPECT_FALSE(page->launchAtLogin());

    // Switched on outside (or waiting for approval): the switch follows, and nothing is registered
    // again.
    loginItem.refusal.reset();
    loginItem.calls.clear();
    loginItem.current = LoginItemStatus::requiresApproval;
    page->refresh();
    EXPECT_TRUE(page->launchAtLogin());
    EXPECT_TRUE(loginItem.calls.empty());
}

// Each row says its state in words true here, and what the permission needs on this desktop: the
// shortcuts, the typing and the screen come with an X11 session, the microphone is one connected,
// banners need a notification server on the session bus, the system audio PulseAudio's monitor of
// the output and the calendars their folder. Where something is missing the button looks again;
// the rows had said "Granted" of grants this desktop has none of.
TEST_F(GeneralSettingsViewModelTest, RowsSayWhatWorksHereAndWhatTheButtonCanDo) {
    EXPECT_EQ(row("microphone").statusLabel, "Not Allowed") << "nothing read before a refresh";
    EXPECT_EQ(row("notifications").statusLabel, "Not Checked") << "nothing read before a refresh";
    EXPECT_EQ(page->permissions().size(), 6) << "the clipboard is never asked about here";
    constexpr const char* kBySession =
        "The X11 session gives it to every program: nothing to grant.";
    constexpr const char* kNoSession =
        "This session doesn't give it to programs: Korvane needs an X11 session, so log in to one.";
    using Authorization = CalendarAccess::Authorization;
    struct Case {
        const char* permission;
        const char* label;
        int look;
        // What it needs here; a refusal's reason: the row said "Denied" and nothing more.
        const char* note = "";
        // The button's spoken name; empty where none is offered.
        const char* button = "";
    };
    const struct {
        const char* desktop;
        platform::MicrophoneAuthorization microphone;
        bool shortcutsLive;
        Authorization calendar;
        bool notificationServer;
        // The stored outcome of the last test capture of the output; none: never made.
        std::optional<bool> outputMonitored;
        std::vector<Case> rows;
    } desktops[] = {
        {.desktop = "an X11 session with everything Korvane uses",
         .microphone = platform::MicrophoneAuthorization::authorized,
         .shortcutsLive = true,
         .calendar = Authorization::granted,
         .notificationServer = true,
         .outputMonitored = true,
         .rows =
             {
                 {"microphone", "Connected", GeneralSettingsViewModel::Granted},
                 {"accessibility", "Available", GeneralSettingsViewModel::Granted, kBySession},
                 {"calendar", "Available", GeneralSettingsViewModel::Granted,
                  "Korvane reads the calendars in ~/.local/share/calendars."},
                 {"screenRecording", "Available", GeneralSettingsViewModel::Granted, kBySession},
                 {"notifications", "Available", GeneralSettingsViewModel::Granted,
                  "A notification server on the session bus shows the banners: nothing to "
                  "grant."},
                 {"systemAudio", "Available", GeneralSettingsViewModel::Granted,
                  "PulseAudio's monitor of the output carries what the computer plays: nothing "
                  "to grant."},
             }},
        {.desktop = "a first look: no calendars connected, the output never tried",
         .microphone = platform::MicrophoneAuthorization::authorized,
         .shortcutsLive = true,
         .calendar = Authorization::notDetermined,
         .notificationServer = true,
         .outputMonitored = std::nullopt,
         .rows =
             {
                 {"calendar", "Not Allowed", GeneralSettingsViewModel::NotGranted, "",
                  "Allow Calendar"},
                 {"systemAudio", "Not Checked", GeneralSettingsViewModel::NotGranted, "",
                  "Check System Audio"},
             }},
        {.desktop = "nothing Korvane uses",
         .microphone = platform::MicrophoneAuthorization::denied,
         .shortcutsLive = false,
         .calendar = Authorization::denied,
         .notificationServer = false,
         .outputMonitored = false,
         .rows =
             {
                 {"microphone", "Not Connected", GeneralSettingsViewModel::Denied,
                  "No microphone found."},
                 {"accessibility", "Not Available", GeneralSettingsViewModel::NotGranted,
                  kNoSession, "Try Accessibility Again"},
                 {"calendar", "Not Available", GeneralSettingsViewModel::Denied,
                  "No calendar folder was found in ~/.local/share/calendars.",
                  "Try Calendar Again"},
                 {"notifications", "Not Available", GeneralSettingsViewModel::Denied,
                  "No notification server runs on the session bus.", "Try Notifications Again"},
                 {"systemAudio", "Not Available", GeneralSettingsViewModel::Denied,
                  "PulseAudio offers no monitor of the output to listen to.",
                  "Try System Audio Again"},
             }},
    };
    for (const auto& desktop : desktops) {
        audio.authorization = desktop.microphone;
        shortcutsLive = desktop.shortcutsLive;
        calendar = desktop.calendar;
        notificationServer = desktop.notificationServer;
        if (desktop.outputMonitored)
            defaults.set("assistantSystemAudioGranted", *desktop.outputMonitored);
        else
            defaults.remove("assistantSystemAudioGranted");
        page->refresh();
        for (const Case& c : desktop.rows) {
            SCOPED_TRACE(std::string(desktop.desktop) + ": " + c.permission);
            const PermissionRowData shown = row(c.permission);
            EXPECT_EQ(shown.statusLabel.toStdString(), c.label);
            EXPECT_EQ(shown.statusLook, c.look);
            EXPECT_EQ(shown.note.toStdString(), c.note);
            EXPECT_EQ(shown.offersGrant, *c.button != '\0');
            EXPECT_EQ(shown.grantName.toStdString(), c.button);
            EXPECT_FALSE(shown.title.isEmpty());
            EXPECT_FALSE(shown.detail.isEmpty());
        }
    }
    EXPECT_EQ(NotificationAccess::current(), NotificationAccess::Standing::off)
        << "the standing read is kept for the other readers";
}

TEST_F(GeneralSettingsViewModelTest, GrantAsksThenReadsAgainAtOnceAndOnceMoreLater) {
    page->grant("systemAudio");
    EXPECT_EQ(row("systemAudio").statusLabel, "Available") << "a test capture of the output";

    page->grant("accessibility");
    EXPECT_EQ(shortcutStarts, 1) << "the shortcuts start as soon as access is given";
    EXPECT_EQ(row("accessibility").statusLabel, "Not Available");
    shortcutsLive = true;
    queue.advanceBy(std::chrono::milliseconds(600));
    EXPECT_EQ(row("accessibility").statusLabel, "Available") << "the second look 0.6 s later";

    page->grant("nonsense");
    page->grant("microphone");
    EXPECT_EQ(shortcutStarts, 1);
}

// "Try Again" on a row whose need was missing finds it once it is there: a notification server
// started, an output to monitor, the calendars' folder made.
TEST_F(GeneralSettingsViewModelTest, TryAgainFindsWhatCameMeanwhile) {
    notificationServer = false;
    outputMonitored = false;
    page->grant("systemAudio");
    page->grant("calendar");
    for (const char* permission : {"notifications", "systemAudio", "calendar"}) {
        SCOPED_TRACE(permission);
        EXPECT_EQ(row(permission).statusLabel, "Not Available");
        EXPECT_TRUE(row(permission).offersGrant);
        EXPECT_EQ(row(permission).grantTitle, "Try Again");
    }

    notificationServer = true;
    outputMonitored = true;
    calendarFolderMade = true;
    for (const char* permission : {"notifications", "systemAudio", "calendar"}) {
        SCOPED_TRACE(permission);
        page->grant(permission);
        EXPECT_EQ(row(permission).statusLabel, "Available");
        EXPECT_FALSE(row(permission).offersGrant);
    }
}

TEST_F(GeneralSettingsViewModelTest, ANewInterfaceLanguageIsStoredAndAsksToRelaunch) {
    const QStringList languages = page->languages();
    ASSERT_EQ(languages.size(), 12);
    EXPECT_EQ(page->languageIndex(), 0) << "nothing stored: the system default";
    const int german = static_cast<int>(languages.indexOf(QStringLiteral("Deutsch")));
    ASSERT_GT(german, 0);

    // The stored language again changes nothing and asks nothing.
    page->setLanguageIndex(0);
    EXPECT_FALSE(page->confirmingRelaunch());

    page->setLanguageIndex(german);
    EXPECT_EQ(page->languageIndex(), german);
    EXPECT_TRUE(page->confirmingRelaunch());
    EXPECT_EQ(page->relaunchMessage(), "Korvane will reopen in Deutsch.");
    page->relaunchNow();
    EXPECT_FALSE(page->confirmingRelaunch());
    ASSERT_EQ(workspace.launches().size(), 1U);
    EXPECT_EQ(workspace.launches().front(), (std::vector<std::string>{"-AppleLanguages", "(de)"}));

    // "Later" keeps the choice for the next start; System Default is named as such.
    page->setLanguageIndex(0);
    EXPECT_EQ(page->relaunchMessage(), "Korvane will reopen in System Default.");
    page->relaunchLater();
    EXPECT_FALSE(page->confirmingRelaunch());
    EXPECT_EQ(page->languageIndex(), 0);
    EXPECT_EQ(workspace.launches().size(), 1U);
}

// Korvane has no updater: the pane shows its version and offers no update switches, while what
// an earlier version stored under their keys stays as it was.
TEST_F(GeneralSettingsViewModelTest, TheVersionIsShownAndStoredUpdateChoicesStayAsTheyWere) {
    defaults.set("automaticallyCheckForUpdates", true);
    defaults.set("automaticallyDownloadUpdates", true);
    auto again = makePage();
    EXPECT_FALSE(again->version().isEmpty());
    again->setLaunchAtLogin(true);
    again->refresh();
    EXPECT_EQ(defaults.boolFor("automaticallyCheckForUpdates"), true);
    EXPECT_EQ(defaults.boolFor("automaticallyDownloadUpdates"), true);
}

}  // namespace
}  // namespace korvane
