#include "app/settings_window/general/general_settings_view_model.h"

#include <gtest/gtest.h>

#include <chrono>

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
                .probeSystemAudio = [] { return true; },
                .calendarAuthorization = [] { return CalendarAccess::Authorization::denied; },
                .requestCalendarAccess = [](std::function<void()> done) { done(); },
                .notificationServiceRunning = [] { return true; },
            }),
            .mainQueue = queue,
            .startShortcuts = [this] { ++shortcutStarts; },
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

TEST_F(GeneralSettingsViewModelTest, RowsShowEachStateAndOfferGrantOnlyWhileNotDetermined) {
    EXPECT_EQ(row("microphone").statusLabel, "Not Granted") << "nothing read before a refresh";
    EXPECT_EQ(page->permissions().size(), 6) << "the clipboard is never asked about here";
    audio.authorization = platform::MicrophoneAuthorization::authorized;
    page->refresh();
    struct Case {
        const char* permission;
        const char* label;
        int look;
        bool grant;
        // Why a refusal: the row said "Denied" and nothing more.
        const char* note = "";
    };
    const Case cases[] = {
        {"microphone", "Granted", GeneralSettingsViewModel::Granted, false},
        {"accessibility", "Not Granted", GeneralSettingsViewModel::NotGranted, true},
        {"calendar", "Denied", GeneralSettingsViewModel::Denied, false, "No calendar folder found."},
        {"screenRecording", "Granted", GeneralSettingsViewModel::Granted, false},
        {"notifications", "Granted", GeneralSettingsViewModel::Granted, false},
        {"systemAudio", "Not Granted", GeneralSettingsViewModel::NotGranted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.permission);
        const PermissionRowData shown = row(c.permission);
        EXPECT_EQ(shown.statusLabel, c.label);
        EXPECT_EQ(shown.statusLook, c.look);
        EXPECT_EQ(shown.offersGrant, c.grant);
        EXPECT_EQ(shown.note, c.note);
        EXPECT_FALSE(shown.title.isEmpty());
        EXPECT_FALSE(shown.detail.isEmpty());
    }
    EXPECT_EQ(NotificationAccess::current(), NotificationAccess::Standing::allowed)
        << "the standing read is kept for the other readers";
}

TEST_F(GeneralSettingsViewModelTest, GrantAsksThenReadsAgainAtOnceAndOnceMoreLater) {
    page->grant("systemAudio");
    EXPECT_EQ(row("systemAudio").statusLabel, "Granted");

    page->grant("accessibility");
    EXPECT_EQ(shortcutStarts, 1) << "the shortcuts start as soon as access is given";
    EXPECT_EQ(row("accessibility").statusLabel, "Not Granted");
    shortcutsLive = true;
    queue.advanceBy(std::chrono::milliseconds(600));
    EXPECT_EQ(row("accessibility").statusLabel, "Granted") << "the second look 0.6 s later";

    page->grant("nonsense");
    page->grant("microphone");
    EXPECT_EQ(shortcutStarts, 1);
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
