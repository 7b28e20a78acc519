// The island's short texts stop following the moves of the items above them (a Text made with no
// text otherwise observes its viewport in Qt Quick 6.4, and is marked to be drawn again at every
// step of the island's motion), and long texts keep drawing only their lines in sight.

#include "island/views/shell/island_text_viewport.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_test_displays.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_view_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

bool observes(const QQuickItem* item) {
    return item->flags().testFlag(QQuickItem::ItemObservesViewport);
}

// The texts at and under `root` that observe their viewport.
std::vector<QQuickItem*> observingTexts(QQuickItem* root) {
    std::vector<QQuickItem*> found;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && observes(item))
            found.push_back(item);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return found;
}

TEST(IslandTextViewportTest, ShortTextsStopObservingAndLongOnesKeepIt) {
    ui::testing::testApplication();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            Text { objectName: "empty" }
            Text { objectName: "long"; text: "x".repeat(20000) }
            Item { Text { objectName: "hidden"; visible: false } }
        })",
                      QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* empty = root->findChild<QQuickItem*>("empty");
    auto* long_ = root->findChild<QQuickItem*>("long");
    auto* hidden = root->findChild<QQuickItem*>("hidden");
    // As Qt Quick makes them: the empty ones observe, as the long one does.
    ASSERT_TRUE(observes(empty) && observes(long_) && observes(hidden));

    IslandTextViewport::releaseUnder(root.get());
    EXPECT_FALSE(observes(empty));
    EXPECT_FALSE(observes(hidden));
    EXPECT_TRUE(observes(long_)) << "a long text draws only its lines in sight";
    IslandTextViewport::releaseUnder(nullptr);
}

// The open island's view, its content and the stand-ins around it, as the user sees them.
TEST(IslandTextViewportTest, NoShortTextOfTheOpenIslandObservesItsViewport) {
    ui::testing::testApplication();
    IslandDisplay display = testing::standInIslandDisplay();
    ManualScheduler scheduler;
    IslandModel model(IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true), scheduler);
    IslandViewModel root(model, IslandViewParts{});
    model.presentation.set(IslandPresentation::expanded);

    testing::QmlScene scene;
    const auto problem = testing::showIslandView(scene, root);
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_NE(testing::waitForShownItem(scene, "IslandContent"), nullptr);
    std::vector<std::string> observing;
    for (QQuickItem* text : observingTexts(scene.window.contentItem()))
        observing.push_back(text->property("text").toString().toStdString());
    EXPECT_TRUE(observing.empty()) << ::testing::PrintToString(observing);
}

}  // namespace
}  // namespace korvane
