#include "app/settings_window/island/keep_awake/island_keep_awake_settings_page.h"

#include "app/settings_window/island/form/settings_permission_rows.h"
#include "core/localized.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {}

IslandKeepAwakeSettingsPage::IslandKeepAwakeSettingsPage(const IslandSettingsServices& services)
    : services_(services) {
    follow(services.settings.keepAwakeStaysActive);
    follow(services.shortcutReady);
}

void IslandKeepAwakeSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    form.section({}, localized("IslandKeepAwakeSettings",
                               "While Keep Awake runs with Stay Active on, this computer doesn't "
                               "lock itself either. Keep Awake itself is the cup in the Island."));
    form.toggle("staysActive", localized("IslandKeepAwakeSettings", "Stay Active"),
                localized("IslandKeepAwakeSettings",
                          "While Keep Awake is on, Slack, Teams and other apps see you as active"),
                settings.keepAwakeStaysActive.get(),
                [&settings](bool on) { settings.keepAwakeStaysActive.set(on); });
    if (settings.keepAwakeStaysActive.get() && !services_.shortcutReady.get())
        keyGrabPermissionRow(form, "accessibility", services_.startShortcuts);
}

}  // namespace korvane
