#include "app/settings_window/island/form/settings_permission_rows.h"

#include "core/localized.h"

namespace korvane {

namespace {}

SettingsFormRow& allowedPermissionRow(SettingsForm& form, const std::string& id,
                                      const std::string& title) {
    return form.value(id, title, localized("IslandSettingsPermission", "Allowed"));
}

void keyGrabPermissionRow(SettingsForm& form, const std::string& id,
                          std::function<void()> startShortcuts) {
    SettingsFormRow& row = form.valueButton(
        id, localized("IslandSettingsPermission", "Accessibility"),
        localized("IslandSettingsPermission", "Try Again"), [start = std::move(startShortcuts)] {
            if (start)
                start();
        });
    // The grabs fail where the display lacks the input extensions or another program holds
    // the keys.
    row.caption = localized(
        "IslandSettingsPermission",
        "Korvane can't watch the keyboard yet. It needs an X11 session with the XTest and "
        "XInput extensions, and no other program holding its shortcuts.");
}

}  // namespace korvane
