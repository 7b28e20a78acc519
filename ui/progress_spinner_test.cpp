// The small progress mark turns while it shows and stops where it is hidden, so that a window
// holding a hidden one (a list's "Looking for apps…" row) stops drawing once nothing changes.

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

constexpr char kHiddenSpinner[] = R"(
import QtQuick
import Korvane.Ui

Item {
    width: 120; height: 80
    property alias row: row
    Row {
        id: row
        visible: false
        ProgressSpinner { width: 16; height: 16 }
        Text { text: "Looking…" }
    }
}
)";

TEST(ProgressSpinnerTest, TurnsWhileItShowsAndLetsItsWindowRestWhileHidden) {
    ui::testing::testApplication();
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load(kHiddenSpinner, QSize(120, 80)), "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(korvane::testing::waitUntilStill(scene.window))
        << "a hidden spinner keeps its window drawing";

    int frames = 0;
    QObject::connect(&scene.window, &QQuickWindow::frameSwapped, &scene.window,
                     [&frames] { ++frames; });
    scene.item<QQuickItem>("row")->setVisible(true);
    EXPECT_TRUE(QTest::qWaitFor([&frames] { return frames >= 10; },
                                korvane::testing::kEventDeadlineMs))
        << "a shown spinner turns";

    scene.item<QQuickItem>("row")->setVisible(false);
    EXPECT_TRUE(korvane::testing::waitUntilStill(scene.window))
        << "a spinner hidden again keeps its window drawing";
}

}  // namespace
}  // namespace korvane::ui
