#include "island/island_controller.h"

#include <gtest/gtest.h>

#include "island/presentation/island_presentation_engine.h"
#include "island/testing/island_controller_harness.h"

namespace korvane {
namespace {

class IslandControllerTest : public ::testing::Test, protected testing::IslandControllerHarness {};

TEST_F(IslandControllerTest, FirstMetricsComeFromThePrimaryScreenElseAFixedDisplay) {
    struct Case {
        std::vector<platform::Screen> screens;
        double centerX;
        double edgeY;
    };
    const Case cases[] = {
        {{{{0, 0, 1920, 1080}, {0, 30, 1920, 1050}}}, 960, 1080},
        {{{{0, 0, 1280, 800}, {0, 0, 1280, 800}}, {{1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}}},
         640,
         800},
        {{}, 720, 900},
    };
    for (const Case& item : cases) {
        screens.setScreens(item.screens);
        auto controller = makeController();
        const IslandMetrics& metrics = controller->model().metrics.get();
        EXPECT_EQ(metrics.style, IslandShapeStyle::ridud);
        EXPECT_EQ(metrics.edge, IslandEdge::top);
        EXPECT_EQ(metrics.centerX, item.centerX) << item.screens.size() << " screens";
        EXPECT_EQ(metrics.edgeY, item.edgeY) << item.screens.size() << " screens";
        EXPECT_FALSE(controller->isSetUp());
    }
}

TEST_F(IslandControllerTest, SetUpStartsEveryServiceOnceAndASecondCallDoesNothing) {
    screenshot.shelfInStore.records.push_back({});
    auto controller = makeController();
    controller->setUp();
    controller->setUp();
    EXPECT_TRUE(controller->isSetUp());
    EXPECT_EQ(screenCleaning.starts, 1);
    EXPECT_TRUE(screenshot.isLoaded);
    EXPECT_EQ(screenshot.calls, std::vector<std::string>{"storedShelf"});
    EXPECT_EQ(screenshot.shelf.get(), screenshot.shelfInStore);
    EXPECT_TRUE(colorPicker.isLoaded);
    EXPECT_EQ(colorPicker.storeReads, 1);
    EXPECT_EQ(clipboard.calls, std::vector<std::string>{"start"});
    EXPECT_EQ(calculator.calls, std::vector<std::string>{"startObserving"});
    EXPECT_EQ(emoji.calls, std::vector<std::string>{"startObserving"});
    EXPECT_EQ(assistant.starts, 1);
    EXPECT_EQ(apps.calls, std::vector<std::string>{"startObserving"});
    EXPECT_EQ(downloads.starts, 1);
    EXPECT_EQ(wallpaper.suspensions, std::vector<bool>{false});
    EXPECT_EQ(dictationObserved, 1);
    EXPECT_EQ(microphone.calls, std::vector<std::string>{"startListening"});
    EXPECT_EQ(displays.starts, 1);
    EXPECT_EQ(alerts.calls, std::vector<std::string>{"start"});
    EXPECT_GT(remindersHarness.events.observerCount(), 0) << "the reminders are activated";
    EXPECT_TRUE(appNotifications.watching());
    for (IslandFloatingLayer* layer :
         {askBar.floating, meetingsWindow.floating, remindersWindow.floating})
        EXPECT_EQ(layer, &controller->model().floating());
}

TEST_F(IslandControllerTest, AStoreAlreadyLoadedIsNotReadAgain) {
    screenshot.isLoaded = true;
    colorPicker.isLoaded = true;
    makeController()->setUp();
    EXPECT_TRUE(screenshot.calls.empty());
    EXPECT_EQ(colorPicker.storeReads, 0);
}

TEST_F(IslandControllerTest, ThePanelIsMadeOnceAtTheWindowFrameUntilReleased) {
    auto controller = makeController();
    EXPECT_EQ(controller->panel(), nullptr);
    platform::IslandPanelWindow* panel = controller->preparePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(controller->preparePanel(), panel);
    EXPECT_EQ(panelsMade, 1);
    EXPECT_EQ(panel->frame(), controller->model().metrics.get().windowFrame);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->sharingType(), platform::WindowSharingType::readOnly);
    controller->releasePanel();
    EXPECT_EQ(controller->panel(), nullptr);
    controller->preparePanel();
    EXPECT_EQ(panelsMade, 2);

    makePanel = nullptr;
    EXPECT_EQ(makeController()->preparePanel(), nullptr);
}

TEST_F(IslandControllerTest, KeepAwakeFollowsItsSettingFromSetUpOn) {
    settings.keepAwakeStaysActive.set(true);
    auto controller = makeController();
    EXPECT_FALSE(keepAwake.staysActive.get());
    controller->setUp();
    EXPECT_TRUE(keepAwake.staysActive.get());
    EXPECT_EQ(keepAwake.updates, 1);
    settings.keepAwakeStaysActive.set(false);
    EXPECT_FALSE(keepAwake.staysActive.get());
    EXPECT_EQ(keepAwake.updates, 2);
}

TEST_F(IslandControllerTest, FeaturesOfferWeatherButNeverSongRecognition) {
    auto controller = makeController();
    IslandModel& model = controller->model();
    EXPECT_EQ(model.features.get(), (IslandFeatures{true, false}));
    controller->setUp();
    EXPECT_EQ(model.features.get(), (IslandFeatures{true, false}));
}

TEST_F(IslandControllerTest, PagesWhoseFeatureIsSwitchedOffGiveWayToHome) {
    struct Case {
        IslandTab page;
        std::function<void(AppSettings&)> switchOff;
        IslandTab expected;
    };
    const Case cases[] = {
        {IslandTab::weather, [](AppSettings& s) { s.islandWeatherEnabled.set(false); },
         IslandTab::home},
        {IslandTab::notifications,
         [](AppSettings& s) { s.islandAppNotificationsKeepList.set(false); }, IslandTab::home},
        {IslandTab::notifications,
         [](AppSettings& s) { s.islandAppNotificationsEnabled.set(false); }, IslandTab::home},
        {IslandTab::music, [](AppSettings& s) { s.islandWeatherEnabled.set(false); },
         IslandTab::music},
    };
    for (const Case& item : cases) {
        settings.islandWeatherEnabled.set(true);
        settings.islandAppNotificationsEnabled.set(true);
        settings.islandAppNotificationsKeepList.set(true);
        auto controller = makeController();
        controller->setUp();
        controller->model().show(item.page);
        item.switchOff(settings);
        EXPECT_EQ(controller->model().tab.get(), item.expected) << islandTabTitle(item.page);
    }
}

TEST_F(IslandControllerTest, CompanionWindowsAreAnsweredByThePagesNavigation) {
    auto controller = makeController();
    controller->setUp();
    IslandMeetingsNavigation& meetings = controller->model().meetings();
    EXPECT_FALSE(meetingsWindow.escapeHandler());
    meetings.onEscape = [] { return true; };
    EXPECT_TRUE(meetingsWindow.escapeHandler());
    int saves = 0;
    IslandMeetingNotesWriter writer;
    writer.editAnswer = [&saves](auto, Uuid, std::string) { ++saves; };
    meetings.editor.connect(harness.mainQueue, writer);
    meetings.editor.begin(Uuid::random(), "Notes");
    meetings.editor.setText("Notes, edited");
    meetingsWindow.onHide();
    EXPECT_EQ(saves, 1) << "hiding the window saves the pending edit at once";
    EXPECT_FALSE(meetings.editor.savePending());

    EXPECT_FALSE(remindersWindow.escapeHandler());
    controller->model().reminders().draft.set("Call Ana");
    EXPECT_TRUE(remindersWindow.escapeHandler());
    EXPECT_EQ(controller->model().reminders().draft.get(), "");

    // The page the window is built over: the island model's page state, and actions that reach
    // the island's own components.
    const auto workspace = remindersWindow.workspace();
    ASSERT_TRUE(workspace);
    EXPECT_EQ(&workspace->navigation, &controller->model().reminders());
    const std::int64_t focus = workspace->navigation.focusRequest.get();
    workspace->actions.dictate();
    EXPECT_EQ(workspace->navigation.focusRequest.get(), focus + 1);
    controller.reset();
    EXPECT_FALSE(remindersWindow.escapeHandler());
    EXPECT_FALSE(remindersWindow.workspace());
    EXPECT_FALSE(meetingsWindow.escapeHandler());
    meetingsWindow.onHide();
}

TEST_F(IslandControllerTest, OpeningChoosesTheDisplayAndOnAnOpenIslandOnlySwitchesThePage) {
    screens.setScreens(
        {{{0, 0, 1280, 800}, {0, 0, 1280, 800}}, {{1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}}});
    auto controller = makeController();
    controller->setUp();
    const IslandPresentationEngine& engine = controller->presentationEngine();
    // The display the open island shows on (its x), and whether the pointer counts as on it.
    auto shown = [&] {
        harness.mainQueue.runPending();
        EXPECT_EQ(controller->model().presentation.get(), IslandPresentation::expanded);
        return std::pair<double, bool>(
            engine.activeDisplay() ? engine.activeDisplay()->frame.x : -1,
            engine.hover().hasEntered);
    };
    screens.setPointerLocation(platform::ScreenPoint{1500, 500});
    controller->openIsland();
    EXPECT_EQ(shown(), (std::pair<double, bool>{1280, false}));
    controller->fold(false);
    screens.setFocusedWindowFrame(platform::ScreenRect{100, 100, 400, 300});
    controller->open(IslandTab::timer);
    EXPECT_EQ(controller->model().tab.get(), IslandTab::timer);
    EXPECT_EQ(shown(), (std::pair<double, bool>{0, false}));

    IslandAnimation seen;
    Subscription watch = controller->model().tab.subscribe(
        [&](IslandTab) { seen = controller->model().animation(); });
    screens.setFocusedWindowFrame(platform::ScreenRect{1400, 100, 400, 300});
    controller->open(IslandTab::clipboard, true);
    EXPECT_EQ(controller->model().tab.get(), IslandTab::clipboard);
    EXPECT_EQ(seen, kIslandSpringC);
    EXPECT_EQ(shown(), (std::pair<double, bool>{0, false}));
}

TEST_F(IslandControllerTest, SetUpStartsTheIslandWhichThenOpensFromOutside) {
    screens.setScreens(
        {{{0, 0, 1280, 800}, {0, 0, 1280, 800}}, {{1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}}});
    screens.setPointerLocation(platform::ScreenPoint{1500, 500});
    auto controller = makeController();
    int posted = 0;
    Subscription watch = notifications.observe(IslandController::kQuickControlsDidShow,
                                               [&](const Notification&) { ++posted; });
    controller->setUp();
    ASSERT_TRUE(controller->hasStarted());

    controller->openIsland();
    harness.mainQueue.runPending();
    EXPECT_EQ(controller->model().presentation.get(), IslandPresentation::expanded);
    ASSERT_TRUE(controller->presentationEngine().activeDisplay());
    EXPECT_EQ(controller->presentationEngine().activeDisplay()->frame.x, 1280);
    ASSERT_NE(controller->panel(), nullptr);
    EXPECT_TRUE(controller->panel()->isVisible());
    // Presses beside the open island reach the windows below the panel.
    EXPECT_EQ(controller->panel()->inputArea(), controller->presentationEngine().onScreenRect());

    controller->openQuickControls();
    EXPECT_EQ(controller->model().tab.get(), IslandTab::quickControls);
    EXPECT_EQ(posted, 1);
}

TEST_F(IslandControllerTest, EntryPointsThatNeedARunningIslandWaitForIt) {
    auto controller = makeController();
    int posted = 0;
    Subscription watch = notifications.observe(IslandController::kQuickControlsDidShow,
                                               [&](const Notification&) { ++posted; });
    controller->openQuickControls();
    controller->openChat(true);
    EXPECT_EQ(controller->model().tab.get(), IslandTab::home);
    EXPECT_EQ(posted, 0);

    const IslandMeetingFocus recording{IslandMeetingFocus::Recording{}};
    controller->showMeetings(recording);
    EXPECT_EQ(controller->model().meetings().focus.get(), recording);
    EXPECT_EQ(controller->model().tab.get(), IslandTab::home);
}

TEST_F(IslandControllerTest, AFoldDismissesWhatTheCapturesLeftOnShow) {
    // Left on show, a capture's result would be the peek every later hover of a strip opens,
    // and the island could not be opened until it went.
    auto controller = makeController();
    controller->setUp();
    controller->openIsland();
    harness.mainQueue.runPending();
    screenshot.preview.set(ScreenshotPreview{ScreenshotPreview::Text{"42"}});
    recorder.preview.set(ScreenRecordingPreview{ScreenRecordingPreview::Gif{"/tmp/a.gif"}});
    colorPicker.preview.set(PickedColor{});

    controller->fold(false);
    harness.mainQueue.runPending();
    EXPECT_FALSE(screenshot.preview.get().has_value());
    EXPECT_FALSE(recorder.preview.get().has_value());
    EXPECT_FALSE(colorPicker.preview.get().has_value());
}

}  // namespace
}  // namespace korvane
