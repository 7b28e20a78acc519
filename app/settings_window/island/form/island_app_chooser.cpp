#include "app/settings_window/island/form/island_app_chooser.h"

#include "core/localized.h"
#include "tools/apps/pinned_app_launcher_service.h"

namespace korvane {
namespace {}

void buildIslandAppChooser(SettingsForm& form, const std::string& header,
                           const IslandAppChoice& choice) {
    form.section(header);
    form.button("chooserDone", localized("IslandAppChooser", "Done"), choice.done);
    const auto& installed = choice.launcher ? choice.launcher->installed.get()
                                            : std::optional<std::vector<InstalledApp>>();
    if (!installed) {
        form.note("chooserLoading", localized("IslandAppChooser", "Looking for applications…"));
        return;
    }
    if (installed->empty()) {
        form.note("chooserEmpty", localized("IslandAppChooser", "No applications are installed."));
        return;
    }
    for (const InstalledApp& app : *installed) {
        const bool listed = choice.listed(app);
        const std::string icon = choice.launcher->icon(app.url);
        form.entry("choose:" + app.key(), app.name, app.bundleID.value_or(app.url),
                   icon.empty() ? "app.dashed" : std::string(), icon,
                   listed ? localized("IslandAppChooser", "Added") : std::string(), {}, true,
                   listed ? std::string() : localized("IslandAppChooser", "Add"),
                   [add = choice.add, app] { add(app); });
    }
}

}  // namespace korvane
