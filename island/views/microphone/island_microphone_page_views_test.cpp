// The Microphone page's QML over its model: the applications listening now stand in one column,
// whether or not the desktop gave them an icon.

#include <gtest/gtest.h>

#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QTest>

#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "island/views/microphone/island_microphone_page_model.h"
#include "settings/testing/settings_fixture.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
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

}  // namespace
}  // namespace korvane
