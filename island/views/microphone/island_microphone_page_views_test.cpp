// The Microphone page's QML over its model: the applications listening now stand in one column,
// whether or not the desktop gave them an icon. The microphone's tool button, pressed with the
// mouse: a hold opens the page unless the pointer went further than 10 points from where it went
// down.

#include <gtest/gtest.h>

#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QTest>
#include <chrono>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/island_model.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_displays.h"
#include "island/views/island_actions_object.h"
#include "island/views/microphone/island_microphone_button_model.h"
#include "island/views/microphone/island_microphone_page_model.h"
#include "settings/testing/settings_fixture.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// The shown text item under `root` that reads `text`, or null.
QQuickItem* shownText(QQuickItem* root, const QString& text) {
    return testing::shownItem(root, "QQuickText", [&](QQuickItem* item) {
        return item->property("text").toString() == text;
    });
}

TEST(IslandMicrophonePageViewsTest, ListeningAppsNamesLineUpWithAndWithoutAnIcon) {
    ui::testing::testApplication();
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::MicrophoneServiceSim microphone;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    // Firefox has an icon; OBS Studio, which the desktop knows no icon for, has none.
    IslandMicrophonePageModel page(microphone, settings, actions, [](const std::string& program) {
        return program == "firefox" ? "/usr/share/icons/hicolor/48x48/apps/firefox.png" : "";
    });
    microphone.listeningApps.set({{"firefox", "Firefox"}, {"obs", "OBS Studio"}});
    // The island content's view model, as the page reads it.
    QQmlPropertyMap content;
    content.insert(QStringLiteral("microphone"), QVariant::fromValue(static_cast<QObject*>(&page)));

    testing::QmlScene scene;
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandMicrophonePage.qml", {784, 150},
                             {{"viewModel", QVariant::fromValue(&content)}}),
              "");
    scene.window.show();
    QQuickItem* firefox = nullptr;
    QQuickItem* obs = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            firefox = shownText(scene.root.get(), QStringLiteral("Firefox"));
            obs = shownText(scene.root.get(), QStringLiteral("OBS Studio"));
            return firefox && obs;
        },
        60000));
    const QPointF first = firefox->mapToScene({0, 0});
    const QPointF second = obs->mapToScene({0, 0});
    EXPECT_GT(first.x(), 0);
    EXPECT_EQ(second.x(), first.x()) << "the name of the app without an icon keeps the column";
}

// The button at its island size, pressed at its middle, the pointer moved by a case's drift, held
// 0.45 s and let go there: a drift of at most 10 points in a straight line opens the Microphone
// page, and the click of that release toggles nothing; a longer one is no hold, and its release
// is a click.
TEST(IslandMicrophoneButtonViewsTest, AHoldOpensThePageUnlessThePointerMovedMoreThanTenPoints) {
    using namespace std::chrono_literals;
    using Kind = IslandMicrophoneAction::Kind;
    ui::testing::testApplication();
    ManualScheduler scheduler;
    IslandModel model{
        IslandMetrics::make(testing::standInIslandDisplay(), IslandShapeStyle::ridud, 0, 0, true),
        scheduler};
    testing::MicrophoneServiceSim microphone;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandMicrophoneButtonModel button(model, microphone, actions);
    // Room under the button for its tip, which would otherwise stand over it.
    testing::QmlScene scene;
    ASSERT_EQ(scene.load(R"(
        import QtQuick
        import Korvane.Island
        Item {
            required property IslandMicrophoneButtonModel microphone
            property alias button: button
            width: 200; height: 120
            IslandMicrophoneButton { id: button; x: 20; y: 20; microphone: parent.microphone }
        }
    )",
                         {200, 120}, {{"microphone", QVariant::fromValue(&button)}}),
              "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, testing::kEventDeadlineMs));
    QQuickItem* shown = scene.item<QQuickItem>("button");
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->width(), 28);
    ASSERT_TRUE(testing::waitUntilItemStill(scene.window, *shown));
    const struct {
        const char* name;
        QPoint drift;
        bool opens;
    } cases[] = {
        {"held still", {0, 0}, true},
        {"drifting 9 across", {9, 0}, true},
        {"drifting 10 down", {0, 10}, true},
        {"drifting 9 across and 9 down, 12.7 in all", {9, 9}, false},
        {"drifting 11 across", {-11, 0}, false},
    };
    const QPoint middle(34, 34);
    for (const auto& c : cases) {
        requests.assistant.microphones.clear();
        QTest::mousePress(&scene.window, Qt::LeftButton, {}, middle);
        QTest::mouseMove(&scene.window, middle + c.drift);
        scheduler.advanceBy(450ms);
        QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, middle + c.drift);
        std::vector<Kind> sent;
        for (const IslandMicrophoneAction& action : requests.assistant.microphones)
            sent.push_back(action.kind);
        EXPECT_EQ(sent,
                  c.opens ? std::vector<Kind>{Kind::showPage} : std::vector<Kind>{Kind::toggleMute})
            << c.name;
        // Past the second in which a hold's release is swallowed.
        scheduler.advanceBy(1s);
    }
}

}  // namespace
}  // namespace korvane
