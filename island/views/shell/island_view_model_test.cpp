#include "island/views/shell/island_view_model.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <QLocale>
#include <QSignalSpy>

#include "core/scheduling/manual_scheduler.h"
#include "island/home/widgets/cards/island_weather_card_look.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_test_displays.h"
#include "island/views/band/island_band_view_model.h"
#include "island/views/band/island_chrome_button_model.h"
#include "island/views/band/island_weather_button_model.h"
#include "island/views/music/island_song_strip_model.h"
#include "island/views/notices/island_inline_notice_view_model.h"
#include "island/views/notifications/island_notifications_page_model.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/weather/island_weather_page_model.h"
#include "platform/sim/windows/workspace_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/app_notification_service.h"
#include "tools/battery/testing/battery_service_sim.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "tools/unavailable_notification_banner_watcher.h"
#include "tools/weather/testing/weather_readings.h"
#include "tools/weather/weather_store.h"
#include "tools/weather/weather_texts.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

IslandMetrics topRidud() {
    IslandDisplay display = testing::standInIslandDisplay();
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

IslandMetrics bottomPill() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.dockHeight = 60;
    display.edge = IslandEdge::bottom;
    return IslandMetrics::make(display, IslandShapeStyle::pill, 0, 0, true);
}

IslandActivity stopwatchRuns() {
    IslandActivity activity;
    activity.stopwatchRunning = true;
    return activity;
}

// The band measures the battery reading's text.
class IslandViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
};

struct Rig {
    explicit Rig(IslandMetrics metrics = topRidud()) : model(metrics, scheduler) {}

    ManualScheduler scheduler;
    IslandModel model;
    testing::BatteryServiceSim battery;
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
};

TEST_F(IslandViewModelTest, TheIslandHugsTheEdgeItHangsFromInEachPresentation) {
    for (const IslandMetrics& metrics : {topRidud(), bottomPill()}) {
        Rig rig(metrics);
        IslandViewModel view(rig.model);
        view.setActivity(stopwatchRuns());
        for (const IslandPresentation p :
             {IslandPresentation::hidden, IslandPresentation::compact, IslandPresentation::peek,
              IslandPresentation::expanded, IslandPresentation::notice}) {
            rig.model.presentation.set(p);
            const IslandRootLayout& layout = view.layout();
            EXPECT_EQ(view.islandWidth(), layout.island.width);
            EXPECT_EQ(view.islandHeight(), layout.island.height);
            EXPECT_EQ(view.islandX() - view.ear() + layout.frame().width / 2,
                      view.windowWidth() / 2);
            if (view.attachedAtTop())
                EXPECT_EQ(view.islandY(), 0);
            else
                EXPECT_EQ(view.islandY() + view.islandHeight(),
                          view.windowHeight() - metrics.windowEdgeInset);
            EXPECT_EQ(view.strip()->shown(), p == IslandPresentation::compact);
            EXPECT_EQ(
                view.shadowOpacity(),
                p == IslandPresentation::peek || p == IslandPresentation::expanded ? 0.45 : 0);
            // A notice frame without a notice shows nothing.
            EXPECT_FALSE(view.droppedNotice()->shown());
        }
    }
}

// The band's bell and the Notifications page read the one mirror the island is handed.
TEST_F(IslandViewModelTest, TheBellAndTheNotificationsPageFollowTheMirrorsHistory) {
    Rig rig;
    platform::WorkspaceSim workspace;
    AppNotificationService mirror(rig.scheduler, workspace);
    UnavailableNotificationBannerWatcher banners;
    IslandViewParts parts;
    parts.settings = &rig.settings;
    parts.notifications = &mirror;
    parts.banners = &banners;
    IslandViewModel view(rig.model, parts);
    IslandChromeButtonModel* bell = view.band()->tabButton(QStringLiteral("notifications"));
    ASSERT_NE(bell, nullptr);
    ASSERT_NE(view.content()->notifications(), nullptr);
    EXPECT_EQ(bell->accessibleValue(), "");
    mirror.editHistory([](AppNotificationHistory& history) {
        history.insert({"n/1", "Mail", "Lunch", "", "", std::nullopt}, {});
    });
    EXPECT_EQ(bell->accessibleValue(), "Unread: 1");
    EXPECT_EQ(bell->badge(), "1");
    EXPECT_FALSE(view.content()->notifications()->empty());
}

TEST_F(IslandViewModelTest, TheFreePositionLeavesTheCompactIslandEmpty) {
    Rig rig;
    IslandViewModel view(rig.model, {&rig.battery, &rig.settings, false});
    view.setActivity(stopwatchRuns());
    rig.model.presentation.set(IslandPresentation::compact);
    EXPECT_TRUE(view.strip()->shown());
    EXPECT_EQ(view.strip()->content(), "stopwatch");
    QSignalSpy changes(&view, &IslandViewModel::layoutChanged);
    rig.settings.islandPosition.set(IslandPosition::free);
    EXPECT_GE(changes.count(), 1);
    EXPECT_FALSE(view.strip()->shown());
    EXPECT_EQ(view.strip()->content(), "");
    EXPECT_EQ(view.islandWidth(), rig.model.metrics.get().compactSize.width);
}

TEST_F(IslandViewModelTest, APlayingSongShowsItsOwnStripNamedByTheSong) {
    Rig rig;
    testing::NowPlayingServiceSim nowPlaying;
    nowPlaying.track.set(NowPlayingTrack{"Blue Hour", "The Quiet", "", 200.0});
    nowPlaying.state.set(PlaybackState::playing);
    IslandViewParts parts;
    parts.nowPlaying = &nowPlaying;
    IslandViewModel view(rig.model, parts);
    IslandActivity song;
    song.nowPlayingEnabled = song.nowPlayingLive = true;
    view.setActivity(song);
    rig.model.presentation.set(IslandPresentation::compact);
    EXPECT_EQ(view.strip()->content(), "song");
    EXPECT_EQ(view.strip()->source(), QUrl("qrc:/qt/qml/Korvane/Island/IslandSongStripSlot.qml"));
    EXPECT_EQ(view.song()->name(), "Blue Hour, The Quiet");
    EXPECT_TRUE(view.song()->playing());
}

TEST_F(IslandViewModelTest, PeekKindAndHeightFollowTheActivityAndTheMusicPanel) {
    Rig rig;
    IslandViewModel view(rig.model);
    rig.model.presentation.set(IslandPresentation::peek);
    view.setActivity(stopwatchRuns());
    const double compact = rig.model.metrics.get().compactSize.height;
    EXPECT_EQ(view.peek()->kind(), IslandRootPeek::Song);
    EXPECT_EQ(view.islandHeight(), compact + 142);
    rig.model.musicPanel.set(IslandMusicPanel::playlists);
    EXPECT_EQ(view.islandHeight(), compact + 266);
    EXPECT_EQ(view.peek()->cardHeight(), 266);
    IslandActivity assistant;
    assistant.assistantEnabled = assistant.assistantListening = true;
    view.setActivity(assistant);
    EXPECT_EQ(view.peek()->kind(), IslandRootPeek::Assistant);
    EXPECT_EQ(view.peek()->symbol(), "sparkles");
    // The assistant's own card, no stand-in.
    EXPECT_EQ(view.peek()->source(), QUrl("qrc:/qt/qml/Korvane/Island/IslandAssistantPeek.qml"));
    rig.model.meetingPromptActive.set(true);
    EXPECT_EQ(view.peek()->kind(), IslandRootPeek::MeetingPrompt);
    EXPECT_EQ(view.islandHeight(), compact + 100);
}

TEST_F(IslandViewModelTest, TheMeetingRowGrowsTheOpenIslandAndLiftsTheInlineNotice) {
    Rig rig;
    IslandViewModel view(rig.model);
    rig.model.show(IslandTab::reminders);
    rig.model.presentation.set(IslandPresentation::expanded);
    const IslandMetrics& m = rig.model.metrics.get();
    EXPECT_EQ(view.islandHeight(), 268 + m.edgeInset + 66);
    EXPECT_FALSE(view.inlineNoticeShown());

    rig.model.showInlineNotice({Uuid::random(), IslandNotice::CapsLock{true}});
    EXPECT_TRUE(view.inlineNoticeShown());
    EXPECT_EQ(view.inlineNoticeInset(), 8);
    rig.model.meetingPromptActive.set(true);
    EXPECT_TRUE(view.meetingRow()->shown());
    EXPECT_EQ(view.islandHeight(), 268 + m.edgeInset + 66 + 74);
    EXPECT_EQ(view.meetingRow()->y(), view.contentHeight());
    EXPECT_EQ(view.inlineNoticeInset(), 82);
    EXPECT_EQ(view.inlineNotice()->text(), "Caps Lock On");

    // The inline notice clears itself; the view keeps its text and place for its way out.
    rig.scheduler.advanceBy(std::chrono::seconds(5));
    EXPECT_FALSE(rig.model.inlineNotice.get());
    EXPECT_FALSE(view.inlineNoticeShown());
    EXPECT_EQ(view.inlineNotice()->text(), "Caps Lock On");
    EXPECT_EQ(view.inlineNoticeInset(), 82);
}

TEST_F(IslandViewModelTest, TheToastLeavesWithItsTextAfterItsTime) {
    Rig rig;
    IslandViewModel view(rig.model);
    rig.model.presentation.set(IslandPresentation::expanded);
    IslandContentViewModel& content = *view.content();
    EXPECT_FALSE(content.toastShown());
    rig.model.showToast("Copied");
    EXPECT_TRUE(content.toastShown());
    EXPECT_EQ(content.toastText(), "Copied");
    rig.scheduler.advanceBy(IslandModel::kToastDuration);
    EXPECT_FALSE(content.toastShown());
    EXPECT_EQ(content.toastText(), "Copied");
}

TEST_F(IslandViewModelTest, FramesMoveWithTheSpringOfTheModelsChange) {
    Rig rig;
    IslandViewModel view(rig.model);
    std::vector<int> durations;
    std::vector<int> stripDurations;
    // The motion is told before the layout that moves with it, the root's and the strip's.
    QObject::connect(&view, &IslandViewModel::layoutChanged,
                     [&] { durations.push_back(view.motion()->frameDuration()); });
    QObject::connect(view.strip(), &IslandRootStrip::changed,
                     [&] { stripDurations.push_back(view.motion()->frameDuration()); });
    rig.model.animate(kIslandSpringA,
                      [&] { rig.model.presentation.set(IslandPresentation::expanded); });
    rig.model.presentation.set(IslandPresentation::hidden);
    ASSERT_EQ(durations.size(), 2u);
    EXPECT_GT(durations[0], 300);
    EXPECT_EQ(durations[1], 0);
    EXPECT_EQ(stripDurations, durations);

    // The wide strip coming alone moves on the island spring.
    rig.model.presentation.set(IslandPresentation::compact);
    IslandActivity dictation;
    dictation.dictationPhase = DictationIndicator::Phase::Kind::recording;
    dictation.ridudCarries = true;
    view.setActivity(dictation);
    EXPECT_EQ(view.motion()->frameDuration(), 0);
    dictation.dictationNeedsRoom = true;
    view.setActivity(dictation);
    EXPECT_TRUE(view.strip()->wide());
    EXPECT_EQ(view.motion()->frameDuration(), view.motion()->springDuration());
    EXPECT_EQ(view.strip()->badgeRow(), 30);
}

TEST_F(IslandViewModelTest, RefreshesTheBatteryOnceEachTimeTheIslandOpens) {
    Rig rig;
    IslandViewModel view(rig.model, {&rig.battery, nullptr, false});
    EXPECT_EQ(rig.battery.refreshes, 0);
    rig.model.presentation.set(IslandPresentation::expanded);
    EXPECT_EQ(rig.battery.refreshes, 1);
    rig.model.show(IslandTab::timer);
    EXPECT_EQ(rig.battery.refreshes, 1);
    rig.model.presentation.set(IslandPresentation::compact);
    rig.model.presentation.set(IslandPresentation::expanded);
    EXPECT_EQ(rig.battery.refreshes, 2);
}

TEST_F(IslandViewModelTest, TheBandOffersWeatherAndNotificationsOnlyWhenBothOfTheirSwitchesAreOn) {
    Rig rig;
    IslandViewModel view(rig.model, {&rig.battery, &rig.settings, false});
    const auto bandTabs = [&] {
        QStringList tabs;
        for (const QVariant& group : view.band()->groups())
            for (const QVariant& item : group.toList())
                tabs << item.value<IslandBandItemRow>().id;
        for (const IslandBandItemRow& item : view.band()->trailingTabs())
            tabs << item.id;
        return tabs;
    };
    rig.settings.islandWeatherEnabled.set(true);
    rig.settings.islandAppNotificationsEnabled.set(true);
    rig.settings.islandAppNotificationsKeepList.set(true);
    EXPECT_TRUE(bandTabs().contains("weather"));
    EXPECT_TRUE(bandTabs().contains("notifications"));
    rig.model.features.set(IslandFeatures{false, true});
    EXPECT_FALSE(bandTabs().contains("weather"));
    rig.model.features.set(IslandFeatures{true, true});
    rig.settings.islandWeatherEnabled.set(false);
    EXPECT_FALSE(bandTabs().contains("weather"));
    rig.settings.islandAppNotificationsKeepList.set(false);
    EXPECT_FALSE(bandTabs().contains("notifications"));
    // X11 cannot keep the island out of screen sharing: no eye.
    EXPECT_EQ(view.band()->screenSharingButton(), nullptr);
}

// Qt's locale follows the environment, the program's format locale the interface language and the
// region: where the two differ, the Weather page and the band's button write as the Timer and the
// Reminders do, in the program's one.
TEST_F(IslandViewModelTest, TheWeatherPageAndButtonWriteInTheProgramsFormatLocale) {
    const QLocale qtBefore;
    const icu::Locale icuBefore = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    icu::Locale::setDefault(icu::Locale::getUS(), status);
    {
        Rig rig;
        rig.settings.islandWeatherEnabled.set(true);
        IslandViewModel view(rig.model, {&rig.battery, &rig.settings, false});
        WeatherStore weather(rig.settings, rig.scheduler);
        view.content()->showWeatherOf(weather, rig.settings);
        view.band()->showWeatherOf(weather, rig.scheduler);
        const WeatherSnapshot reading = testing::fullWeatherReading(rig.scheduler.now());
        weather.snapshot.set(reading);

        const QVariantList hours = view.content()->weather()->hours();
        ASSERT_GE(hours.size(), 2);
        EXPECT_EQ(hours[1].toMap().value("label").toString().toStdString(),
                  weatherHourText(reading.hours[1].date, "Europe/Lisbon", "en_US"))
            << "the next hour, as the program's locale writes it (\"3 PM\", not \"15 Uhr\")";
        const std::string help = view.band()->weatherButton()->help().toStdString();
        EXPECT_NE(help.find(weatherTemperatureText(reading.celsius, "en_US")), std::string::npos)
            << help << ": in degrees Fahrenheit, as the program's locale writes the weather";
    }
    QLocale::setDefault(qtBefore);
    icu::Locale::setDefault(icuBefore, status);
}

}  // namespace
}  // namespace korvane
