// The island's assistant strip, peek, band button and menu over a glance: what they show as the
// glance and the virtual clock move, where their recording dots sit, what their buttons send, and
// the peek and the menu in the island's root view.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <functional>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/strip/island_activity.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_displays.h"
#include "island/views/assistant/island_assistant_view_model.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_view_scene.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using enum AssistantMode;
using Kind = IslandAssistantAction::Kind;

IslandMetrics topMetrics() {
    IslandDisplay display = testing::standInIslandDisplay();
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

class IslandAssistantViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    ManualScheduler scheduler;
    IslandModel model{topMetrics(), scheduler};
    testing::IslandAssistantGlanceSim glance;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

TEST_F(IslandAssistantViewsTest, TheStripCountsFromTheStartAndTheDotBlinks) {
    IslandAssistantViewModel assistant(model, glance, actions, false);
    EXPECT_FALSE(assistant.listening());
    EXPECT_EQ(assistant.modeSymbol(), "bubble.left.and.text.bubble.right.fill");
    EXPECT_FALSE(assistant.hasStart());
    EXPECT_EQ(assistant.elapsed(), "");

    QSignalSpy changed(&assistant, &IslandAssistantViewModel::changed);
    glance.modes.set({liveAnswers});
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(assistant.listening());
    EXPECT_EQ(assistant.modeSymbol(), "wand.and.stars");
    glance.startedAt.set(scheduler.now() + 3s);
    EXPECT_EQ(assistant.elapsed(), "0:00") << "never negative";
    glance.startedAt.set(scheduler.now());

    QSignalSpy ticked(&assistant, &IslandAssistantViewModel::ticked);
    std::vector<double> opacities{assistant.dotOpacity()};
    for (int second = 0; second < 3; ++second) {
        scheduler.advanceBy(1s);
        opacities.push_back(assistant.dotOpacity());
    }
    EXPECT_GE(ticked.size(), 3);
    EXPECT_EQ(assistant.elapsed(), "0:03");
    EXPECT_NE(opacities[0], opacities[1]);
    EXPECT_EQ(opacities[0], opacities[2]);
    EXPECT_EQ(std::min(opacities[0], opacities[1]), 0.35);
    EXPECT_EQ(std::max(opacities[0], opacities[1]), 1.0);
    scheduler.advanceBy(65min);
    EXPECT_EQ(assistant.elapsed(), "1:05:03");

    IslandAssistantViewModel still(model, glance, actions, true);
    for (int second = 0; second < 2; ++second) {
        scheduler.advanceBy(1s);
        EXPECT_EQ(still.dotOpacity(), 1.0);
    }
}

TEST_F(IslandAssistantViewsTest, ThePeeksControlsSendTheLeadingModesRequests) {
    IslandAssistantViewModel assistant(model, glance, actions, false);
    // Nothing listens: open goes to the meeting notes, Stop and a tap send nothing.
    assistant.open();
    assistant.stop();
    assistant.tapCard();
    ASSERT_EQ(requests.assistant.actions.size(), 1u);
    EXPECT_EQ(requests.assistant.actions[0], (IslandAssistantAction{Kind::open, meetingNotes}));
    EXPECT_TRUE(requests.assistant.meetings.empty());

    glance.modes.set({liveAnswers, meetingNotes});
    glance.title.set("Weekly sync");
    glance.isMicMuted.set(true);
    EXPECT_EQ(assistant.title(), "Weekly sync");
    EXPECT_EQ(assistant.subtitle(), "Meeting Notes · Mic Off");
    EXPECT_EQ(assistant.microphoneTitle(), "Mic Off");
    EXPECT_EQ(assistant.microphoneSymbol(), "mic.slash.fill");
    EXPECT_EQ(assistant.openSymbol(), "list.clipboard");
    assistant.toggleMicrophone();
    assistant.stop();
    assistant.tapCard();
    EXPECT_EQ(requests.assistant.actions,
              (std::vector<IslandAssistantAction>{{Kind::open, meetingNotes},
                                                  {Kind::toggleMicrophone, std::nullopt},
                                                  {Kind::stop, meetingNotes}}));
    ASSERT_EQ(requests.assistant.meetings.size(), 1u);
    EXPECT_EQ(requests.assistant.meetings[0].kind, IslandMeetingAction::Kind::showPage);
    EXPECT_EQ(requests.assistant.meetings[0].focus,
              IslandMeetingFocus{IslandMeetingFocus::Recording{}});

    // Once the controller is gone nothing is sent.
    requests.alive.reset();
    assistant.stop();
    EXPECT_EQ(requests.assistant.actions.size(), 3u);
}

// The recording dot sits at the top-trailing corner of what it marks, moved out from it: on the
// strip 5 across, 4 right and 2 up of the mode symbol's corner; on the band button 7 across, 1
// right and 1 up of the face's.
TEST_F(IslandAssistantViewsTest, TheRecordingDotsSitOffTheCornersOfWhatTheyMark) {
    IslandAssistantViewModel assistant(model, glance, actions, true);
    glance.modes.set({liveAnswers});
    testing::QmlScene strip;
    ASSERT_EQ(strip.loadFile(
                  "qrc:/qt/qml/Korvane/Island/IslandAssistantStripRow.qml", {120, 32},
                  {{"assistant", QVariant::fromValue(&assistant)}, {"width", 120}, {"height", 32}}),
              "");
    testing::QmlScene band;
    ASSERT_EQ(band.loadFile("qrc:/qt/qml/Korvane/Island/IslandAssistantButton.qml", {60, 60},
                            {{"assistant", QVariant::fromValue(&assistant)}, {"size", 28}}),
              "");
    const auto dotIn = [](QQuickItem* root) {
        return testing::shownItem(root, "IslandRecordingDot");
    };
    QQuickItem* stripDot = dotIn(strip.root.get());
    QQuickItem* symbol = testing::shownItem(strip.root.get(), "SymbolIcon");
    QQuickItem* buttonDot = dotIn(band.root.get());
    QQuickItem* face = buttonDot ? buttonDot->parentItem() : nullptr;
    using testing::placeIn;
    testing::expectItemValues({
        {"the strip's dot is 5 across", [&] { return testing::valueOf(stripDot, "width"); }, 5},
        {"its trailing edge 4 right of the symbol's",
         [&] {
             return placeIn(stripDot, strip.root.get()).right() -
                    placeIn(symbol, strip.root.get()).right();
         },
         4},
        {"its top 2 above the symbol's",
         [&] {
             return placeIn(symbol, strip.root.get()).top() -
                    placeIn(stripDot, strip.root.get()).top();
         },
         2},
        {"the button's dot is 7 across", [&] { return testing::valueOf(buttonDot, "width"); }, 7},
        {"its trailing edge 1 right of the face's",
         [&] {
             return placeIn(buttonDot, face).right() - testing::valueOf(face, "width").toDouble();
         },
         1},
        {"its top 1 above the face's", [&] { return -placeIn(buttonDot, face).top(); }, 1},
    });
}

TEST_F(IslandAssistantViewsTest, TheIslandPeeksWithTheAssistantCardAndItsStopButton) {
    IslandDisplay display = testing::standInIslandDisplay();
    IslandModel model(IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true), scheduler);
    glance.modes.set({meetingNotes});
    glance.title.set("Weekly sync");
    IslandViewModel root(model, IslandViewParts{.assistant = &glance});
    root.setActions(requests.record());
    IslandActivity activity;
    activity.assistantEnabled = true;
    activity.assistantListening = true;
    root.setActivity(activity);
    model.presentation.set(IslandPresentation::peek);
    ASSERT_EQ(root.peek()->kind(), IslandRootPeek::Assistant);
    ASSERT_FALSE(root.peek()->source().isEmpty()) << "the assistant's peek is built";

    testing::QmlScene scene;
    const auto problem = testing::showIslandView(scene, root);
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* stop = testing::waitForShownItem(scene, "IslandProminentCapsule");
    ASSERT_NE(stop, nullptr);
    QQuickItem* title = testing::shownItem(scene.root.get(), "QQuickText", [](QQuickItem* text) {
        return text->property("text").toString() == "Weekly sync";
    });
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->mapToScene({0, 0}).y(), root.peekStripHeight())
        << "the card hangs below the strip at the top edge";

    // Let the peek settle in before clicking.
    ASSERT_TRUE(testing::waitUntilItemStill(scene.window, *stop));
    const QPointF centre = stop->mapToScene({stop->width() / 2, stop->height() / 2});
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.assistant.actions.empty(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(requests.assistant.actions.back(), (IslandAssistantAction{Kind::stop, meetingNotes}));
}

TEST_F(IslandAssistantViewsTest, TheButtonTogglesOnAClickAndOpensTheMenuOnAHold) {
    IslandAssistantViewModel assistant(model, glance, actions, false);
    EXPECT_EQ(assistant.buttonSymbol(), "bubble.left.and.text.bubble.right");
    EXPECT_EQ(assistant.buttonValue(), "Off");
    EXPECT_DOUBLE_EQ(assistant.buttonFrameHeight(),
                     model.metrics.get().edgeInset - model.metrics.get().bandInset);
    assistant.pressed(5, 5);
    assistant.released();
    assistant.clicked();
    ASSERT_EQ(requests.assistant.actions.size(), 1u);
    EXPECT_EQ(requests.assistant.actions[0], (IslandAssistantAction{Kind::togglePanel}));

    model.isKeepAwakeMenuOpen.set(true);
    QSignalSpy menu(&assistant, &IslandAssistantViewModel::menuChanged);
    assistant.pressed(5, 5);
    assistant.moved(9, 8);
    scheduler.advanceBy(400ms);
    EXPECT_TRUE(assistant.menuOpen());
    EXPECT_FALSE(menu.isEmpty());
    EXPECT_FALSE(model.isKeepAwakeMenuOpen.get()) << "the other tool menus close";
    assistant.released();
    assistant.clicked();
    EXPECT_EQ(requests.assistant.actions.size(), 1u) << "the release after a hold is swallowed";

    glance.modes.set({liveAnswers});
    EXPECT_EQ(assistant.buttonSymbol(), "bubble.left.and.text.bubble.right.fill");
    EXPECT_EQ(assistant.buttonHelp(), "AI Assistant is listening — hold to stop");
}

TEST_F(IslandAssistantViewsTest, TheMenuStartsStopsAndOpensTheSettingsClosingItself) {
    IslandAssistantViewModel assistant(model, glance, actions, false);
    EXPECT_FALSE(assistant.hasAnchor()) << "no bounds, no card";
    assistant.setAnchor(400, 50, 28, 28);
    // The overlay starts at (100, 40) in the window.
    const IslandPopOutPlace placed = assistant.placeMenu(100, 40, 700, 300);
    EXPECT_DOUBLE_EQ(placed.x, 314 - 172);
    EXPECT_DOUBLE_EQ(placed.y, 10 + 28 + 8);
    EXPECT_TRUE(placed.pointsUp);
    EXPECT_DOUBLE_EQ(placed.pointerX, 172);

    glance.modes.set({meetingNotes});
    const QList<IslandModeButtonRow> buttons = assistant.modeButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].title, "Assist");
    EXPECT_FALSE(buttons[0].active);
    EXPECT_EQ(buttons[1].title, "Stop Meeting Notes");
    EXPECT_TRUE(buttons[1].active);

    assistant.openMenu();
    assistant.chooseMode(1);
    EXPECT_FALSE(assistant.menuOpen());
    assistant.openMenu();
    assistant.chooseMode(0);
    assistant.chooseMode(2);
    EXPECT_EQ(requests.assistant.actions,
              (std::vector<IslandAssistantAction>{{Kind::stop, meetingNotes},
                                                  {Kind::listen, liveAnswers}}));

    assistant.openMenu();
    assistant.openAssistantSettings();
    EXPECT_FALSE(assistant.menuOpen());
    const std::vector<SettingsDestination> assistantSettings{
        {SettingsPane::assistant, std::nullopt}};
    EXPECT_EQ(requests.assistant.settings, assistantSettings);
}

TEST_F(IslandAssistantViewsTest, HoldingTheBandButtonShowsTheMenuUnderIt) {
    IslandViewModel root(model, IslandViewParts{.assistant = &glance});
    root.setActions(requests.record());
    model.show(IslandTab::meetings);
    model.presentation.set(IslandPresentation::expanded);

    testing::QmlScene scene;
    const auto problem = testing::showIslandView(scene, root);
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* button = testing::waitForShownItem(scene, "IslandAssistantButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(testing::waitUntilItemStill(scene.window, *button));
    const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
    // Pointed at, the button shows its tip; the menu its hold opens sends the tip away.
    const auto tipShown = [&] {
        return testing::shownItem(scene.window.contentItem(), "QQuickText", [](QQuickItem* text) {
                   return text->property("text").toString() ==
                          "AI Assistant — hold to start listening";
               }) != nullptr;
    };
    QTest::mouseMove(&scene.window, centre.toPoint());
    ASSERT_TRUE(QTest::qWaitFor(tipShown, korvane::testing::kEventDeadlineMs));
    QTest::mousePress(&scene.window, Qt::LeftButton, {}, centre.toPoint());
    scheduler.advanceBy(400ms);
    ASSERT_TRUE(model.isAssistantMenuOpen.get());
    QQuickItem* card = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (card = testing::shownItem(scene.root.get(), "IslandPanelCard")) != nullptr; },
        korvane::testing::kEventDeadlineMs));
    EXPECT_GT(card->mapToScene({0, 0}).y(), centre.y()) << "below the button at the top edge";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tipShown(); }, korvane::testing::kEventDeadlineMs))
        << "the button's tip stays up with its menu";
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_TRUE(requests.assistant.actions.empty()) << "the hold's release toggles nothing";

    // A mode button starts listening and closes the menu.
    QQuickItem* live = testing::shownItem(scene.root.get(), "IslandButton", [](QQuickItem* item) {
        return item->property("modelData").value<IslandModeButtonRow>().title == "Assist";
    });
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(testing::waitUntilItemStill(scene.window, *live));
    QTest::mouseClick(&scene.window, Qt::LeftButton, {},
                      live->mapToScene({live->width() / 2, live->height() / 2}).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.assistant.actions.empty(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(requests.assistant.actions.back(),
              (IslandAssistantAction{Kind::listen, liveAnswers}));
    EXPECT_FALSE(model.isAssistantMenuOpen.get());
}

}  // namespace
}  // namespace korvane
