#pragma once

// The island's root view in a test scene: showIslandView loads IslandView over a view model at
// the size of its window and shows it; loadIslandPageSlot loads the slot that holds its pages;
// waitForShownItem waits for an item of a QML type to show in it. Test code only; main thread.

#include <QQuickItem>
#include <QSize>
#include <QTest>
#include <QVariant>
#include <string>

#include "core/testing/event_deadline.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"

namespace korvane::testing {

// The load's problem; empty when the view loaded and shows.
inline std::string showIslandView(QmlScene& scene, IslandViewModel& root) {
    const QSize size(static_cast<int>(root.windowWidth()), static_cast<int>(root.windowHeight()));
    std::string problem = scene.load("import Korvane.Island\nIslandView {}\n", size,
                                     {{"viewModel", QVariant::fromValue(&root)}});
    if (problem.empty())
        scene.window.show();
    return problem;
}

// The island's page slot over `root`'s content, 784 wide and `height` tall in an 800 x 300
// window, as the open island holds its pages. The load's problem; empty when it loaded.
inline std::string loadIslandPageSlot(QmlScene& scene, IslandViewModel& root, int height) {
    return scene.load(
        "import Korvane.Island\nIslandPageSlot {}\n", {800, 300},
        {{"viewModel", QVariant::fromValue(root.content())}, {"width", 784}, {"height", height}});
}

// The first shown item of `type` under the scene's root within five seconds; none after that.
inline QQuickItem* waitForShownItem(QmlScene& scene, const char* type) {
    QQuickItem* found = nullptr;
    const bool shown =
        QTest::qWaitFor([&] { return (found = shownItem(scene.root.get(), type)) != nullptr; },
                        korvane::testing::kEventDeadlineMs);
    return shown ? found : nullptr;
}

}  // namespace korvane::testing
