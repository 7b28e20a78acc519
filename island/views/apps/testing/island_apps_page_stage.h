#pragma once

// The Apps page's model over a desktop of three applications (mousepad, xterm and firefox-esr),
// all pinned in that order, with the launcher's reports kept; the grid is three tiles of 72
// wide. The page's timers run on `queue`, which the test moves. Test code only; main thread.

#include <memory>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/apps/island_apps_page_model.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "platform/sim/system/desktop_applications_sim.h"
#include "tools/apps/defaults_app_launcher_store.h"
#include "tools/apps/desktop_app_launcher_environment.h"
#include "tools/apps/pinned_app_launcher_service.h"

namespace korvane::testing {

struct IslandAppsPageStage {
    // Three columns of 72 with 4 between them.
    static constexpr double kGridWidth = 3 * 72 + 2 * 4;

    platform::DesktopApplicationsSim desktop;
    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::FileViewerSim viewer;
    platform::DefaultsDomainSim defaults{"test"};
    UserDefaultsAppLauncherStore store{defaults};
    ManualExecutor main;
    ManualExecutor work;
    ManualScheduler queue;
    std::vector<AppLauncherReport> reports;
    std::unique_ptr<PinnedAppLauncherService> launcher;
    std::unique_ptr<IslandAppsPageModel> page;

    IslandAppsPageStage() {
        for (const char* id : {"org.xfce.mousepad", "xterm", "firefox-esr"})
            desktop.apps.push_back({id, id, std::string("/apps/") + id + ".desktop", ""});
        launcher = std::make_unique<PinnedAppLauncherService>(desktopAppLauncherEnvironment(
            DesktopAppLauncherPorts{.applications = desktop,
                                    .keyboard = keyboard,
                                    .viewer = viewer,
                                    .store = store,
                                    .main = main,
                                    .work = work,
                                    .keyboardIsTaken = [] { return false; },
                                    .ownID = std::nullopt}));
        launcher->report = [this](const AppLauncherReport& r) { reports.push_back(r); };
        for (const auto& app : desktop.apps)
            launcher->toggle(InstalledApp{app.file, app.id, app.id});
        page = std::make_unique<IslandAppsPageModel>(*launcher, nullptr, queue);
        page->setGridWidth(kGridWidth);
    }

    std::vector<std::string> order() const {
        std::vector<std::string> keys;
        for (const LauncherApp& app : launcher->apps.get())
            keys.push_back(app.key());
        return keys;
    }
};

}  // namespace korvane::testing
