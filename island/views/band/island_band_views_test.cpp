// The island's actions as QML calls them, the band's and the page content's view models, the tool
// rows, the page slot and the window drag area.

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/actions/settings/island_settings_link.h"
#include "island/island_controller.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/testing/island_controller_harness.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_screens.h"
#include "island/views/assistant/island_assistant_view_model.h"
#include "island/views/band/island_band_view_model.h"
#include "island/views/band/island_battery_button_model.h"
#include "island/views/band/island_chrome_button_model.h"
#include "island/views/controls/look/island_button_style_object.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/island_content_view_model.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "tools/battery/testing/battery_service_sim.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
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

// The ids of a list of rows of type `Row`.
template <typename Row>
QStringList rowIds(const QVariantList& rows) {
    QStringList out;
    for (const QVariant& row : rows)
        out << row.value<Row>().id;
    return out;
}

template <typename Row>
QStringList rowIds(const QList<Row>& rows) {
    QStringList out;
    for (const Row& row : rows)
        out << row.id;
    return out;
}

// The ids of the tools of a tool group.
QStringList toolIds(const IslandToolGroupRow& group) {
    return rowIds(group.tools);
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
    EXPECT_EQ(rowIds<IslandBandItemRow>(groups[0].toList()),
              QStringList({"home", "chat", "meetings", "assistant", "reminders"}));
    const auto assistant = groups[0].toList()[3].value<IslandBandItemRow>();
    EXPECT_EQ(assistant.view, IslandBandViewModel::AssistantView);
    EXPECT_EQ(assistant.tool, "assistant");
    EXPECT_EQ(rowIds<IslandBandItemRow>(band.trailingTabs()),
              QStringList({"apps", "downloads", "system", "displays", "battery", "notifications"}));
    EXPECT_TRUE(groups[0].toList()[0].value<IslandBandItemRow>().selected);

    QSignalSpy changed(&band, &IslandBandViewModel::layoutChanged);
    band.show(QStringLiteral("downloads"));
    EXPECT_EQ(rig.model.tab.get(), IslandTab::downloads);
    EXPECT_EQ(band.tab(), "downloads");
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_FALSE(band.groups()[0].toList()[0].value<IslandBandItemRow>().selected);
    EXPECT_TRUE(band.trailingTabs()[1].selected);
    band.show(QStringLiteral("nowhere"));
    EXPECT_EQ(rig.model.tab.get(), IslandTab::downloads);

    // Weather leaves the band when the features lose it.
    rig.model.features.set(IslandFeatures{false, true});
    EXPECT_EQ(rowIds<IslandBandItemRow>(band.groups()[1].toList()),
              QStringList({"music", "wallpaper"}));
}

// Each band item loads the view its kind names: a page tab its chrome button, the assistant's
// item the assistant's button where the band has the assistant's surfaces (else the plain
// status button), a status item the status button.
TEST_F(IslandBandViewModelTest, EachItemLoadsTheViewItsKindNames) {
    ModelRig rig;
    IslandBandViewModel band(rig.model, rig.battery, rig.actions, {true, true, true}, &rig.hide);
    testing::IslandAssistantGlanceSim glance;
    IslandAssistantViewModel assistant(rig.model, glance, rig.actions, false);
    const QVariantList leading = band.groups()[0].toList();
    const QList<IslandBandItemRow> trailing = band.trailingTabs();
    ASSERT_EQ(trailing[4].view, IslandBandViewModel::BatteryView);
    const struct {
        QVariant item;
        IslandAssistantViewModel* assistant;
        const char* view;
    } cases[] = {
        {leading[0], nullptr, "IslandChromeButton"},
        {leading[3], nullptr, "IslandBandButton"},
        {QVariant::fromValue(trailing[4]), nullptr, "IslandBatteryButton"},
        {leading[3], &assistant, "IslandAssistantButton"},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.item.value<IslandBandItemRow>().id.toStdString());
        band.setAssistant(shown.assistant);
        testing::QmlScene scene;
        const auto problem =
            scene.load("import Korvane.Island\nIslandBandItem { reach: 36; size: 26 }\n", {40, 40},
                       {{"item", shown.item}, {"band", QVariant::fromValue(&band)}});
        ASSERT_TRUE(problem.empty()) << problem;
        // The loader's own `item` is the row it is handed: the loaded view is its one child.
        ASSERT_EQ(scene.root->childItems().size(), 1);
        const QQuickItem* loaded = scene.root->childItems().first();
        EXPECT_TRUE(QString::fromUtf8(loaded->metaObject()->className()).startsWith(shown.view))
            << loaded->metaObject()->className();
    }
    band.setAssistant(nullptr);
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
    rig.battery.computer.set(std::nullopt);
    IslandBandViewModel without(rig.model, rig.battery, rig.actions, {true, true, true}, &rig.hide);
    EXPECT_EQ(without.trailingButtonSize(), 26);
    EXPECT_TRUE(without.showsBatteryReading());
    EXPECT_EQ(withBattery.trailingButtonSize(), 26) << "a battery gone gives back its room";
    // A battery read after the band was made takes its room.
    rig.battery.computer.set(ComputerBattery{.percent = 40});
    EXPECT_EQ(without.trailingButtonSize(), 24);
    EXPECT_TRUE(without.batteryButton()->present());
}

class IslandContentViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // The tool a tool button of a scene stands for; empty for other items.
    static IslandToolRow toolOf(const QQuickItem* item) {
        QVariant value = item->property("tool");
        if (value.canConvert<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        return value.value<IslandToolRow>();
    }
};

// Linux has no song-recognition service: an island nobody told otherwise offers no Recognize
// Song tool.
TEST_F(IslandContentViewsTest, AFreshIslandOffersNoSongRecognition) {
    ModelRig rig;
    IslandContentViewModel content(rig.model, rig.actions);
    const QList<IslandToolGroupRow> groups = content.toolGroups();
    ASSERT_FALSE(groups.isEmpty());
    EXPECT_EQ(toolIds(groups[0]), QStringList({"dictate", "microphone"}));
}

TEST_F(IslandContentViewsTest, ToolRowsShowTheirGroupsToolsAndPressThem) {
    ModelRig rig;
    rig.model.features.set(IslandFeatures{true, false});
    IslandContentViewModel content(rig.model, rig.actions);
    const QList<IslandToolGroupRow> groups = content.toolGroups();
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(toolIds(groups[0]), QStringList({"dictate", "microphone"}));
    EXPECT_EQ(toolIds(groups[2]),
              QStringList({"screenshot", "screenRecording", "colorPicker", "cameraMirror"}));
    EXPECT_EQ(toolIds(groups[3]),
              QStringList({"keepAwake", "keyboardLock", "focus", "lockScreen"}));
    // The Dictate, microphone, record, screenshot, colour picker, camera mirror, keep-awake,
    // keyboard-lock, Focus and lock-screen tools have buttons of their own.
    const struct {
        int group;
        int tool;
        IslandContentViewModel::ToolView view;
    } views[] = {
        {0, 0, IslandContentViewModel::DictateView},
        {0, 1, IslandContentViewModel::MicrophoneView},
        {2, 0, IslandContentViewModel::ScreenshotView},
        {2, 1, IslandContentViewModel::RecordView},
        {2, 2, IslandContentViewModel::ColorPickerView},
        {2, 3, IslandContentViewModel::CameraMirrorView},
        {3, 0, IslandContentViewModel::KeepAwakeView},
        {3, 1, IslandContentViewModel::KeyboardLockView},
        {3, 2, IslandContentViewModel::FocusView},
        {3, 3, IslandContentViewModel::LockScreenView},
    };
    for (const auto& shown : views) {
        const IslandToolRow& tool = groups[shown.group].tools[shown.tool];
        EXPECT_EQ(tool.view, shown.view) << tool.id.toStdString();
    }

    // Goes before the view models its view reads.
    testing::QmlScene scene;
    const auto problem = scene.load("import Korvane.Island\nIslandToolRow {}\n", {200, 40},
                                    {{"group", QVariant::fromValue(groups[1])},
                                     {"actions", QVariant::fromValue(&rig.actions)}});
    ASSERT_TRUE(problem.empty()) << problem;
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    EXPECT_DOUBLE_EQ(scene.root->height(), 34) << "28-point buttons inset by 3";
    QQuickItem* second = nullptr;
    std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (toolOf(item).id == "timer")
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

// The lock-screen tool: its lock at 13, medium, in white at 88 %, in a 28-point square, in the
// tab look of the Focus and keep-awake buttons beside it; a click presses the tool.
TEST_F(IslandContentViewsTest, TheLockScreenButtonDrawsItsLockAsItsNeighboursDo) {
    ModelRig rig;
    rig.model.features.set(IslandFeatures{true, false});
    IslandContentViewModel content(rig.model, rig.actions);
    const QList<IslandToolGroupRow> groups = content.toolGroups();
    ASSERT_EQ(groups.size(), 4);
    testing::QmlScene scene;
    const auto problem = scene.load("import Korvane.Island\nIslandToolRow {}\n", {200, 40},
                                    {{"group", QVariant::fromValue(groups[3])},
                                     {"actions", QVariant::fromValue(&rig.actions)}});
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* button = testing::shownItem(scene.root.get(), "IslandLockScreenButton");
    QQuickItem* lock = button
                           ? testing::shownItem(button, "IslandSymbol",
                                                [](QQuickItem* symbol) {
                                                    return symbol->property("symbol").toString() ==
                                                           QStringLiteral("lock");
                                                })
                           : nullptr;
    QColor whiteAt88(Qt::white);
    whiteAt88.setAlphaF(0.88f);
    testing::expectItemValues({
        {"the button is 28 square",
         [&] { return button ? QVariant(QSizeF(button->width(), button->height())) : QVariant(); },
         QSizeF(28, 28)},
        {"in the tab look", [&] { return testing::valueOf(button, "kind"); },
         int(IslandButtonStyleObject::Kind::Tab)},
        {"its lock at 13", [&] { return testing::valueOf(lock, "size"); }, 13},
        {"of medium weight", [&] { return testing::valueOf(lock, "weight"); }, int(QFont::Medium)},
        {"in white at 88 %",
         [&] {
             const QColor drawn = testing::valueOf(lock, "color").value<QColor>();
             return drawn.rgb() == whiteAt88.rgb() && std::abs(drawn.alphaF() - 0.88) < 0.01;
         },
         true},
    });
    ASSERT_NE(button, nullptr);
    QMetaObject::invokeMethod(button, "clicked");
    EXPECT_EQ(rig.requests.calls, std::vector<std::string>{"press lockScreen"});
}

TEST_F(IslandContentViewsTest, EveryTabShowsItsOwnPageInThePageSlot) {
    ModelRig rig;
    IslandContentViewModel content(rig.model, rig.actions);
    for (IslandTab tab : kAllIslandTabs) {
        rig.model.show(tab);
        EXPECT_FALSE(content.pageSource().isEmpty()) << islandTabRawValue(tab);
        EXPECT_FALSE(content.pageSource().toString().endsWith("/IslandPagePlaceholder.qml"))
            << islandTabRawValue(tab);
    }
    rig.model.show(IslandTab::wallpaper);
    EXPECT_EQ(content.pageView(), "IslandWallpaperPage");
    EXPECT_TRUE(content.pageScrolls());
    rig.model.show(IslandTab::weather);
    EXPECT_FALSE(content.pageScrolls());
}

// The Reminders page's own outline under the Reminders window.
TEST_F(IslandContentViewsTest, TheRemindersTabShowsTheRemindersPlaceholder) {
    ModelRig rig;
    rig.model.show(IslandTab::reminders);
    IslandContentViewModel content(rig.model, rig.actions);
    EXPECT_TRUE(content.pageSource().toString().endsWith("/IslandRemindersPlaceholder.qml"));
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
        korvane::testing::kEventDeadlineMs))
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, {60, 20});
    EXPECT_EQ(scene.root->property("log").toStringList(), QStringList({"began", "below"}));
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, {60, 20});
    EXPECT_EQ(scene.root->property("log").toStringList().count("began"), 2) << "once per press";
}

}  // namespace
}  // namespace korvane
