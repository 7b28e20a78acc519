// The Home page over real settings and the virtual clock: which widgets it shows and where, the
// Edit Widgets slot after them, what a click on a tile does, and the Stopwatch widget's face,
// which ticks only while the stopwatch runs and only while its widget is on Home.

#include "island/views/home/island_home_page_model.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <chrono>
#include <map>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/home/widgets/island_widget_face_model.h"
#include "island/views/home/widgets/media/island_now_playing_widget_model.h"
#include "island/views/island_actions_object.h"
#include "platform/sim/display/color_sampler_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/battery/unavailable_battery_service.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "tools/stopwatch/stopwatch_service.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

IslandMetrics homePageMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

class ClockStopwatch final : public StopwatchService {
public:
    explicit ClockStopwatch(const ManualScheduler& clock) : clock_(clock) {}
    void toggle() override {}
    void refreshTickAnchor() override {}
    double tick() const override {
        return std::chrono::duration<double>(clock_.now() - ManualScheduler::defaultStart())
            .count();
    }

private:
    const ManualScheduler& clock_;
};

// A computer without a battery, as this desktop's battery service reads it.
using NoBattery = UnavailableBatteryService;

class IslandHomePageModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandWidgetFaceModel* faceOf(const QString& widget) const {
        for (const QVariant& tile : page.tiles()) {
            if (tile.toMap()["widget"] == widget)
                return qobject_cast<IslandWidgetFaceModel*>(tile.toMap()["face"].value<QObject*>());
        }
        return nullptr;
    }

    ManualScheduler scheduler;
    IslandModel model{homePageMetrics(), scheduler};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ClockStopwatch stopwatch{scheduler};
    NoBattery battery;
    platform::ColorSamplerSim sampler;
    testing::NowPlayingServiceSim music;
    ColorPickerPreferences colorPreferences;
    ColorPickerService colorPicker{ColorPickerEnvironment{
        .sampler = &sampler,
        .preferences = [this] { return colorPreferences; },
        .now = [] { return WallTime{}; },
    }};
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandHomePageModel page{model,
                             IslandWidgetContext{.settings = &settings,
                                                 .nowPlaying = &music,
                                                 .stopwatch = &stopwatch,
                                                 .colorPicker = &colorPicker,
                                                 .battery = &battery},
                             actions};
};

TEST_F(IslandHomePageModelTest, ShowsTheVisibleWidgetsTheSettingsAllowAndTheEditSlotAfterThem) {
    using enum IslandWidget;
    page.setWidth(520);
    EXPECT_EQ(page.shownForTest(), (std::vector{nowPlaying, weather, upNext, dictate, timer,
                                                stopwatch, keepAwake, clipboard}));
    // Three mediums then five smalls in four columns: rows 0-2, the edit slot beside the last.
    EXPECT_DOUBLE_EQ(page.editX(), 3 * 132);
    EXPECT_DOUBLE_EQ(page.editY(), 2 * 136);
    EXPECT_DOUBLE_EQ(page.contentHeight(), 3 * 128 + 2 * 8);

    settings.islandWeatherEnabled.set(false);
    EXPECT_EQ(page.shownForTest().size(), 7u);
    EXPECT_NE(page.shownForTest()[1], weather);

    IslandHomeWidgets none = settings.islandHomeWidgets.get();
    for (auto& item : none.items)
        item.isVisible = false;
    settings.islandHomeWidgets.set(none);
    EXPECT_TRUE(page.empty());
    page.startEditing();
    EXPECT_TRUE(page.editing());
}

// A tile names, for assistive tools, the action that opens its page; a tile whose click runs its
// tool (the Stopwatch's) has no page to name.
TEST_F(IslandHomePageModelTest, EachTileNamesTheActionThatOpensItsPage) {
    page.setWidth(520);
    std::map<QString, QString> actionOf;
    for (const QVariant& tile : page.tiles())
        actionOf[tile.toMap()["widget"].toString()] = tile.toMap()["openAction"].toString();
    EXPECT_EQ(actionOf["weather"], "Open Weather");
    EXPECT_EQ(actionOf["timer"], "Open Timer");
    EXPECT_EQ(actionOf["clipboard"], "Open Clipboard");
    EXPECT_EQ(actionOf["stopwatch"], "");
    EXPECT_EQ(actionOf["keepAwake"], "");
}

TEST_F(IslandHomePageModelTest, TheBatteryWidgetSaysWhenNoBatteryReads) {
    auto widgets = settings.islandHomeWidgets.get();
    widgets.add(IslandWidget::battery);
    settings.islandHomeWidgets.set(widgets);
    IslandWidgetFaceModel* face = faceOf("battery");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->caption(), "No Devices");
    EXPECT_EQ(face->valueSymbol(), "minus.plus.batteryblock");
    EXPECT_EQ(face->value(), "");
}

TEST_F(IslandHomePageModelTest, TheLockScreenWidgetsButtonPressesTheLockTool) {
    auto widgets = settings.islandHomeWidgets.get();
    widgets.add(IslandWidget::lockScreen);
    settings.islandHomeWidgets.set(widgets);
    IslandWidgetFaceModel* face = faceOf("lockScreen");
    ASSERT_NE(face, nullptr);
    // Its button stands in the icon's place, never beside a second lock.
    EXPECT_TRUE(face->buttonTakesIcon());
    EXPECT_EQ(face->buttonLabel(), "Lock Screen");
    face->pressButton();
    EXPECT_EQ(requests.calls.back(), "press lockScreen");
}

TEST_F(IslandHomePageModelTest, NowPlayingShowsTheRunningPlayersSongAndPlaysOrPausesIt) {
    auto* face = qobject_cast<IslandNowPlayingWidgetModel*>(faceOf("nowPlaying"));
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->showsSong());
    EXPECT_EQ(face->caption(), "Nothing playing");
    EXPECT_EQ(face->buttonSymbol(), "");

    music.isMusicRunning.set(true);
    music.track.set(NowPlayingTrack{.title = "<img src=x>", .artist = "Artist"});
    music.state.set(PlaybackState::playing);
    ASSERT_TRUE(face->showsSong());
    EXPECT_EQ(face->songTitle(), "<img src=x>");
    EXPECT_EQ(face->songArtist(), "Artist");
    EXPECT_EQ(face->caption(), "");
    EXPECT_EQ(face->buttonSymbol(), "pause.fill");
    EXPECT_EQ(face->buttonLabel(), "Pause");
    EXPECT_TRUE(face->buttonOn());
    face->pressButton();
    EXPECT_EQ(music.calls.back(), "togglePlayPause");

    music.state.set(PlaybackState::paused);
    EXPECT_EQ(face->buttonSymbol(), "play.fill");
    EXPECT_FALSE(face->buttonOn());

    // The player quits: the last song is still known, yet nothing plays.
    music.isMusicRunning.set(false);
    EXPECT_FALSE(face->showsSong());
    EXPECT_EQ(face->caption(), "Nothing playing");
}

TEST_F(IslandHomePageModelTest, TheColourPickerWidgetPicksThroughTheIslandAndShowsThePick) {
    auto widgets = settings.islandHomeWidgets.get();
    widgets.add(IslandWidget::colorPicker);
    settings.islandHomeWidgets.set(widgets);
    IslandWidgetFaceModel* face = faceOf("colorPicker");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->caption(), "No Colors Yet");
    EXPECT_FALSE(face->hasSwatch());
    EXPECT_TRUE(face->buttonTakesIcon());
    face->pressButton();
    EXPECT_EQ(requests.calls.back(), "press colorPicker");

    // The island's pick runs the service's; the button lights until the user clicks a pixel.
    colorPreferences.format = ColorFormat::rgb;
    colorPicker.pick();
    EXPECT_TRUE(face->buttonOn());
    sampler.answer({1, 1, 1});
    EXPECT_FALSE(face->buttonOn());
    ASSERT_TRUE(face->hasSwatch());
    EXPECT_EQ(face->swatchText(), "#FFFFFF");
    EXPECT_EQ(face->caption(), "rgb(255 255 255)");
    EXPECT_EQ(face->swatchColor(), QColor(255, 255, 255));
    EXPECT_EQ(face->swatchInk(), QColor::fromRgbF(0, 0, 0, 0.82f)) << "black text on white";
}

TEST_F(IslandHomePageModelTest, AClickOpensThePagePressesTheToolOrDoesNothing) {
    page.open("clipboard");
    EXPECT_EQ(model.tab.get(), IslandTab::clipboard);
    page.open("stopwatch");
    EXPECT_EQ(requests.calls.back(), "press stopwatch");
    const auto calls = requests.calls.size();
    page.open("keyboardLock");
    page.open("no such widget");
    EXPECT_EQ(requests.calls.size(), calls);
    page.open("assistant");
    ASSERT_EQ(requests.assistant.actions.size(), 1u);
    EXPECT_EQ(requests.assistant.actions[0].kind, IslandAssistantAction::Kind::togglePanel);
}

TEST_F(IslandHomePageModelTest, TheStopwatchFaceTicksWhileItRunsAndGoesWithItsWidget) {
    page.setWidth(520);
    IslandWidgetFaceModel* face = faceOf("stopwatch");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->value(), "0:00");
    EXPECT_EQ(face->tone(), IslandWidgetFaceModel::Dim);
    EXPECT_EQ(face->buttonLabel(), "Start");
    EXPECT_FALSE(face->buttonTakesIcon());

    stopwatch.stopwatch.set(Stopwatch{5, stopwatch.tick()});
    stopwatch.tickAnchor.assign(scheduler.now());
    EXPECT_EQ(face->value(), "0:05");
    EXPECT_EQ(face->buttonLabel(), "Pause");
    EXPECT_TRUE(face->buttonOn());
    QSignalSpy redraws(face, &IslandWidgetFaceModel::faceChanged);
    scheduler.advanceBy(3s);
    EXPECT_EQ(face->value(), "0:08");
    EXPECT_EQ(redraws.count(), 3);

    face->pressButton();
    EXPECT_EQ(requests.calls.back(), "press stopwatch");
    stopwatch.stopwatch.set(Stopwatch{8, std::nullopt});
    stopwatch.tickAnchor.assign(std::nullopt);
    EXPECT_EQ(face->caption(), "Paused");
    EXPECT_EQ(face->accessorySymbol(), "arrow.counterclockwise");
    face->pressAccessory();
    EXPECT_EQ(requests.calls.back(), "resetStopwatch");

    // Taken off Home, its face goes and nothing of it ticks on.
    QPointer<IslandWidgetFaceModel> gone(face);
    auto widgets = settings.islandHomeWidgets.get();
    widgets.setVisible(false, IslandWidget::stopwatch);
    settings.islandHomeWidgets.set(widgets);
    EXPECT_TRUE(gone.isNull());
}

}  // namespace
}  // namespace korvane
