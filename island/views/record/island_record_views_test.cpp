// The island's record button and record menu over the recording service sim: the button's look
// as the status and the virtual clock move, the click and the hold, the menu's tiles, toggles and
// settings entry, and the button and the menu in the island's root view.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <chrono>

#include "capture/recording/testing/screen_recording_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_displays.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/island_actions_object.h"
#include "island/views/record/island_record_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_view_scene.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "ui/motion/spring_easing.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Status = ScreenRecordingService::Status;

IslandMetrics recordTopMetrics() {
    IslandDisplay display = testing::standInIslandDisplay();
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

class IslandRecordViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void setStatus(Status::Kind kind) {
        Status status;
        status.kind = kind;
        if (kind == Status::Kind::countingDown)
            status.endsAt = scheduler.now() + 3s;
        if (kind == Status::Kind::recording)
            status.clock.runningSince = scheduler.now();
        recorder.status.set(status);
    }

    ManualScheduler scheduler;
    IslandModel model{recordTopMetrics(), scheduler};
    testing::ScreenRecordingServiceSim recorder;
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

TEST_F(IslandRecordViewsTest, TheButtonFollowsTheStatusAndRedrawsOnItsSchedule) {
    IslandRecordViewModel record(model, &recorder, &settings, actions);
    EXPECT_EQ(record.buttonSymbol(), "record.circle");
    EXPECT_EQ(record.capsule(), IslandRecordViewModel::NoCapsule);
    EXPECT_EQ(record.buttonText(), "");
    EXPECT_TRUE(record.idle());

    // The countdown's number changes within a quarter second of each whole second.
    setStatus(Status::Kind::countingDown);
    EXPECT_EQ(record.capsule(), IslandRecordViewModel::RecordingRed);
    EXPECT_EQ(record.buttonText(), "3");
    EXPECT_EQ(record.buttonValue(), "3");
    EXPECT_FALSE(record.idle());
    scheduler.advanceBy(900ms);
    EXPECT_EQ(record.buttonText(), "3");
    scheduler.advanceBy(350ms);
    EXPECT_EQ(record.buttonText(), "2");
    scheduler.advanceBy(2s);
    EXPECT_EQ(record.buttonText(), "0");

    // The clock and the pulse change once per elapsed second, just after it passes.
    setStatus(Status::Kind::recording);
    EXPECT_EQ(record.buttonSymbol(), "record.circle.fill");
    EXPECT_EQ(record.buttonText(), "0:00");
    EXPECT_TRUE(record.pulses());
    QSignalSpy looks(&record, &IslandRecordViewModel::lookChanged);
    scheduler.advanceBy(990ms);
    EXPECT_TRUE(looks.isEmpty()) << "nothing changes inside the first second";
    scheduler.advanceBy(30ms);
    EXPECT_EQ(record.buttonText(), "0:01");
    EXPECT_DOUBLE_EQ(record.symbolOpacity(), 0.55);
    EXPECT_EQ(looks.size(), 1);
    scheduler.advanceBy(1s);
    EXPECT_EQ(record.buttonText(), "0:02");
    EXPECT_DOUBLE_EQ(record.symbolOpacity(), 1.0);
    EXPECT_EQ(looks.size(), 2);

    // Paused: orange, the pause symbol, a standing clock, no pulse.
    Status paused = recorder.status.get();
    paused.clock.pause(scheduler.now());
    recorder.status.set(paused);
    EXPECT_EQ(record.capsule(), IslandRecordViewModel::Orange);
    EXPECT_EQ(record.buttonSymbol(), "pause.fill");
    EXPECT_FALSE(record.pulses());
    scheduler.advanceBy(5s);
    EXPECT_EQ(record.buttonText(), "0:02");
    EXPECT_EQ(record.buttonHelp(), "Recording paused — click to stop and save");

    setStatus(Status::Kind::finishing);
    EXPECT_EQ(record.buttonSymbol(), "ellipsis");
    EXPECT_EQ(record.buttonText(), "");
    EXPECT_EQ(record.buttonValue(), "");
    looks.clear();
    scheduler.advanceBy(3s);
    EXPECT_TRUE(looks.isEmpty()) << "the saving look is not redrawn on a schedule";
}

TEST_F(IslandRecordViewsTest, TheMenuFadesOnItsSpring) {
    IslandRecordViewModel record(model, &recorder, &settings, actions);
    // The menu's spring (response 0.18 s, critically damped): its settling time, and its motion,
    // which covers most of the way in the first third.
    EXPECT_EQ(record.menuFadeDuration(), springMilliseconds(0.18, 1.0));
    EXPECT_EQ(record.menuFadeEasing(), springEasingCurve(0.18, 1.0));
    EXPECT_GT(record.menuFadeEasing().valueForProgress(1.0 / 3), 0.7);
    EXPECT_NEAR(record.menuFadeEasing().valueForProgress(1), 1, 1e-6);
}

TEST_F(IslandRecordViewsTest, AHoldOfTheIdleButtonOpensTheMenuAndSwallowsItsClick) {
    const struct {
        const char* name;
        Status::Kind status;
        std::chrono::milliseconds held;
        double moved;
        bool opens;
    } cases[] = {
        {"a hold", Status::Kind::idle, 400ms, 0, true},
        {"a hold moving 9 points", Status::Kind::idle, 450ms, 9, true},
        {"too short", Status::Kind::idle, 390ms, 0, false},
        {"moving 11 points", Status::Kind::idle, 500ms, 11, false},
        {"while recording", Status::Kind::recording, 500ms, 0, false},
        {"while counting down", Status::Kind::countingDown, 500ms, 0, false},
    };
    for (const auto& item : cases) {
        setStatus(item.status);
        model.closeMenus();
        requests.calls.clear();
        IslandRecordViewModel record(model, &recorder, &settings, actions);
        model.isAssistantMenuOpen.set(true);
        record.pressed(5, 5);
        record.moved(5 + item.moved, 5);
        scheduler.advanceBy(item.held);
        record.released();
        record.clicked();
        EXPECT_EQ(model.isRecordMenuOpen.get(), item.opens) << item.name;
        EXPECT_EQ(model.isAssistantMenuOpen.get(), !item.opens)
            << item.name << ": the other menus close as the menu opens";
        const std::vector<std::string> pressed{"press screenRecording"};
        EXPECT_EQ(requests.calls, item.opens ? std::vector<std::string>{} : pressed)
            << item.name << ": the release of a hold is swallowed; any other is a click";
        if (!item.opens)
            continue;
        // Only that one click is swallowed: the next one acts.
        scheduler.advanceBy(1s);
        record.clicked();
        EXPECT_EQ(requests.calls, pressed) << item.name;
    }
}

// Let go more than a second after the menu opened, the hold's release still starts no recording
// (it did, over the menu just opened); a click of its own after it presses the tool.
TEST_F(IslandRecordViewsTest, AHoldLetGoLateStartsNoRecordingButTheNextClickDoes) {
    IslandRecordViewModel record(model, &recorder, &settings, actions);
    record.pressed(5, 5);
    scheduler.advanceBy(400ms);
    ASSERT_TRUE(model.isRecordMenuOpen.get());
    scheduler.advanceBy(1s);
    record.released();
    record.clicked();
    EXPECT_TRUE(requests.calls.empty());
    EXPECT_TRUE(model.isRecordMenuOpen.get());
    record.pressed(5, 5);
    scheduler.advanceBy(100ms);
    record.released();
    record.clicked();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"press screenRecording"});

    // "More Options" opens the menu without swallowing the next click.
    model.closeMenus();
    requests.calls.clear();
    record.openMenu();
    EXPECT_TRUE(model.isRecordMenuOpen.get());
    record.clicked();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"press screenRecording"});
    // Not while a recording runs.
    model.closeMenus();
    setStatus(Status::Kind::recording);
    record.openMenu();
    EXPECT_FALSE(model.isRecordMenuOpen.get());
}

TEST_F(IslandRecordViewsTest, TheTogglesWriteTheSettingsAtOnceAndFollowThem) {
    IslandRecordViewModel record(model, &recorder, &settings, actions);
    const struct {
        Setting<bool>* setting;
        const char* key;
        const char* title;
        const char* on;
        const char* off;
    } cases[] = {
        {&settings.screenRecordingMicrophone, "screenRecordingMicrophone", "Microphone", "mic.fill",
         "mic.slash"},
        {&settings.screenRecordingSystemAudio, "screenRecordingSystemAudio", "System Audio",
         "speaker.wave.2.fill", "speaker.slash"},
        {&settings.screenRecordingShowsClicks, "screenRecordingShowsClicks", "Show Clicks",
         "cursorarrow.click", "cursorarrow"},
    };
    for (int index = 0; index < 3; ++index) {
        const auto& item = cases[index];
        const auto toggle = [&] { return record.toggles()[index]; };
        EXPECT_FALSE(toggle().isOn) << item.title;
        EXPECT_EQ(toggle().title, item.title);
        EXPECT_EQ(toggle().symbol, item.off);
        EXPECT_EQ(toggle().help, QString("%1: Off").arg(item.title));
        EXPECT_EQ(toggle().value, "Off");

        QSignalSpy changed(&record, &IslandRecordViewModel::togglesChanged);
        record.flipToggle(index);
        EXPECT_TRUE(item.setting->get()) << item.title;
        EXPECT_EQ(harness.stored(item.key), platform::PlistValue(true)) << "stored at once";
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_TRUE(toggle().isOn);
        EXPECT_EQ(toggle().symbol, item.on);
        EXPECT_EQ(toggle().help, QString("%1: On").arg(item.title));
        EXPECT_EQ(toggle().value, "On");

        // A change made elsewhere shows too.
        changed.clear();
        item.setting->set(false);
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_FALSE(toggle().isOn);
    }
    // Only the three options flip.
    const std::size_t writes = harness.writes().size();
    record.flipToggle(3);
    record.flipToggle(-1);
    EXPECT_EQ(harness.writes().size(), writes);

    // Without settings every toggle is off and flips nothing.
    IslandRecordViewModel bare(model, &recorder, nullptr, actions);
    bare.flipToggle(0);
    EXPECT_FALSE(bare.toggles()[0].isOn);
}

TEST_F(IslandRecordViewsTest, TheMenuStartsARecordingOrOpensTheSettingsClosingItselfFirst) {
    IslandRecordViewModel record(model, &recorder, &settings, actions);
    EXPECT_FALSE(record.hasAnchor());
    const IslandPopOutPlace waiting = record.placeMenu(100, 30, 500, 300);
    EXPECT_EQ(QPointF(waiting.x, waiting.y), QPointF(0, 0)) << "no anchor: at the corner";
    EXPECT_FALSE(waiting.showsPointer);
    record.setAnchor(466 + 100, 40 + 30, 28, 28);
    const IslandPopOutPlace placed = record.placeMenu(100, 30, 500, 300);
    EXPECT_DOUBLE_EQ(placed.x, 130);
    EXPECT_DOUBLE_EQ(placed.pointerX, 350);
    EXPECT_DOUBLE_EQ(placed.y, 76);
    EXPECT_TRUE(placed.showsPointer);

    const QList<IslandTileRow> tiles = record.modeTiles();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[1].title, "Window");
    EXPECT_EQ(tiles[1].symbol, "macwindow.badge.plus");

    // The menu is closed by the time the recording starts.
    bool openAtStart = true;
    requests.captures.onStartRecording = [&] { openAtStart = model.isRecordMenuOpen.get(); };
    for (int index : {0, 1, 2}) {
        record.openMenu();
        record.chooseMode(index);
        EXPECT_FALSE(model.isRecordMenuOpen.get());
        EXPECT_FALSE(openAtStart) << index;
    }
    record.chooseMode(3);
    EXPECT_EQ(requests.calls,
              (std::vector<std::string>{"startRecording area", "startRecording window",
                                        "startRecording screen"}));

    record.openMenu();
    record.openRecordingSettings();
    EXPECT_FALSE(model.isRecordMenuOpen.get());
    EXPECT_EQ(requests.assistant.settings,
              (std::vector<SettingsDestination>{
                  {SettingsPane::island, IslandSettingsPage::screenRecording}}));
    EXPECT_EQ(record.settingsTitle(), "Screen Recording Settings…");

    record.openMenu();
    record.closeMenus();
    EXPECT_FALSE(model.isRecordMenuOpen.get());
}

TEST_F(IslandRecordViewsTest, HoldingTheRecordToolShowsTheMenuUnderItAndItsTilesStart) {
    IslandViewModel root(model, IslandViewParts{.settings = &settings, .recorder = &recorder});
    root.setActions(requests.record());
    model.presentation.set(IslandPresentation::expanded);

    testing::QmlScene scene;
    const auto problem = testing::showIslandView(scene, root);
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* button = testing::waitForShownItem(scene, "IslandRecordButton");
    ASSERT_NE(button, nullptr) << "the record tool is the record button";
    ASSERT_TRUE(testing::waitUntilItemStill(scene.window, *button));
    const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
    // Pointed at, the button shows its tip; the menu its hold opens sends the tip away.
    const QString help =
        button->property("record").value<QObject*>()->property("buttonHelp").toString();
    ASSERT_FALSE(help.isEmpty());
    const auto tipShown = [&] {
        return testing::shownItem(scene.window.contentItem(), "QQuickText", [&](QQuickItem* text) {
                   return text->property("text").toString() == help;
               }) != nullptr;
    };
    QTest::mouseMove(&scene.window, centre.toPoint());
    ASSERT_TRUE(QTest::qWaitFor(tipShown, korvane::testing::kEventDeadlineMs));
    QTest::mousePress(&scene.window, Qt::LeftButton, {}, centre.toPoint());
    scheduler.advanceBy(400ms);
    ASSERT_TRUE(model.isRecordMenuOpen.get());
    QQuickItem* card = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (card = testing::shownItem(scene.root.get(), "IslandPanelCard")) != nullptr; },
        korvane::testing::kEventDeadlineMs));
    EXPECT_GT(card->mapToScene({0, 0}).y(), centre.y()) << "below the button at the top edge";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tipShown(); }, korvane::testing::kEventDeadlineMs))
        << "the button's tip stays up with its menu";
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_TRUE(requests.calls.empty()) << "the hold's release starts nothing";

    // A toggle flips its setting; the menu stays open.
    QQuickItem* microphone =
        testing::shownItem(scene.root.get(), "IslandRecordingToggle", [](QQuickItem* item) {
            return item->property("option").value<IslandToggleRow>().title == "Microphone";
        });
    ASSERT_NE(microphone, nullptr);
    ASSERT_TRUE(testing::waitUntilItemStill(scene.window, *microphone));
    QTest::mouseClick(
        &scene.window, Qt::LeftButton, {},
        microphone->mapToScene({microphone->width() / 2, microphone->height() / 2}).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.screenRecordingMicrophone.get(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(model.isRecordMenuOpen.get());

    // A mode tile starts that recording and closes the menu.
    QQuickItem* window = testing::shownItem(scene.root.get(), "IslandButton", [](QQuickItem* item) {
        return item->property("modelData").value<IslandTileRow>().title == "Window";
    });
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(&scene.window, Qt::LeftButton, {},
                      window->mapToScene({window->width() / 2, window->height() / 2}).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.calls.empty(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(requests.calls, std::vector<std::string>{"startRecording window"});
    EXPECT_FALSE(model.isRecordMenuOpen.get());

    // While recording the button shows the red capsule with the clock.
    setStatus(Status::Kind::recording);
    QQuickItem* clock = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (clock = testing::shownItem(button, "QQuickText", [](QQuickItem* text) {
                        return text->property("text").toString() == "0:00";
                    })) != nullptr;
        },
        korvane::testing::kEventDeadlineMs));
}

}  // namespace
}  // namespace korvane
