#include "app/settings_window/island/apps/island_apps_settings_page.h"

#include "app/settings_window/island/form/island_app_chooser.h"
#include "core/localized.h"
#include "tools/apps/launcher_app.h"
#include "tools/apps/pinned_app_launcher_service.h"

namespace korvane {
namespace {}

IslandAppsSettingsPage::IslandAppsSettingsPage(const IslandSettingsServices& services)
    : services_(services) {
    if (PinnedAppLauncherService* launcher = services.launcher) {
        follow(launcher->apps);
        follow(launcher->resolved);
        follow(launcher->installed);
    }
}

void IslandAppsSettingsPage::appeared() {
    if (PinnedAppLauncherService* launcher = services_.launcher) {
        launcher->resolveApps();
        launcher->refreshRunning();
        launcher->refreshDockSuggestions();
    }
}

void IslandAppsSettingsPage::build(SettingsForm& form) {
    PinnedAppLauncherService* launcher = services_.launcher;
    if (launcher == nullptr) {
        form.section();
        form.note("unavailable", localized("IslandAppsSettings",
                                           "The Apps page is not part of this copy of Korvane."));
        return;
    }
    if (choosing_) {
        buildIslandAppChooser(
            form, localized("IslandAppsSettings", "Add to Island"),
            {.launcher = launcher,
             .listed =
                 [launcher](const InstalledApp& app) { return launcher->isPinned(app.key()); },
             .add =
                 [launcher](const InstalledApp& app) {
                     const LauncherApp pinned{
                         .bundleID = app.bundleID, .path = app.url, .name = app.name};
                     launcher->setApps(addingLauncherApp(pinned, launcher->apps.get()));
                 },
             .done =
                 [this] {
                     choosing_ = false;
                     changed();
                 }});
        return;
    }
    form.section(
        {}, localized("IslandAppsSettings",
                      "A click on the Apps page — the first button right of the Island's middle "
                      "— opens one, or brings it to the front. Drag them there to change "
                      "their order."));
    const std::vector<LauncherApp>& apps = launcher->apps.get();
    if (apps.empty())
        form.note("empty", localized("IslandAppsSettings",
                                     "No apps yet. Add them here, or with Add Apps on the Apps "
                                     "page in the Island."));
    for (const LauncherApp& app : apps) {
        const auto location = launcher->url(app);
        const std::string icon = location ? launcher->icon(*location) : std::string();
        form.entry(
            "app:" + app.key(), launcher->name(app), {},
            icon.empty() ? "app.dashed" : std::string(), icon,
            location ? std::string() : localized("IslandAppsSettings", "Not on this computer"),
            [launcher, key = app.key()] {
                launcher->setApps(removingLauncherApp(key, launcher->apps.get()));
            });
    }
    form.button("addApp", localized("IslandAppsSettings", "Add App…"), [this, launcher] {
        choosing_ = true;
        launcher->startScan();
        changed();
    });
}

}  // namespace korvane
