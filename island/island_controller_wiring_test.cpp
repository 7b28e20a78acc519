// The island controller as its services, settings and the desktop drive it once set up.

#include <gtest/gtest.h>

#include <chrono>

#include "island/island_components.h"
#include "island/island_controller.h"
#include "island/island_widget_context.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/testing/island_controller_harness.h"
#include "island/testing/island_test_screens.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;

class IslandControllerWiringTest : public ::testing::Test,
                                   protected testing::IslandControllerHarness {
protected:
    IslandControllerWiringTest() {
        screens.setScreens({testing::builtInScreen()});
        // The pointer far below the island, so that nothing opens by hover.
        screens.setPointerLocation(platform::ScreenPoint{700, 800});
    }

    IslandController& setUpController() {
        controller = makeController();
        controller->setUp();
        harness.mainQueue.runPending();
        return *controller;
    }

    IslandPresentation presentation() const { return controller->presentationEngine().state(); }
    const std::optional<IslandNotice>& notice() { return controller->model().notice.get(); }

    std::unique_ptr<IslandController> controller;
};

TEST_F(IslandControllerWiringTest, EveryNoticeSourceReachesTheQueueOnceTheIslandRuns) {
    auto controllerBefore = makeController();
    EXPECT_FALSE(dictation.postMessage) << "nothing is hooked before the set-up";
    controllerBefore.reset();

    setUpController();
    const IslandLevel level{IslandLevel::Kind::brightness(), 0.4};
    mediaKeys.press(level);
    ASSERT_TRUE(notice());
    EXPECT_EQ(std::get<IslandLevel>(notice()->content), level);
    EXPECT_EQ(presentation(), IslandPresentation::notice);

    EXPECT_TRUE(dictation.postMessage("Copied", IslandNoticeTint::plain));
    ASSERT_TRUE(controller->components().notices.pendingNotices().size() <= 1);

    IslandNotice drive{Uuid::random(), IslandNotice::Message{"from the alerts", {}}};
    ASSERT_TRUE(alerts.post);
    alerts.post(drive);
    ASSERT_TRUE(downloads.post);
    downloads.post("file:///home/ann/Downloads/report.pdf");
    const auto& pending = controller->components().notices.pendingNotices();
    ASSERT_FALSE(pending.empty());
    const auto* alert = std::get_if<IslandDownloadAlert>(&pending.back().content);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->url, "file:///home/ann/Downloads/report.pdf");

    // Once the controller is gone, the hooks it left answer false and do nothing.
    controller.reset();
    EXPECT_FALSE(dictation.postMessage("late", IslandNoticeTint::plain));
    mediaKeys.press(level);
    alerts.post(drive);
}

TEST_F(IslandControllerWiringTest, MarkupAndPinReachTheWindowsTheProgramHandsIn) {
    const ScreenshotRecord shelved{Uuid::random()};
    screenshot.shelfInStore = ScreenshotShelf{{shelved}};
    screenshot.shelf.set(screenshot.shelfInStore);
    screenshot.picture = ScreenshotPicture{{1, 2, 3}};
    std::vector<std::string> opened;
    captureEffects.openInMarkupEditor = [&](const ScreenshotRecord& record,
                                            const ScreenshotPicture& picture) {
        opened.push_back("markup " + std::to_string(record.id == shelved.id) +
                         std::to_string(picture.png.size()));
    };
    captureEffects.pinPicture = [&](const ScreenshotRecord& record,
                                    const ScreenshotPicture& picture) {
        opened.push_back("pin " + std::to_string(record.id == shelved.id) +
                         std::to_string(picture.png.size()));
    };
    setUpController();
    controller->components().captureActions.useScreenshot(shelved.id, ScreenshotUse::markup);
    controller->components().captureActions.useScreenshot(shelved.id, ScreenshotUse::pin);
    harness.mainQueue.runPending();
    EXPECT_EQ(opened, (std::vector<std::string>{"markup 13", "pin 13"}));
}

TEST_F(IslandControllerWiringTest, ATranslationCardStaysUntilTheUserDictatesAgain) {
    setUpController();
    ASSERT_TRUE(dictation.postTranslation);
    EXPECT_TRUE(dictation.postTranslation({"Hallo", "Hello", "en"}));
    ASSERT_TRUE(notice());
    const auto& card = std::get<IslandTranslation>(notice()->content);
    EXPECT_EQ(card.translation, "Hello");
    EXPECT_EQ(card.language, TranslationLanguage{"en"});
    harness.mainQueue.advanceBy(std::chrono::seconds(60));
    EXPECT_EQ(presentation(), IslandPresentation::notice) << "a translation stays until dismissed";

    dictation.phase.set(DictationIndicator::Phase::recording(harness.mainQueue.now()));
    harness.mainQueue.runPending();
    EXPECT_NE(presentation(), IslandPresentation::notice);
}

// The dictation phase: a due-reminders card steps aside while the user dictates and comes back
// once the dictation ends with the reminders still due; a peek opened on the dictation's strip
// folds as the dictation ends.
TEST_F(IslandControllerWiringTest, DueRemindersWaitForADictationAndItsPeekFoldsAsItEnds) {
    using Phase = DictationIndicator::Phase;
    auto remindersOnShow = [this] {
        return presentation() == IslandPresentation::notice && notice() &&
               std::holds_alternative<IslandNotice::Reminders>(notice()->content);
    };
    setUpController();
    reminders.alerting.set({ReminderItem{.id = "r1", .title = "Call Ana"}});
    ASSERT_TRUE(reminders.onDue);
    EXPECT_TRUE(reminders.onDue(false));
    harness.mainQueue.runPending();
    ASSERT_TRUE(remindersOnShow());

    for (const Phase& phase : {Phase::recording(harness.mainQueue.now()), Phase::processing()}) {
        dictation.phase.set(phase);
        harness.mainQueue.runPending();
        EXPECT_FALSE(remindersOnShow()) << "the card steps aside for the dictation";
    }
    dictation.phase.set(Phase::idle());
    harness.mainQueue.runPending();
    EXPECT_TRUE(remindersOnShow()) << "the reminders are still due";

    // The reminders done elsewhere, the card ends; a click on the dictation's strip then peeks,
    // and the dictation's end folds the peek.
    reminders.alerting.set({});
    harness.mainQueue.runPending();
    EXPECT_FALSE(remindersOnShow());
    dictation.phase.set(Phase::recording(harness.mainQueue.now()));
    harness.mainQueue.runPending();
    ASSERT_EQ(controller->presentationEngine().stripContent(), IslandStripContent::dictation);
    ASSERT_NE(panelActions.strip(), nullptr);
    panelActions.strip()->stripClicked();
    harness.mainQueue.runPending();
    ASSERT_EQ(presentation(), IslandPresentation::peek);
    ASSERT_TRUE(controller->presentationEngine().peekIsDictations());
    dictation.phase.set(Phase::idle());
    harness.mainQueue.runPending();
    EXPECT_FALSE(isOpen(presentation()));
    EXPECT_FALSE(remindersOnShow()) << "nothing was waiting";
}

TEST_F(IslandControllerWiringTest, AKeepOffQuestionShowsAMomentAfterTheDisplayAsks) {
    setUpController();
    const IslandDisplayAlert alert{7, "Studio", DisplayKind::external,
                                   harness.mainQueue.now() + std::chrono::seconds(20)};
    displays.askToKeepOff(alert);
    harness.mainQueue.advanceBy(milliseconds(590));
    EXPECT_FALSE(notice());
    harness.mainQueue.advanceBy(milliseconds(20));
    ASSERT_TRUE(notice());
    EXPECT_EQ(std::get<IslandDisplayAlert>(notice()->content), alert);

    // The display's question ending withdraws it; keeping the display off ends the question.
    displays.keepOffPending = DisplaysService::KeepOffPending{7, {}};
    std::vector<std::uint32_t> ended;
    auto keepOffEnded = displays.keepOffEnded;
    displays.keepOffEnded = [&](std::uint32_t id) {
        ended.push_back(id);
        keepOffEnded(id);
    };
    controller->keepDisplayOff(8);
    controller->keepDisplayOff(7);
    EXPECT_EQ(ended, std::vector<std::uint32_t>{7});
    EXPECT_FALSE(displays.keepOffPending);
}

TEST_F(IslandControllerWiringTest, MirroredNotificationsShowOnlyOnARestingIsland) {
    const IslandAppNotification banner{"b1", "Mail", "Ana", "", "Lunch?", std::nullopt, 1, 40};
    setUpController();
    ASSERT_TRUE(appNotifications.post);
    controller->openIsland();
    harness.mainQueue.runPending();
    ASSERT_EQ(presentation(), IslandPresentation::expanded);
    EXPECT_FALSE(appNotifications.post(banner)) << "refused while the island is open";

    controller->fold(false);
    EXPECT_TRUE(appNotifications.post(banner));
    EXPECT_EQ(presentation(), IslandPresentation::notice);
}

TEST_F(IslandControllerWiringTest, DesktopEventsRefoldTheIsland) {
    setUpController();
    controller->openIsland();
    harness.mainQueue.runPending();
    ASSERT_EQ(presentation(), IslandPresentation::expanded);
    systemEvents.post(platform::SystemEvent::menuDidBeginTracking);
    harness.mainQueue.runPending();
    EXPECT_FALSE(isOpen(presentation())) << "a menu of the program folds the open island";

    // A new screen arrangement closes and folds the island on the new displays.
    screens.setScreens(testing::builtInAndExternalScreens());
    systemEvents.post(platform::SystemEvent::screenParametersChanged);
    harness.mainQueue.runPending();
    EXPECT_EQ(controller->presentationEngine().displays().size(), 2u);
    EXPECT_FALSE(isOpen(presentation()));

    // A pinned island stays open across a change of desktop.
    controller->openIsland();
    harness.mainQueue.runPending();
    controller->model().isPinned.set(true);
    systemEvents.post(platform::SystemEvent::activeSpaceChanged);
    harness.mainQueue.runPending();
    EXPECT_EQ(presentation(), IslandPresentation::expanded);
    controller->model().isPinned.set(false);
    systemEvents.post(platform::SystemEvent::activeSpaceChanged);
    harness.mainQueue.runPending();
    EXPECT_FALSE(isOpen(presentation()));
}

TEST_F(IslandControllerWiringTest, AClickInAnotherOwnWindowFoldsTheOpenIslandButNotOneOnIt) {
    setUpController();
    controller->openIsland();
    harness.mainQueue.runPending();
    ASSERT_NE(controller->panel(), nullptr);
    platform::MonitoredEvent click;
    click.type = platform::MonitoredEventType::leftMouseDown;
    click.window = controller->panel()->windowId();
    EXPECT_TRUE(eventMonitors.sendToOwnWindow(click));
    EXPECT_EQ(presentation(), IslandPresentation::expanded);

    click.window = controller->panel()->windowId() + 1000;
    EXPECT_TRUE(eventMonitors.sendToOwnWindow(click));
    EXPECT_FALSE(isOpen(presentation()));
}

TEST_F(IslandControllerWiringTest, ServiceActivityFollowsTheStartAndTheSwitches) {
    settings.islandMeetingSoonEnabled.set(true);
    settings.islandMediaKeysEnabled.set(false);
    setUpController();
    EXPECT_TRUE(meetingSoon.enabled);
    ASSERT_FALSE(mediaKeys.switches.empty());
    EXPECT_FALSE(mediaKeys.switches.back());
    EXPECT_EQ(nowPlaying.calls.back(), "activate");

    settings.islandMediaKeysEnabled.set(true);
    EXPECT_TRUE(mediaKeys.switches.back());
    settings.islandMeetingSoonEnabled.set(false);
    EXPECT_FALSE(meetingSoon.enabled);

    // The free position suspends the system alerts and the mirrored notifications.
    settings.islandPosition.set(IslandPosition::free);
    EXPECT_TRUE(alerts.isSuspended);
    EXPECT_TRUE(appNotifications.isSuspended);
    settings.islandPosition.set(IslandPosition::top);
    EXPECT_FALSE(alerts.isSuspended);
}

// An older copy of the program held the media keys as this one started; once it has gone the
// island asks for them again, as their switch stands.
TEST_F(IslandControllerWiringTest, ClaimingKeysAgainAsksForTheMediaKeysWhileSwitchedOn) {
    settings.islandMediaKeysEnabled.set(true);
    auto beforeSetUp = makeController();
    beforeSetUp->claimKeysAgain();
    EXPECT_TRUE(mediaKeys.switches.empty()) << "nothing is taken before the island runs";
    beforeSetUp.reset();

    setUpController();
    mediaKeys.switches.clear();
    controller->claimKeysAgain();
    EXPECT_EQ(mediaKeys.switches, std::vector<bool>{true});
    settings.islandMediaKeysEnabled.set(false);
    mediaKeys.switches.clear();
    controller->claimKeysAgain();
    EXPECT_EQ(mediaKeys.switches, std::vector<bool>{false}) << "switched off, they stay off";
}

TEST_F(IslandControllerWiringTest, TheIslandCarriesTheDictationWhereItHasARidud) {
    struct Case {
        std::vector<platform::Screen> screens;
        IslandPosition position;
        bool dictationEnabled;
        bool carries;
    };
    const platform::Screen notchless{{0, 0, 1920, 1080}, {0, 25, 1920, 1055}};
    const Case cases[] = {
        {{testing::builtInScreen()}, IslandPosition::top, true, true},
        {{testing::builtInScreen()}, IslandPosition::top, false, false},
        {{testing::builtInScreen()}, IslandPosition::free, true, false},
        {{notchless}, IslandPosition::bottom, true, true},
    };
    for (const Case& item : cases) {
        screens.setScreens(item.screens);
        settings.islandPosition.set(item.position);
        settings.islandDictationEnabled.set(item.dictationEnabled);
        dictation.ridudCarries.set(!item.carries);
        setUpController();
        EXPECT_EQ(dictation.ridudCarries.get(), item.carries)
            << static_cast<int>(item.position) << " " << item.dictationEnabled;
        controller.reset();
    }
}

// At the bottom edge the drawn ridud stands in for the resting island: a change of the shape
// builds it again in the new shape, though the displays stay as they were.
TEST_F(IslandControllerWiringTest, TheDrawnRidudAtTheBottomEdgeTakesANewShape) {
    makesStandIns = true;
    screens.setScreens({{{0, 0, 1920, 1080}, {0, 25, 1920, 1055}}});
    settings.islandPosition.set(IslandPosition::bottom);
    settings.islandShape.set(IslandShapeStyle::ridud);
    setUpController();
    ASSERT_FALSE(standInsMade.empty());
    EXPECT_EQ(standInsMade.back().style, IslandShapeStyle::ridud);
    for (const IslandShapeStyle shape : {IslandShapeStyle::pill, IslandShapeStyle::ridud}) {
        const std::size_t before = standInsMade.size();
        settings.islandShape.set(shape);
        ASSERT_GT(standInsMade.size(), before) << "the drawn ridud was not built again";
        EXPECT_EQ(standInsMade.back().style, shape);
    }
}

TEST_F(IslandControllerWiringTest, AFinishedTimerPeeksUnlessStaleOrFree) {
    setUpController();
    ASSERT_TRUE(timer.onFinished);
    EXPECT_FALSE(timer.onFinished(true));
    EXPECT_TRUE(timer.onFinished(false));
    EXPECT_EQ(presentation(), IslandPresentation::peek);
    controller->fold(false);
    settings.islandPosition.set(IslandPosition::free);
    EXPECT_FALSE(timer.onFinished(false));
}

TEST_F(IslandControllerWiringTest, TheLockScreenAndTheMeetingCountdownReachTheIsland) {
    setUpController();
    EXPECT_EQ(meetingCountdown.surface, &controller->components().meetingPrompt);
    ASSERT_TRUE(lockScreen.makeContext);
    const auto context = lockScreen.makeContext();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->placement, IslandWidgetPlacement::lockScreen);
    EXPECT_EQ(context->model, &controller->model());
    EXPECT_EQ(context->timer, &timer);
    lockScreen.openPage(IslandTab::timer);
    harness.mainQueue.runPending();
    EXPECT_EQ(controller->model().tab.get(), IslandTab::timer);
    EXPECT_EQ(presentation(), IslandPresentation::expanded);
    controller.reset();
    EXPECT_FALSE(lockScreen.makeContext());
    EXPECT_EQ(meetingCountdown.surface, nullptr) << "no countdown shows on a gone island";
}

TEST_F(IslandControllerWiringTest, LeavingAPageOrTheOpenIslandLetsGoOfTheKeyboard) {
    setUpController();
    controller->openIsland();
    harness.mainQueue.runPending();
    controller->model().show(IslandTab::calculator);
    EXPECT_EQ(calculator.calls.back(), "startTyping");
    controller->model().show(IslandTab::emoji);
    EXPECT_EQ(emoji.calls.back(), "startTyping");
    EXPECT_EQ(apps.calls.back(), "closePicker");
    controller->fold(true);
    harness.mainQueue.runPending();
    EXPECT_EQ(emoji.calls.back(), "reset");
    EXPECT_EQ(calculator.calls.back(), "stopTyping");
}

TEST_F(IslandControllerWiringTest, ARunningToolShowsItsStripAndChatBringsUpTheAskBar) {
    setUpController();
    EXPECT_EQ(presentation(), IslandPresentation::hidden) << "nothing to show at rest";
    stopwatch.toggle();
    harness.mainQueue.runPending();
    EXPECT_EQ(presentation(), IslandPresentation::compact);
    EXPECT_EQ(controller->presentationEngine().stripContent(), IslandStripContent::stopwatch);

    controller->openChat(true);
    EXPECT_EQ(controller->model().tab.get(), IslandTab::chat);
    harness.mainQueue.advanceBy(milliseconds(400));
    EXPECT_EQ(presentation(), IslandPresentation::expanded);
    EXPECT_TRUE(askBar.isPresented());
    EXPECT_TRUE(askBar.isKey()) << "the ask bar takes the keyboard";

    controller->model().show(IslandTab::home);
    EXPECT_FALSE(askBar.isPresented()) << "leaving the Chat page closes the ask bar";
}

TEST_F(IslandControllerWiringTest, BeforeTheIslandRunsTheMeetingsWindowOpensOnItsOwn) {
    controller = makeController();
    controller->showMeetings(std::nullopt);
    ASSERT_EQ(meetingsWindow.calls, std::vector<std::string>{"showStandalone"});
    ASSERT_TRUE(meetingsWindow.workspaceMaker);
    IslandMeetingsWorkspace workspace =
        meetingsWindow.workspaceMaker(IslandMeetingsWindowController::Placement::standalone);
    EXPECT_EQ(workspace.placement, IslandMeetingsWindowController::Placement::standalone);
    EXPECT_EQ(&workspace.navigation, &controller->model().meetings());
    EXPECT_EQ(&workspace.coordinator, &meetingsCoordinator);
    std::optional<SettingsDestination> opened;
    controller->onOpenSettings = [&](const SettingsDestination& at) { opened = at; };
    workspace.actions.openSettingsAt({SettingsPane::calendar, std::nullopt});
    EXPECT_TRUE(opened);
    workspace.onClose();
    EXPECT_EQ(meetingsWindow.calls.back(), "dismiss");
    EXPECT_FALSE(meetingsWindow.placement);

    controller.reset();
    opened.reset();
    workspace.actions.openSettingsAt({SettingsPane::calendar, std::nullopt});
    EXPECT_FALSE(opened) << "the window outlives the island's actions";
}

TEST_F(IslandControllerWiringTest, TheRootViewActsThroughTheControllersActions) {
    setUpController();
    stopwatch.toggle();
    harness.mainQueue.runPending();
    ASSERT_EQ(presentation(), IslandPresentation::compact);
    ASSERT_NE(panelActions.strip(), nullptr) << "the panel was made with the page actions";
    panelActions.strip()->stripClicked();
    harness.mainQueue.runPending();
    EXPECT_EQ(presentation(), IslandPresentation::expanded)
        << "the stopwatch strip opens the island";

    settings.islandPosition.set(IslandPosition::free);
    panelActions.strip()->moveIsland();
    EXPECT_TRUE(controller->presentationEngine().isMovingIsland());

    IslandActions kept = panelActions;
    controller.reset();
    EXPECT_EQ(kept.strip(), nullptr) << "a record kept by an old view reaches nothing";
    EXPECT_EQ(kept.tools(), nullptr);
}

}  // namespace
}  // namespace korvane
