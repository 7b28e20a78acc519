#include "app/settings_window/island/form/settings_permission_rows.h"

#include "core/localized.h"

namespace korvane {

namespace {
constexpr const char* kIslandSettingsPermissionContext = "IslandSettingsPermission";
}

SettingsFormRow& allowedPermissionRow(SettingsForm& form, const std::string& id,
                                      const std::string& title) {
    return form.value(id, title, localized(kIslandSettingsPermissionContext, "Allowed"));
}

void keyGrabPermissionRow(SettingsForm& form, const std::string& id,
                          std::function<void()> startShortcuts) {
    SettingsFormRow& row =
        form.valueButton(id, localized(kIslandSettingsPermissionContext, "Accessibility"),
                         localized(kIslandSettingsPermissionContext, "Try Again"),
                         [start = std::move(startShortcuts)] {
                             if (start)
                                 start();
                         });
    // The grabs fail where the display lacks the input extensions or another program holds
    // the keys.
    row.caption = localized(
        kIslandSettingsPermissionContext,
        "Korvane can't watch the keyboard yet. It needs an X11 session with the XTest and "
        "XInput extensions, and no other program holding its shortcuts.");
}

}  // namespace korvane
