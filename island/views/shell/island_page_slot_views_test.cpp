// Every page of the open island, as its page slot makes it over the content's view model, writes
// no QML warning or error, also over a view model without the parts a page's services give: the
// slot made each page before it handed it the view model, and the Calculator and System pages
// bound each of their texts and keys to the missing model then (64 errors a time the Calculator
// was made).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <set>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/island_tab.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_test_displays.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_view_scene.h"
#include "settings/testing/settings_fixture.h"
#include "ui/pictures/svg_picture_provider.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/qml_warnings/qml_warning_collector.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

IslandMetrics pageSlotMetrics() {
    return IslandMetrics::make(testing::standInIslandDisplay(), IslandShapeStyle::ridud, 0, 0,
                               true);
}

TEST(IslandPageSlotViewsTest, EveryPageIsMadeWithoutAQmlWarning) {
    ui::testing::testApplication();
    ManualScheduler scheduler;
    IslandModel model{pageSlotMetrics(), scheduler};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    IslandViewModel root(
        model,
        IslandViewParts{.settings = &settings, .home = IslandWidgetContext{.settings = &settings}});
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
        scheduler.runPending();
        QCoreApplication::processEvents();
        EXPECT_FALSE(scene.window.grabWindow().isNull());
        made.insert(root.content()->pageSource().toString());
        EXPECT_TRUE(warnings.warnings().isEmpty())
            << warnings.warnings().join(QLatin1Char('\n')).toStdString();
    }
    // The pages' own views, and the placeholder of those not built.
    EXPECT_GT(made.size(), kAllIslandTabs.size() / 2);
}

}  // namespace
}  // namespace korvane
