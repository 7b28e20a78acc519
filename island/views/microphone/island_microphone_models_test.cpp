#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_displays.h"
#include "island/views/island_actions_object.h"
#include "island/views/microphone/island_microphone_button_model.h"
#include "island/views/microphone/island_microphone_page_model.h"
#include "island/views/microphone/island_microphone_strip_model.h"
#include "settings/testing/settings_fixture.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using MicKind = IslandMicrophoneAction::Kind;
using MicApp = MicrophoneService::ListeningApp;

IslandMetrics microphoneTestMetrics() {
    IslandDisplay display = testing::standInIslandDisplay();
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

class IslandMicrophoneModelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    std::vector<MicKind> sentKinds() const {
        std::vector<MicKind> kinds;
        for (const IslandMicrophoneAction& action : requests.assistant.microphones)
            kinds.push_back(action.kind);
        return kinds;
    }

    ManualScheduler scheduler;
    IslandModel model{microphoneTestMetrics(), scheduler};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::MicrophoneServiceSim microphone;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

TEST_F(IslandMicrophoneModelsTest, AHoldOpensThePageAndTheClickEndingItDoesNotToggle) {
    IslandMicrophoneButtonModel button(model, microphone, actions);
    const auto hold = [&](std::chrono::milliseconds held) {
        button.pressed(14, 14);
        scheduler.advanceBy(held);
        button.released();
    };
    hold(100ms);
    button.clicked();
    EXPECT_EQ(sentKinds(), (std::vector<MicKind>{MicKind::toggleMute}));
    hold(400ms);
    button.clicked();  // the release that ends the hold
    EXPECT_EQ(sentKinds(), (std::vector<MicKind>{MicKind::toggleMute, MicKind::showPage}));
    // A click under a second after another hold does nothing; one at a second toggles.
    hold(400ms);
    scheduler.advanceBy(599ms);
    button.clicked();
    hold(400ms);
    scheduler.advanceBy(1s);
    button.clicked();
    EXPECT_EQ(sentKinds(),
              (std::vector<MicKind>{MicKind::toggleMute, MicKind::showPage, MicKind::showPage,
                                    MicKind::showPage, MicKind::toggleMute}));
}

TEST_F(IslandMicrophoneModelsTest, TheButtonFollowsTheMuteAndThePage) {
    IslandMicrophoneButtonModel button(model, microphone, actions);
    QSignalSpy changed(&button, &IslandMicrophoneButtonModel::changed);
    EXPECT_EQ(button.symbol(), "mic");
    EXPECT_EQ(button.help(), "Mute every microphone — hold for more");
    EXPECT_EQ(button.accessibleValue(), "On");
    EXPECT_FALSE(button.selected());
    model.tab.set(IslandTab::microphone);
    EXPECT_TRUE(button.selected()) << "selected whether the island is open or not";
    microphone.mute();
    EXPECT_EQ(button.symbol(), "mic.slash.fill");
    EXPECT_EQ(button.help(), "Every microphone is muted — click to unmute");
    EXPECT_EQ(button.accessibleValue(), "Muted");
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(IslandMicrophoneModelsTest, DictateWithChecksTheStoredInputOrSystemDefault) {
    IslandMicrophonePageModel page(microphone, settings, actions, {});
    QList<IslandMicrophoneDeviceRow> rows = page.devices();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].title, "System Default");
    EXPECT_TRUE(rows[0].chosen);

    microphone.devices.set({{1, "alsa_input.usb-mic", "USB Microphone"},
                            {2, "alsa_input.pci-analog", "Built-in Audio"}});
    settings.inputDeviceUID.set("alsa_input.pci-analog");
    rows = page.devices();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(rows[0].chosen);
    EXPECT_TRUE(rows[2].chosen);
    EXPECT_FALSE(page.devicesScroll()) << "two devices, three rows, no scrolling";

    // Unplugged: the check moves to System Default and the setting stays.
    settings.inputDeviceUID.set("alsa_input.unplugged");
    rows = page.devices();
    EXPECT_TRUE(rows[0].chosen);
    EXPECT_EQ(settings.inputDeviceUID.get(), "alsa_input.unplugged");
    page.select(QString());
    page.select(QStringLiteral("alsa_input.usb-mic"));
    ASSERT_EQ(requests.assistant.microphones.size(), 2U);
    EXPECT_EQ(requests.assistant.microphones[0],
              (IslandMicrophoneAction{MicKind::selectForDictation, ""}));
    EXPECT_EQ(requests.assistant.microphones[1],
              (IslandMicrophoneAction{MicKind::selectForDictation, "alsa_input.usb-mic"}));

    microphone.devices.set({{1, "a", "A"}, {2, "b", "B"}, {3, "c", "C"}});
    EXPECT_TRUE(page.devicesScroll());
}

TEST_F(IslandMicrophoneModelsTest, ThePageReadsAgainAndFollowsListenersWhileShown) {
    IslandMicrophonePageModel page(microphone, settings, actions, [](const std::string& program) {
        return program == "firefox" ? "/icons/firefox.png" : "";
    });
    page.shown(true);
    page.shown(true);  // a second view of the same page
    EXPECT_EQ(microphone.calls, (std::vector<std::string>{"refresh", "trackListeningApps"}));
    microphone.listeningApps.set(
        {{"firefox", "Firefox"}, {"obs", "OBS Studio"}, {"arecord", "arecord"}, {"zoom", "Zoom"}});
    const QList<IslandMicrophoneAppRow> apps = page.listening();
    ASSERT_EQ(apps.size(), 3) << "only the first three";
    EXPECT_EQ(apps[0].icon, QUrl::fromLocalFile("/icons/firefox.png"));
    EXPECT_TRUE(apps[1].icon.isEmpty());
    EXPECT_EQ(apps[2].name, "arecord");
    page.shown(false);
    EXPECT_EQ(microphone.calls.back(), "trackListeningApps");
    page.shown(false);
    EXPECT_EQ(microphone.calls.back(), "stopTracking");

    page.toggleMute();
    EXPECT_EQ(sentKinds(), (std::vector<MicKind>{MicKind::toggleMute}));
    EXPECT_EQ(page.title(), "Microphone On");
    microphone.mute();
    EXPECT_EQ(page.title(), "Microphone Muted");
    EXPECT_EQ(page.caption(), "Every app hears silence");
    EXPECT_EQ(page.muteHelp(), "Unmute");
}

TEST_F(IslandMicrophoneModelsTest, ThePeekSaysWhoHearsSilence) {
    IslandMicrophoneStripModel strip(microphone, {}, nullptr, "en_US");
    const struct {
        std::vector<MicApp> apps;
        const char* line;
    } cases[] = {
        {{}, "Every app hears silence"},
        {{{"firefox", "Firefox"}}, "Firefox hears silence"},
        {{{"firefox", "Firefox"}, {"obs", "OBS Studio"}}, "Firefox and OBS Studio hear silence"},
        {{{"a", "Firefox"}, {"b", "OBS"}, {"c", "Zoom"}, {"d", "Skype"}, {"e", "Audacity"}},
         "Firefox, OBS, and Zoom hear silence"},
        // A name that holds markup stays text.
        {{{"x", "<b>Evil</b>"}}, "<b>Evil</b> hears silence"},
    };
    for (const auto& test : cases) {
        microphone.listeningApps.set(test.apps);
        EXPECT_EQ(strip.peekSubtitle().toStdString(), test.line);
    }
}

}  // namespace
}  // namespace korvane
