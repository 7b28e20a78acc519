// The open island's page views load their types in the engine's loader thread ahead of use: the
// main thread does not wait for the load, each view is loaded once, and a view made afterwards
// finds its types ready; the island's open loads the Meetings window's view beside its page.

#include "island/views/shell/pages/island_page_types.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QUrl>
#include <fstream>
#include <memory>

#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "island/views/meetings/island_meetings_workspace_view_loader.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

TEST(IslandPageTypesTest, LoadsAViewsTypesInTheBackgroundOnceAndAheadOfItsUse) {
    ui::testing::testApplication();
    // A page of its own made of another type of its own: no test has loaded it before.
    testing::TempFolder folder;
    std::ofstream(folder.path() / "Part.qml") << "import QtQuick\nRectangle { width: 10 }\n";
    std::ofstream(folder.path() / "Page.qml") << "import QtQuick\nItem { Part {} Part {} }\n";
    const QUrl page =
        QUrl::fromLocalFile(QString::fromStdString((folder.path() / "Page.qml").string()));
    QQmlEngine engine;
    QObject holder;
    IslandPageTypes types(engine, &holder);

    types.prepare(QUrl());
    EXPECT_EQ(types.prepared(QUrl()), nullptr);
    EXPECT_EQ(types.prepared(page), nullptr);

    types.prepare(page);
    QQmlComponent* prepared = types.prepared(page);
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(prepared->status(), QQmlComponent::Loading)
        << "the main thread waited for the page's types";
    types.prepare(page);
    EXPECT_EQ(types.prepared(page), prepared) << "a second dwell loads the page again";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prepared->isLoading(); },
                                korvane::testing::kEventDeadlineMs));
    ASSERT_TRUE(prepared->isReady()) << prepared->errorString().toStdString();

    // The page's Loader makes it at once from the types loaded.
    QQmlComponent made(&engine, page, QQmlComponent::PreferSynchronous);
    EXPECT_TRUE(made.isReady()) << made.errorString().toStdString();
    std::unique_ptr<QObject> item(made.create());
    EXPECT_NE(item, nullptr);
}

TEST(IslandPageTypesTest, TheIslandsOpenLoadsTheMeetingsWindowsViewBesideItsPage) {
    ui::testing::testApplication();
    // The Meetings window is made as its tab is pressed: its view's types are loaded by then.
    testing::QmlScene scene;
    QObject holder;
    IslandPageTypes types(scene.engine, &holder);
    const QUrl page(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandBatteryPage.qml"));
    types.prepareOpen(page);
    ASSERT_NE(types.prepared(page), nullptr);
    QQmlComponent* meetings = types.prepared(islandMeetingsWorkspaceViewSource());
    ASSERT_NE(meetings, nullptr) << "the Meetings window waits for its view's types";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !meetings->isLoading(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(meetings->isReady()) << meetings->errorString().toStdString();
}

}  // namespace
}  // namespace korvane
