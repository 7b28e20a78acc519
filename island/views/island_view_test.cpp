// The island's root view over an island model: the open page's area it hands the model's
// floating layer.

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QTest>

#include "core/manual_scheduler.h"
#include "island/island_display.h"
#include "island/island_model.h"
#include "island/views/island_floating_collector.h"
#include "island/views/island_view_model.h"
#include "island/views/testing/qml_scene.h"
#include "ui/testing/test_application.h"

Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

namespace korvane {
namespace {

class IslandViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        const QSize size(static_cast<int>(viewModel.windowWidth()),
                         static_cast<int>(viewModel.windowHeight()));
        const auto problem = scene.load("import Korvane.Island\nIslandView {}\n", size,
                                        {{"viewModel", QVariant::fromValue(&viewModel)}});
        ASSERT_TRUE(problem.empty()) << problem;
        collector = scene.root->findChild<IslandFloatingCollector*>();
        ASSERT_NE(collector, nullptr);
    }

    static IslandMetrics metrics() {
        IslandDisplay display;
        display.frame = {0, 0, 1440, 900};
        display.menuBarHeight = 24;
        return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
    }

    ManualScheduler scheduler;
    IslandModel model{metrics(), scheduler};
    IslandViewModel viewModel{model};
    testing::QmlScene scene;
    IslandFloatingCollector* collector = nullptr;
};

TEST_F(IslandViewTest, HandsTheModelsLayerTheOpenPagesBoundsOnlyWhileExpanded) {
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.floating().pending().has_value(); }, 10000));
    model.show(IslandTab::timer);
    for (const IslandPresentation shown :
         {IslandPresentation::expanded, IslandPresentation::compact, IslandPresentation::hidden}) {
        model.presentation.set(shown);
        const auto frame = IslandOutlineFrame::make(model.metrics.get(), shown, IslandTab::timer, {});
        const auto values = collector->collect();
        ASSERT_EQ(values.size(), frame.page ? 1u : 0u) << static_cast<int>(shown);
        if (!frame.page)
            continue;
        EXPECT_EQ(values[0].kind, IslandFloating::Kind::page);
        const auto* marker = static_cast<const QQuickItem*>(values[0].anchor);
        const QRectF bounds = marker->mapRectToItem(scene.root.get(), marker->boundingRect());
        EXPECT_EQ(bounds, QRectF(frame.page->x, frame.page->y, frame.page->width, frame.page->height));
    }
}

}  // namespace
}  // namespace korvane
