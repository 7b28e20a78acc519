// The Reminders page's QML over its view models: each content of the workspace builds without a
// warning and shows what its model holds.

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QTest>
#include <string>
#include <vector>

#include "core/testing/event_deadline.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/views/reminders/island_reminders_workspace_model.h"
#include "tools/reminders/testing/reminders_service_harness.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using testing::dueAfter;
using testing::RemindersServiceHarness;

// The texts the scene shows now, walking its items as they are drawn (a repeater's items are
// not the QObject children of the scene).
void collectTexts(QQuickItem* item, std::vector<std::string>& texts) {
    if (!item->isVisible())
        return;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        texts.push_back(text.toString().toStdString());
    for (QQuickItem* child : item->childItems())
        collectTexts(child, texts);
}

std::vector<std::string> shownTexts(QQuickItem* root) {
    std::vector<std::string> texts;
    collectTexts(root, texts);
    return texts;
}

bool shows(QQuickItem* root, const std::string& text) {
    const auto texts = shownTexts(root);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct WorkspaceScene {
    WorkspaceScene() {
        QObject::connect(&scene.engine, &QQmlEngine::warnings,
                         [this](const QList<QQmlError>& list) {
                             for (const QQmlError& error : list)
                                 warnings.push_back(error.toString().toStdString());
                         });
    }
    std::string load() {
        model = std::make_unique<IslandRemindersWorkspaceModel>(
            IslandRemindersWorkspace{.service = *harness.service,
                                     .navigation = navigation,
                                     .settings = harness.settings,
                                     .actions = {}},
            harness.queue);
        return scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandRemindersWorkspace.qml",
                              {804, 268}, {{"viewModel", QVariant::fromValue(model.get())}});
    }

    RemindersServiceHarness harness;
    IslandRemindersNavigation navigation;
    std::unique_ptr<IslandRemindersWorkspaceModel> model;
    testing::QmlScene scene;
    std::vector<std::string> warnings;
};

TEST(IslandRemindersViewsTest, EachContentOfThePageBuildsAndShowsItsModel) {
    ui::testing::testApplication();
    WorkspaceScene page;
    page.harness.service->standing.set(ReminderAccessStanding::notDetermined);
    ASSERT_EQ(page.load(), "");
    page.scene.window.show();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return shows(page.scene.root.get(), "Connect to Reminders"); },
                        korvane::testing::kEventDeadlineMs));

    page.harness.load();
    const auto added = page.harness.service->add(
        ReminderDraft{.title = "Call Ann", .due = dueAfter(page.harness.queue.now(), 1, 17)});
    ASSERT_TRUE(added);
    (void)page.harness.service->add(ReminderDraft{.title = "Buy milk"});
    page.navigation.expanded.set(added->id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(page.scene.root.get(), "Call Ann"); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(shows(page.scene.root.get(), "Buy milk"));
    EXPECT_TRUE(shows(page.scene.root.get(), "No Date")) << "the open row's last chip";
    EXPECT_TRUE(shows(page.scene.root.get(), "Home"));

    page.navigation.renameText.set("Call Anna");
    page.navigation.renaming.set(added->id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(page.scene.root.get(), "Call Anna"); },
                                korvane::testing::kEventDeadlineMs));

    page.navigation.scope.set(ReminderScope::of(ReminderScope::Kind::completed));
    page.harness.queue.runPending();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shows(page.scene.root.get(), "Nothing completed in the last 30 days"); },
        korvane::testing::kEventDeadlineMs));

    page.harness.service->standing.set(ReminderAccessStanding::denied);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shows(page.scene.root.get(), "Korvane can't see your reminders"); },
        korvane::testing::kEventDeadlineMs));
    // (The scene has no symbol pictures; every other warning is a fault of the views.)
    std::erase_if(page.warnings, [](const std::string& warning) {
        return warning.find("Invalid image provider") != std::string::npos;
    });
    EXPECT_EQ(page.warnings, std::vector<std::string>{});
}

}  // namespace
}  // namespace korvane
