// Every page of the open island, as its page slot makes it over the content's view model, writes
// no QML warning or error, also over a view model without the parts a page's services give: the
// slot made each page before it handed it the view model, and the Calculator and System pages
// bound each of their texts and keys to the missing model then (64 errors a time the Calculator
// was made). A tab chosen on the open island draws its frame (the tab chosen, the pages'
// cross-fade begun) before its page is made, and the page shows from the fade's first step: made
// as the tab was chosen, it held that frame back, and the step came a frame after it all the
// same. The tools row stays as the page changes: every page made its buttons again.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/island_model.h"
#include "island/island_tab.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_test_displays.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_root_stage.h"
#include "island/views/testing/island_view_scene.h"
#include "settings/testing/settings_fixture.h"
#include "ui/pictures/svg_picture_provider.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/qml_warnings/qml_warning_collector.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

TEST(IslandPageSlotViewsTest, EveryPageIsMadeWithoutAQmlWarning) {
    testing::IslandRootStage stage;
    IslandModel& model = stage.model;
    IslandViewModel& root = stage.root;
    ASSERT_NE(root.content(), nullptr);
    testing::QmlScene scene;
    // The program's symbols, as its engine draws them.
    scene.engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
    scene.engine.addImageProvider(
        QStringLiteral("svg"), new ui::SvgPictureProvider(ui::SvgPictureProvider::kProgramFolder));
    ASSERT_EQ(testing::loadIslandPageSlot(scene, root, 264), "");
    scene.window.show();
    std::set<QString> made;
    for (const IslandTab tab : kAllIslandTabs) {
        SCOPED_TRACE(std::string(islandTabRawValue(tab)));
        ui::QmlWarningCollector warnings(scene.engine);
        model.show(tab);
        stage.scheduler.runPending();
        QCoreApplication::processEvents();
        EXPECT_FALSE(scene.window.grabWindow().isNull());
        made.insert(root.content()->pageSource().toString());
        EXPECT_TRUE(warnings.warnings().isEmpty())
            << warnings.warnings().join(QLatin1Char('\n')).toStdString();
    }
    // The pages' own views, and the placeholder of those not built.
    EXPECT_GT(made.size(), kAllIslandTabs.size() / 2);
}

// Whether an item of `type` is made under `item`, shown or not.
bool holds(QQuickItem* item, const char* type) {
    if (testing::isOfType(item, type))
        return true;
    for (QQuickItem* child : item->childItems())
        if (holds(child, type))
            return true;
    return false;
}

// The open island on Home, standing still.
struct OpenIsland {
    testing::IslandRootStage stage;
    IslandModel& model = stage.model;
    IslandViewModel& root = stage.root;
    testing::QmlScene scene;

    // The problem that kept it from showing; empty once it shows.
    std::string show() {
        model.presentation.set(IslandPresentation::expanded);
        std::string problem = testing::showIslandView(scene, root);
        if (problem.empty() && !testing::waitForShownItem(scene, "IslandHomePage"))
            problem = "Home never showed";
        if (problem.empty() && !testing::waitUntilStill(scene.window))
            problem = "the open island never stood still";
        return problem;
    }
};

TEST(IslandPageSlotViewsTest, AChosenTabDrawsItsFrameBeforeItsPageIsMade) {
    OpenIsland island;
    ASSERT_EQ(island.show(), "");
    testing::QmlScene& scene = island.scene;
    for (const IslandTab tab : {IslandTab::battery, IslandTab::displays}) {
        const char* view = tab == IslandTab::battery ? "IslandBatteryPage" : "IslandDisplaysPage";
        SCOPED_TRACE(view);
        std::vector<bool> madeAtFrame;
        const QMetaObject::Connection frames =
            QObject::connect(&scene.window, &QQuickWindow::frameSwapped,
                             [&] { madeAtFrame.push_back(holds(scene.root.get(), view)); });
        island.model.show(tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return testing::shownItem(scene.root.get(), view); },
                                    korvane::testing::kEventDeadlineMs))
            << "the page never showed";
        QObject::disconnect(frames);
        ASSERT_FALSE(madeAtFrame.empty());
        EXPECT_FALSE(madeAtFrame.front()) << "the page was made before the tab's frame was drawn";
        ASSERT_TRUE(testing::waitUntilStill(scene.window));
    }
}

TEST(IslandPageSlotViewsTest, TheToolsRowKeepsItsButtonsAsThePageChanges) {
    OpenIsland island;
    ASSERT_EQ(island.show(), "");
    std::vector<QPointer<QQuickItem>> tools;
    for (QQuickItem* row : testing::shownItems(island.scene.root.get(), "IslandToolRow"))
        tools.emplace_back(row);
    ASSERT_FALSE(tools.empty());
    island.model.show(IslandTab::battery);
    ASSERT_NE(testing::waitForShownItem(island.scene, "IslandBatteryPage"), nullptr);
    for (const QPointer<QQuickItem>& row : tools)
        EXPECT_FALSE(row.isNull()) << "the tools row was made again";
}

}  // namespace
}  // namespace korvane
