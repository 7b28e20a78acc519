#include "tools/system/app_permission.h"

#include <gtest/gtest.h>

#include "platform/sim/audio/audio_devices_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using PermissionCalendarAnswer = CalendarAccess::Authorization;
using platform::MicrophoneAuthorization;

// The desktop's answers, as each test sets them.
struct AppPermissionDesktop {
    platform::AudioDevicesSim audio;
    platform::DefaultsDomainSim defaults{"test"};
    bool shortcutsLive = false;
    bool systemAudioCaptures = true;
    PermissionCalendarAnswer calendar = PermissionCalendarAnswer::notDetermined;
    bool notificationService = true;
    int calendarRequests = 0;

    AppPermissions permissions() {
        return AppPermissions(AppPermissionEnvironment{
            .audio = audio,
            .defaults = defaults,
            .shortcutsLive = [this] { return shortcutsLive; },
            .probeSystemAudio = [this] { return systemAudioCaptures; },
            .calendarAuthorization = [this] { return calendar; },
            .requestCalendarAccess =
                [this](std::function<void()> done) {
                    ++calendarRequests;
                    calendar = PermissionCalendarAnswer::granted;
                    done();
                },
            .notificationServiceRunning = [this] { return notificationService; },
        });
    }
};

class AppPermissionTest : public ::testing::Test {
protected:
    void TearDown() override { NotificationAccess::setCurrent(NotificationAccess::Standing::notAsked); }
};

TEST_F(AppPermissionTest, RawValuesNameExactlyOneCaseAndTheListLeavesOutThePasteboard) {
    for (const AppPermission permission : kAppPermissions)
        EXPECT_EQ(appPermissionNamed(appPermissionRawValue(permission)), permission);
    EXPECT_EQ(appPermissionNamed("systemaudio"), std::nullopt) << "letter case counts";
    EXPECT_EQ(appPermissionNamed(""), std::nullopt);
    EXPECT_EQ(listedAppPermissions(),
              (std::vector<AppPermission>{AppPermission::microphone, AppPermission::accessibility,
                                          AppPermission::systemAudio,
                                          AppPermission::screenRecording, AppPermission::calendar,
                                          AppPermission::notifications}));
    EXPECT_EQ(appPermissionExplanation(AppPermission::microphone), "To hear you.");
}

TEST_F(AppPermissionTest, EachStatusReadsWhatTheDesktopSays) {
    AppPermissionDesktop desktop;
    const auto status = [&](AppPermission permission) {
        return desktop.permissions().status(permission);
    };
    struct MicrophoneCase {
        MicrophoneAuthorization authorization;
        PermissionStatus status;
    };
    for (const MicrophoneCase c : {MicrophoneCase{MicrophoneAuthorization::authorized,
                                                  PermissionStatus::granted},
                                   {MicrophoneAuthorization::denied, PermissionStatus::denied},
                                   {MicrophoneAuthorization::restricted, PermissionStatus::denied},
                                   {MicrophoneAuthorization::notDetermined,
                                    PermissionStatus::notDetermined}}) {
        desktop.audio.authorization = c.authorization;
        EXPECT_EQ(status(AppPermission::microphone), c.status);
    }
    struct CalendarCase {
        PermissionCalendarAnswer authorization;
        PermissionStatus status;
    };
    for (const CalendarCase c :
         {CalendarCase{PermissionCalendarAnswer::granted, PermissionStatus::granted},
          {PermissionCalendarAnswer::denied, PermissionStatus::denied},
          {PermissionCalendarAnswer::restricted, PermissionStatus::denied},
          {PermissionCalendarAnswer::notDetermined, PermissionStatus::notDetermined}}) {
        desktop.calendar = c.authorization;
        EXPECT_EQ(status(AppPermission::calendar), c.status);
    }
    EXPECT_EQ(status(AppPermission::accessibility), PermissionStatus::notDetermined)
        << "never denied: a refusal looks like no answer yet";
    desktop.shortcutsLive = true;
    EXPECT_EQ(status(AppPermission::accessibility), PermissionStatus::granted);
    EXPECT_EQ(status(AppPermission::screenRecording), PermissionStatus::granted);
    EXPECT_EQ(status(AppPermission::pasteboard), PermissionStatus::granted);
}

TEST_F(AppPermissionTest, SystemAudioReadsTheStoredFlagUntilTheNextRequest) {
    AppPermissionDesktop desktop;
    AppPermissions permissions = desktop.permissions();
    EXPECT_EQ(permissions.status(AppPermission::systemAudio), PermissionStatus::notDetermined);
    desktop.defaults.set("assistantSystemAudioGranted", "yes");
    EXPECT_EQ(permissions.status(AppPermission::systemAudio), PermissionStatus::notDetermined)
        << "a value that is no flag";
    desktop.defaults.set("assistantSystemAudioGranted", true);
    desktop.systemAudioCaptures = false;
    EXPECT_EQ(permissions.status(AppPermission::systemAudio), PermissionStatus::granted)
        << "what was stored holds until asked again";
    bool finished = false;
    permissions.request(AppPermission::systemAudio, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(permissions.status(AppPermission::systemAudio), PermissionStatus::denied);
}

TEST_F(AppPermissionTest, NotificationsReadTheLastStandingAndARequestReadsItAgain) {
    AppPermissionDesktop desktop;
    AppPermissions permissions = desktop.permissions();
    EXPECT_EQ(permissions.status(AppPermission::notifications), PermissionStatus::notDetermined)
        << "nothing read yet";
    NotificationAccess::setCurrent(NotificationAccess::Standing::quiet);
    EXPECT_EQ(permissions.status(AppPermission::notifications), PermissionStatus::notDetermined);
    permissions.request(AppPermission::notifications, [] {});
    EXPECT_EQ(NotificationAccess::current(), NotificationAccess::Standing::allowed);
    EXPECT_EQ(permissions.status(AppPermission::notifications), PermissionStatus::granted);
    desktop.notificationService = false;
    permissions.request(AppPermission::notifications, [] {});
    EXPECT_EQ(permissions.status(AppPermission::notifications), PermissionStatus::denied);
}

TEST_F(AppPermissionTest, ACalendarRequestFinishesWhenTheStoreAnswers) {
    AppPermissionDesktop desktop;
    AppPermissions permissions = desktop.permissions();
    int finished = 0;
    permissions.request(AppPermission::calendar, [&] { ++finished; });
    EXPECT_EQ(desktop.calendarRequests, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(permissions.status(AppPermission::calendar), PermissionStatus::granted);
}

}  // namespace
}  // namespace korvane
