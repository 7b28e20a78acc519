// The island's actions as QML calls them, the band's and the page content's view models, the tool
// rows, the page slot and the window drag area.

#include <gtest/gtest.h>

#include <QJSValue>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever

#include "core/manual_scheduler.h"
#include "island/actions/island_settings_link.h"
#include "island/island_controller.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/testing/island_controller_harness.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_screens.h"
#include "island/views/island_actions_object.h"
#include "island/views/island_band_view_model.h"
#include "island/views/island_chrome_button_model.h"
#include "island/views/island_content_view_model.h"
#include "platform/sim/defaults_store_sim.h"
#include "tools/testing/battery_service_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class IslandActionsObjectTest : public ::testing::Test, protected testing::IslandControllerHarness {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandActionsObjectTest() {
        screens.setScreens({testing::builtInScreen()});
        screens.setPointerLocation(platform::ScreenPoint{700, 800});
        controller = makeController();
        controller->setUp();
        harness.mainQueue.runPending();
        // A running stopwatch shows the island's strip, for which the panel is made.
        stopwatch.toggle();
        harness.mainQueue.runPending();
        controller->onOpenSettings = [this](const SettingsDestination& at) {
            opened.push_back(at);
        };
    }

    std::unique_ptr<IslandController> controller;
    std::vector<SettingsDestination> opened;
};

TEST_F(IslandActionsObjectTest, QmlCallsReachTheControllerUntilItIsGone) {
    ASSERT_NE(panelActions.tools(), nullptr) << "the panel was made with the controller's actions";
    IslandActionsObject actions(panelActions);
    IslandModel& model = controller->model();

    actions.press(QStringLiteral("pin"));
    EXPECT_TRUE(model.isPinned.get());
    actions.press(QStringLiteral("pin"));
    EXPECT_FALSE(model.isPinned.get()) << "pin twice leaves the pin as it was";
    actions.press(QStringLiteral("no such tool"));
    EXPECT_FALSE(model.isPinned.get());

    actions.openSettingsForPage(QStringLiteral("music"));
    harness.mainQueue.runPending();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], IslandSettingsLink::forPage(IslandTab::music).destination);
    actions.openSettingsForPage(QStringLiteral("Music"));
    harness.mainQueue.runPending();
    EXPECT_EQ(opened.size(), 1u) << "page names are exact";

    settings.islandPosition.set(IslandPosition::free);
    actions.moveIsland();
    EXPECT_TRUE(controller->presentationEngine().isMovingIsland());

    controller.reset();
    opened.clear();
    actions.press(QStringLiteral("pin"));
    actions.openSettings();
    actions.openSettingsForPage(QStringLiteral("music"));
    actions.moveIsland();
    actions.dictation(QStringLiteral("toggle"));
    actions.expandIsland();
    harness.mainQueue.runPending();
    EXPECT_TRUE(opened.empty());

    // A record with nothing filled in answers every call with nothing.
    IslandActionsObject empty;
    empty.press(QStringLiteral("pin"));
    empty.startTimer(60);
    empty.appsDragging(true);
}

// A click on the open island's Chat tab gives the Chat page's ask bar the keyboard, as the Chat
// shortcut does, through the controller's own actions and companion windows; a click on another
// tab gives no window the keyboard.
TEST_F(IslandActionsObjectTest, ClickingTheChatTabGivesItsAskBarTheKeyboard) {
    IslandActionsObject actions(panelActions);
    IslandBandViewModel band(controller->model(), battery, actions, {true, true, true});
    controller->openIsland();
    harness.mainQueue.runPending();
    ASSERT_EQ(controller->model().presentation.get(), IslandPresentation::expanded);

    band.tabButton(QStringLiteral("reminders"))->click();
    harness.mainQueue.advanceBy(seconds(1));
    EXPECT_EQ(controller->model().tab.get(), IslandTab::reminders);
    EXPECT_FALSE(askBar.key);

    band.tabButton(QStringLiteral("chat"))->click();
    harness.mainQueue.advanceBy(seconds(1));
    EXPECT_EQ(controller->model().tab.get(), IslandTab::chat);
    EXPECT_EQ(controller->model().presentation.get(), IslandPresentation::expanded);
    ASSERT_FALSE(askBar.calls.empty());
    EXPECT_EQ(askBar.calls.back().rfind("present focus", 0), 0u) << askBar.calls.back();
    EXPECT_TRUE(askBar.key);
}

// A model on a 1512-point display with a camera housing, its metrics' open width as given.
struct ModelRig {
    explicit ModelRig(double openWidth = 0) : model(metrics(openWidth), scheduler) {}

    static IslandMetrics metrics(double openWidth) {
        IslandDisplay display;
        display.frame = {0, 0, 1512, 982};
        display.ridud = Rect{663.5, 950, 185, 32};
        display.menuBarHeight = 37;
        IslandMetrics metrics = IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
        if (openWidth > 0)
            metrics.openWidth = openWidth;
        return metrics;
    }

    ManualScheduler scheduler;
    IslandModel model;
    testing::BatteryServiceSim battery;
    platform::DefaultsStoreSim store;
    Setting<bool> hide{store.standard(), "hideFromScreenSharing", false};
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

QStringList ids(const QVariantList& items) {
    QStringList out;
    for (const QVariant& item : items)
        out << item.toMap().value(QStringLiteral("id")).toString();
    return out;
}

class IslandBandViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
};

TEST_F(IslandBandViewModelTest, ShowsTheGroupsMarksThePageOnShowAndSwitchesPages) {
    ModelRig rig;
    IslandBandViewModel band(rig.model, rig.battery, rig.actions, {true, true, true}, &rig.hide);
    const QVariantList groups = band.groups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(ids(groups[0].toList()),
              QStringList({"home", "chat", "meetings", "assistant", "reminders"}));
    const QVariantMap assistant = groups[0].toList()[3].toMap();
    EXPECT_EQ(assistant.value("view").toString(), "assistant");
    EXPECT_EQ(assistant.value("tool").toString(), "assistant");
    EXPECT_EQ(ids(band.trailingTabs()),
              QStringList({"apps", "downloads", "system", "displays", "battery", "notifications"}));
    EXPECT_TRUE(groups[0].toList()[0].toMap().value("selected").toBool());

    QSignalSpy changed(&band, &IslandBandViewModel::layoutChanged);
    band.show(QStringLiteral("downloads"));
    EXPECT_EQ(rig.model.tab.get(), IslandTab::downloads);
    EXPECT_EQ(band.tab(), "downloads");
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_FALSE(band.groups()[0].toList()[0].toMap().value("selected").toBool());
    EXPECT_TRUE(band.trailingTabs()[1].toMap().value("selected").toBool());
    band.show(QStringLiteral("nowhere"));
    EXPECT_EQ(rig.model.tab.get(), IslandTab::downloads);

    // Weather leaves the band when the features lose it.
    rig.model.features.set(IslandFeatures{false, true});
    EXPECT_EQ(ids(band.groups()[1].toList()), QStringList({"music", "wallpaper"}));
}

// A click on the Chat tab opens the page through the assistant's ask action, as its shortcut
// opens it, so that the ask bar takes the keyboard; the other tabs switch the page themselves.
TEST_F(IslandBandViewModelTest, TheChatTabOpensItsPageAsTheShortcutDoes) {
    ModelRig rig;
    IslandBandViewModel band(rig.model, rig.battery, rig.actions, {true, true, true}, &rig.hide);
    const IslandAssistantAction ask{.kind = IslandAssistantAction::Kind::ask};
    band.tabButton(QStringLiteral("chat"))->click();
    band.show(QStringLiteral("chat"));
    EXPECT_EQ(rig.requests.assistant.actions, (std::vector{ask, ask}));
    EXPECT_EQ(rig.model.tab.get(), IslandTab::home) << "the island switches the page as it opens";

    band.tabButton(QStringLiteral("meetings"))->click();
    EXPECT_EQ(rig.model.tab.get(), IslandTab::meetings);
    EXPECT_EQ(rig.requests.assistant.actions.size(), 2u);

    // Without the assistant's actions (the controller is gone) the tab still shows its page.
    IslandActionsObject none;
    IslandBandViewModel bare(rig.model, rig.battery, none, {true, true, true}, &rig.hide);
    bare.tabButton(QStringLiteral("chat"))->click();
    EXPECT_EQ(rig.model.tab.get(), IslandTab::chat);
}

TEST_F(IslandBandViewModelTest, TheScreenSharingButtonStandsOnlyWhereSharingCanBeAvoided) {
    ModelRig rig;
    IslandBandViewModel sim(rig.model, rig.battery, rig.actions, {true, true, true}, &rig.hide);
    IslandBandViewModel x11(rig.model, rig.battery, rig.actions, {true, true, false});
    EXPECT_TRUE(sim.showsScreenSharing());
    EXPECT_FALSE(x11.showsScreenSharing());
}

TEST_F(IslandBandViewModelTest, MeasuresTheBatteryReadingOnlyWhenThereIsABattery) {
    const double english = IslandBandViewModel::batteryReadingWidth("en_US");
    const double german = IslandBandViewModel::batteryReadingWidth("de_DE");
    EXPECT_GT(english, 10);
    EXPECT_EQ(english, std::ceil(english));
    EXPECT_GT(german, english) << "\"100 %\" is wider than \"100%\"";

    // A side where the trailing fit is regular without a battery but not with one: 8 items
    // need 229 without the battery and 275.5 + the reading with it.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const double side = 240;
    ModelRig rig(2 * (side + 12) + 36 + ModelRig::metrics(0).housingWidth);
    IslandBandViewModel withBattery(rig.model, rig.battery, rig.actions, {true, true, true},
                                    &rig.hide);
    EXPECT_DOUBLE_EQ(withBattery.sideWidth(), side);
    EXPECT_EQ(withBattery.trailingButtonSize(), 24);
    rig.battery.hasBattery = false;
    IslandBandViewModel without(rig.model, rig.battery, rig.actions, {true, true, true}, &rig.hide);
    EXPECT_EQ(without.trailingButtonSize(), 26);
    EXPECT_TRUE(without.showsBatteryReading());
}

class IslandContentViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // A map property of `item` as C++ reads it (QML hands its objects over as JS values).
    static QVariantMap mapOf(const QQuickItem* item, const char* property) {
        QVariant value = item->property(property);
        if (value.canConvert<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        return value.toMap();
    }
};

// Linux has no song-recognition service: an island nobody told otherwise offers no Recognize
// Song tool.
TEST_F(IslandContentViewsTest, AFreshIslandOffersNoSongRecognition) {
    ModelRig rig;
    IslandContentViewModel content(rig.model, rig.actions);
    const QVariantList groups = content.toolGroups();
    ASSERT_FALSE(groups.isEmpty());
    EXPECT_EQ(ids(groups[0].toMap().value("tools").toList()),
              QStringList({"dictate", "microphone"}));
}

TEST_F(IslandContentViewsTest, ToolRowsShowTheirGroupsToolsAndPressThem) {
    ModelRig rig;
    rig.model.features.set(IslandFeatures{true, false});
    IslandContentViewModel content(rig.model, rig.actions);
    const QVariantList groups = content.toolGroups();
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(ids(groups[0].toMap().value("tools").toList()),
              QStringList({"dictate", "microphone"}));
    EXPECT_EQ(ids(groups[2].toMap().value("tools").toList()),
              QStringList({"screenshot", "screenRecording", "colorPicker", "cameraMirror"}));
    EXPECT_EQ(ids(groups[3].toMap().value("tools").toList()),
              QStringList({"keepAwake", "keyboardLock", "focus", "lockScreen"}));

    // Goes before the view models its view reads.
    testing::QmlScene scene;
    const auto problem =
        scene.load("import Korvane.Island\nIslandToolRow {}\n", {200, 40},
                   {{"group", groups[1]}, {"actions", QVariant::fromValue(&rig.actions)}});
    ASSERT_TRUE(problem.empty()) << problem;
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window));
    EXPECT_DOUBLE_EQ(scene.root->height(), 34) << "28-point buttons inset by 3";
    QQuickItem* second = nullptr;
    std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (mapOf(item, "tool").value("id") == "timer")
            second = item;
        for (QQuickItem* child : item->childItems())
            look(child);
    };
    look(scene.root.get());
    ASSERT_NE(second, nullptr);
    // The button's own click; the pointer is left out, since the button's hover animation
    // crashes Qt 6.4's animation driver after the earlier tests of this binary.
    QMetaObject::invokeMethod(second, "clicked");
    EXPECT_EQ(rig.requests.calls, std::vector<std::string>{"press timer"});
}

TEST_F(IslandContentViewsTest, ThePageSlotShowsThePlaceholderOfAPageNotBuilt) {
    ModelRig rig;
    rig.model.show(IslandTab::reminders);
    IslandContentViewModel content(rig.model, rig.actions);
    EXPECT_EQ(content.pageView(), "IslandRemindersPlaceholder");
    EXPECT_TRUE(content.pageSource().toString().endsWith("/IslandPagePlaceholder.qml"));
    testing::QmlScene scene;
    const auto problem = scene.load("import Korvane.Island\nIslandPageSlot {}\n", {300, 200},
                                    {{"viewModel", QVariant::fromValue(&content)}});
    ASSERT_TRUE(problem.empty()) << problem;
    auto shownTitle = [&] {
        for (QQuickItem* item : scene.root->findChildren<QQuickItem*>()) {
            const QVariant text = item->property("text");
            if (text.isValid() && !text.toString().isEmpty())
                return text.toString();
        }
        return QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownTitle().isEmpty(); }, 5000));
    EXPECT_EQ(shownTitle(), "Reminders");
    rig.model.show(IslandTab::timer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownTitle() == "Timer"; }, 5000));
    EXPECT_FALSE(content.pageScrolls());
    rig.model.show(IslandTab::clipboard);
    EXPECT_TRUE(content.pageScrolls());
}

// The chat's own page under the ask bar's panel: the still look-alike of its header and field.
TEST_F(IslandContentViewsTest, TheChatTabShowsTheChatPlaceholder) {
    ModelRig rig;
    rig.model.show(IslandTab::chat);
    IslandContentViewModel content(rig.model, rig.actions);
    EXPECT_TRUE(content.pageSource().toString().endsWith("/IslandChatPlaceholder.qml"));
    testing::QmlScene scene;
    const auto problem = scene.load("import Korvane.Island\nIslandPageSlot {}\n", {520, 200},
                                    {{"viewModel", QVariant::fromValue(&content)}});
    ASSERT_TRUE(problem.empty()) << problem;
    QStringList texts;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            texts.clear();
            for (QQuickItem* item : scene.root->findChildren<QQuickItem*>())
                if (const QVariant text = item->property("text");
                    text.isValid() && item->isVisible())
                    texts << text.toString();
            return texts.contains("Ask Korvane…");
        },
        5000))
        << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains("Chat"));
}

TEST_F(IslandContentViewsTest, APressOnTheDragAreaReportsTheDragFirstAndGoesOnBelow) {
    testing::QmlScene scene;
    const auto problem = scene.load(R"(
import QtQuick
import Korvane.Island
Item {
    property var log: []
    MouseArea {
        anchors.fill: parent
        onPressed: parent.log = parent.log.concat(["below"])
    }
    IslandWindowDragArea {
        anchors.fill: parent
        onBegan: parent.log = parent.log.concat(["began"])
    }
}
)",
                                    {120, 40});
    ASSERT_TRUE(problem.empty()) << problem;
    scene.root->setSize({120, 40});
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window));
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, {60, 20});
    EXPECT_EQ(scene.root->property("log").toStringList(), QStringList({"began", "below"}));
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, {60, 20});
    EXPECT_EQ(scene.root->property("log").toStringList().count("began"), 2) << "once per press";
}

}  // namespace
}  // namespace korvane
