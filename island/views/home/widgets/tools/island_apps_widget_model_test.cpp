// The Apps widget over the real launcher and the desktop's applications as a sim gives them:
// which apps it shows, their dots, the clicks' intents, and Add Apps with nothing pinned.

#include "island/views/home/widgets/tools/island_apps_widget_model.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "platform/sim/system/desktop_applications_sim.h"
#include "tools/apps/defaults_app_launcher_store.h"
#include "tools/apps/desktop_app_launcher_environment.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

IslandMetrics appsWidgetMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

class IslandAppsWidgetModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void pin(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string id = "app" + std::to_string(i);
            desktop.apps.push_back({id, id, "/apps/" + id + ".desktop", ""});
            launcher.toggle(InstalledApp{desktop.apps.back().file, id, id});
        }
    }
    std::vector<std::string> shownKeys() const {
        std::vector<std::string> keys;
        for (const QVariant& app : widget.apps())
            keys.push_back(app.toMap()["key"].toString().toStdString());
        return keys;
    }

    ManualScheduler scheduler;
    IslandModel model{appsWidgetMetrics(), scheduler};
    platform::DesktopApplicationsSim desktop;
    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::FileViewerSim viewer;
    platform::DefaultsDomainSim defaults{"test"};
    UserDefaultsAppLauncherStore store{defaults};
    ManualExecutor main;
    ManualExecutor work;
    PinnedAppLauncherService launcher{desktopAppLauncherEnvironment(
        DesktopAppLauncherPorts{.applications = desktop,
                                .keyboard = keyboard,
                                .viewer = viewer,
                                .store = store,
                                .main = main,
                                .work = work,
                                .keyboardIsTaken = [] { return false; },
                                .ownID = std::nullopt})};
    IslandAppsWidgetModel widget{launcher, model};
};

TEST_F(IslandAppsWidgetModelTest, WithNothingPinnedAddAppsOpensTheAppsPageWithItsPicker) {
    EXPECT_FALSE(widget.hasApps());
    EXPECT_EQ(widget.caption(), "Your apps, a click away");
    EXPECT_EQ(widget.buttonSymbol(), "plus");
    EXPECT_EQ(widget.buttonLabel(), "Add Apps");
    widget.pressButton();
    EXPECT_EQ(model.tab.get(), IslandTab::apps);
    EXPECT_TRUE(launcher.isPicking.get());
}

TEST_F(IslandAppsWidgetModelTest, ShowsTheFirstEightInOrderWithDotsForTheRunningOnes) {
    pin(10);
    EXPECT_TRUE(widget.hasApps());
    EXPECT_EQ(widget.caption(), "") << "the empty state's caption stayed";
    EXPECT_EQ(shownKeys(), (std::vector<std::string>{"app0", "app1", "app2", "app3", "app4", "app5",
                                                     "app6", "app7"}));

    // Shown, the widget follows the desktop's launches and quits (the launcher hears of the
    // desktop's applications read anew for as long as it lives).
    const std::size_t watchers = desktop.watcherCount();
    widget.setShown(true);
    desktop.windows = {{desktop.apps[1], true}};
    desktop.change(platform::DesktopApplicationChange::running);
    const QVariantMap second = widget.apps()[1].toMap();
    EXPECT_TRUE(second["running"].toBool());
    EXPECT_EQ(second["accessibleValue"], "Open Now");
    EXPECT_FALSE(widget.apps()[0].toMap()["running"].toBool());
    desktop.quit("app1");
    EXPECT_FALSE(widget.apps()[1].toMap()["running"].toBool()) << "the quit app kept its dot";
    widget.setShown(false);
    EXPECT_EQ(desktop.watcherCount(), watchers) << "a hidden widget still follows the desktop";

    // An app no longer installed keeps its place, said to be missing.
    std::erase_if(desktop.apps, [](const auto& app) { return app.id == "app0"; });
    launcher.resolveApps();
    const QVariantMap first = widget.apps()[0].toMap();
    EXPECT_EQ(first["key"], "app0");
    EXPECT_EQ(first["icon"], "");
    EXPECT_EQ(first["accessibleValue"], "Not on this computer");
}

TEST_F(IslandAppsWidgetModelTest, AClickOpensWithTheKeysHeldCtrlWinningOverShift) {
    pin(2);
    std::vector<AppLauncherReport> reports;
    launcher.report = [&](const AppLauncherReport& r) { reports.push_back(r); };
    const struct {
        bool command, shift;
        AppLauncherReport report;
    } clicks[] = {
        {false, false, {AppLauncherReport::Opened{false}}},
        {false, true, {AppLauncherReport::Opened{true}}},
        {true, true, {AppLauncherReport::Revealed{}}},
        {true, false, {AppLauncherReport::Revealed{}}},
    };
    for (const auto& click : clicks) {
        widget.open("app1", click.command, click.shift);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), click.report) << click.command << click.shift;
    }
}

}  // namespace
}  // namespace korvane
