#include "app/settings_window/island/notifications/island_notifications_settings_page.h"

#include <algorithm>

#include "app/settings_window/island/form/island_app_chooser.h"
#include "app/settings_window/island/form/settings_permission_rows.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "tools/apps/pinned_app_launcher_service.h"

namespace korvane {
namespace {}

IslandNotificationsSettingsPage::IslandNotificationsSettingsPage(
    const IslandSettingsServices& services)
    : services_(services), names_(services.application) {
    AppSettings& settings = services.settings;
    follow(settings.islandAppNotificationsEnabled);
    follow(settings.islandAppNotificationsKeepList);
    follow(settings.islandAppNotificationKeptApps);
    follow(services.shortcutReady);
    if (services.launcher)
        follow(services.launcher->installed);
}

void IslandNotificationsSettingsPage::appeared() {
    names_.forget();
    changed();
}

void IslandNotificationsSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    auto* self = this;
    if (choosing_) {
        buildIslandAppChooser(
            form, localized("IslandNotificationsSettings", "Apps That Stay in the Corner"),
            {.launcher = services_.launcher,
             .listed =
                 [&settings](const InstalledApp& app) {
                     const auto& kept = settings.islandAppNotificationKeptApps.get();
                     return app.bundleID &&
                            std::find(kept.begin(), kept.end(), *app.bundleID) != kept.end();
                 },
             .add =
                 [&settings](const InstalledApp& app) {
                     if (!app.bundleID)
                         return;
                     auto kept = settings.islandAppNotificationKeptApps.get();
                     if (std::find(kept.begin(), kept.end(), *app.bundleID) != kept.end())
                         return;
                     kept.push_back(*app.bundleID);
                     settings.islandAppNotificationKeptApps.set(kept);
                 },
             .done =
                 [self] {
                     self->choosing_ = false;
                     self->changed();
                 }});
        return;
    }
    const bool mirror = settings.islandAppNotificationsEnabled.get();
    form.section({}, localized("IslandNotificationsSettings",
                               "Your desktop's do-not-disturb setting still decides what you see. "
                               "Alerts that wait for an answer stay in the corner, and so does "
                               "anything that arrives while you dictate or while the Island is "
                               "open. Notifications are never written to disk, and the Island "
                               "keeps them out of screen shares."));
    form.toggle("mirror",
                localized("IslandNotificationsSettings", "Show Notifications on the Island"),
                services_.bannersInsideShell()
                    ? localized("IslandNotificationsSettings",
                                "Banners from your apps drop out of the Island. Your desktop draws "
                                "its own banners inside its shell, where Korvane can't move them, "
                                "so they still show in the corner too. Click one on the Island to "
                                "open it, or point at it to keep it there.")
                    : localized("IslandNotificationsSettings",
                                "Banners from your apps drop out of the Island instead of the "
                                "corner of the screen. Click one to open it, or point at it to "
                                "keep it there."),
                mirror, [&settings](bool on) { settings.islandAppNotificationsEnabled.set(on); });
    if (!mirror)
        return;
    form.toggle(
        "keepList", localized("IslandNotificationsSettings", "Keep a List of Notifications"),
        localized("IslandNotificationsSettings",
                  "The bell right of the Island's middle opens every notification since Korvane "
                  "started, newest first, with the ones you haven't read marked, so none "
                  "is lost when several arrive at once. Kept only in memory: quitting "
                  "Korvane empties the list."),
        settings.islandAppNotificationsKeepList.get(),
        [&settings](bool on) { settings.islandAppNotificationsKeepList.set(on); });
    if (!services_.shortcutReady.get())
        keyGrabPermissionRow(form, "accessibility", services_.startShortcuts);

    form.section(localized("IslandNotificationsSettings", "Apps That Stay in the Corner"),
                 localized("IslandNotificationsSettings",
                           "Notifications from these apps keep the desktop's own banner, in the "
                           "corner of the screen — for an app you often reply to from its "
                           "banner, say."));
    buildIslandAppRows(form, settings.islandAppNotificationKeptApps.get(), names_,
                       [&settings](const std::string& id) {
                           auto kept = settings.islandAppNotificationKeptApps.get();
                           std::erase(kept, id);
                           settings.islandAppNotificationKeptApps.set(kept);
                       });
    form.button("addApp", localized("IslandNotificationsSettings", "Add App…"),
                [self, launcher = services_.launcher] {
                    self->choosing_ = true;
                    if (launcher)
                        launcher->startScan();
                    self->changed();
                });
}

}  // namespace korvane
