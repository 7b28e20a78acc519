// The island's pages follow a moving width one frame a step: Home in the island's page slot (its
// Edit Widgets tile's dashed outline, its rows) and the Reminders page in its window (its list)
// drew every step twice under Qt Quick's software renderer, which draws a second frame for what
// changes as a frame is polished; the Downloads page as a list went on drawing after each step,
// its list's highlight following the first row's width on an animation of its own.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <memory>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_test_displays.h"
#include "island/views/reminders/island_reminders_workspace_model.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_root_stage.h"
#include "island/views/testing/island_view_scene.h"
#include "settings/testing/settings_fixture.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "tools/reminders/testing/reminders_service_harness.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"
#include "ui/testing/width_motion.h"

namespace korvane {
namespace {

IslandMetrics metrics() {
    return IslandMetrics::make(testing::standInIslandDisplay(), IslandShapeStyle::ridud, 0, 0,
                               true);
}

// As the open island holds its pages: in its page slot, over the content's view model.
TEST(IslandPageMotionFramesViewsTest, HomeDrawsEachStepOfANarrowingInOneFrame) {
    testing::IslandRootStage stage;
    ASSERT_NE(stage.root.content(), nullptr);
    testing::QmlScene scene;
    ASSERT_EQ(testing::loadIslandPageSlot(scene, stage.root, 264), "");
    const testing::WidthMotion motion = testing::moveWidth(scene, scene.root->width() - 300);
    ASSERT_GT(motion.steps, 10);
    EXPECT_LE(motion.frames, motion.steps) << "frames drawn for " << motion.steps << " steps";
}

TEST(IslandPageMotionFramesViewsTest, TheDownloadsListDrawsEachStepOfANarrowingInOneFrame) {
    ui::testing::testApplication();
    ManualScheduler scheduler;
    IslandModel model{metrics(), scheduler};
    model.show(IslandTab::downloads);
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.islandDownloadsEnabled.set(true);
    settings.islandDownloadsViewStyle.set(DownloadsViewStyle::list);
    testing::DownloadsServiceSim downloads;
    const std::string folder = "/home/user/Downloads";
    downloads.folders.set({folder});
    downloads.access.set({{folder, DownloadsService::FolderAccess::allowed}});
    downloads.hasLooked.set(true);
    std::vector<DownloadItem> items;
    for (const char* name : {"report.pdf", "notes.odt", "song.flac", "plan.png"}) {
        DownloadItem item;
        item.id = folder + "/" + name;
        item.name = name;
        item.url = item.finalURL = "file://" + item.id;
        item.folder = "file://" + folder;
        item.size = 40'000;
        items.push_back(std::move(item));
    }
    downloads.items.set(items);
    IslandViewModel root(model, IslandViewParts{.settings = &settings, .downloads = &downloads});
    ASSERT_NE(root.content(), nullptr);
    testing::QmlScene scene;
    ASSERT_EQ(testing::loadIslandPageSlot(scene, root, 212), "");
    const testing::WidthMotion motion = testing::moveWidth(scene, scene.root->width() - 300);
    ASSERT_GT(motion.steps, 10);
    EXPECT_LE(motion.frames, motion.steps) << "frames drawn for " << motion.steps << " steps";
}

TEST(IslandPageMotionFramesViewsTest, TheRemindersPageDrawsEachStepOfANarrowingInOneFrame) {
    ui::testing::testApplication();
    testing::RemindersServiceHarness harness;
    harness.load();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(harness.service->add(ReminderDraft{.title = "Reminder " + std::to_string(i)}));
    IslandRemindersNavigation navigation;
    IslandRemindersWorkspaceModel workspace(IslandRemindersWorkspace{.service = *harness.service,
                                                                     .navigation = navigation,
                                                                     .settings = harness.settings,
                                                                     .actions = {}},
                                            harness.queue);
    testing::QmlScene scene;
    ASSERT_EQ(
        scene.loadFile(
            "qrc:/qt/qml/Korvane/Island/IslandRemindersWorkspace.qml", {820, 300},
            {{"viewModel", QVariant::fromValue(&workspace)}, {"width", 804}, {"height", 268}}),
        "");
    const testing::WidthMotion motion = testing::moveWidth(scene, scene.root->width() - 300);
    ASSERT_GT(motion.steps, 10);
    EXPECT_LE(motion.frames, motion.steps) << "frames drawn for " << motion.steps << " steps";
}

}  // namespace
}  // namespace korvane
