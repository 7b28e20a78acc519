// A saved session's filing suggestion in the sidebar's clipped list: a chip the list's clip hides
// whole (a row scrolled out of sight, still made by the list) draws nothing outside the list.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

constexpr int kListHeight = 100;

TEST(AssistantSessionSuggestionViewTest, AChipItsListsClipHidesWholeDrawsNowhere) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    ASSERT_EQ(scene.load(R"(
import QtQuick
import Korvane.Assistant

Item {
    Item {
        width: 300
        height: 100
        clip: true

        AssistantSessionSuggestion {
            y: 20
            symbol: "calendar"
            text: "Weekly planning"
        }
        AssistantSessionSuggestion {
            y: 160
            symbol: "calendar"
            text: "Weekly planning"
        }
    }
}
)",
                         {300, 300}),
              "");
    scene.window.setColor(Qt::black);
    scene.window.show();

    const QImage image = scene.window.grabWindow();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::black))
                ++(y < kListHeight ? inside : outside);
        }
    }
    EXPECT_GT(inside, 0) << "the chip inside the list";
    EXPECT_EQ(outside, 0) << "the chip below the list's end";
}

}  // namespace
}  // namespace korvane
