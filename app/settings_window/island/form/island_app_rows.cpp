#include "app/settings_window/island/form/island_app_rows.h"

#include "core/localized.h"

namespace korvane {

const std::optional<platform::DesktopApplication>& IslandAppNames::application(
    const std::string& id) const {
    auto found = known_.find(id);
    if (found == known_.end())
        found = known_.emplace(id, lookup_ ? lookup_(id) : std::nullopt).first;
    return found->second;
}

void buildIslandAppRows(SettingsForm& form, const std::vector<std::string>& ids,
                        const IslandAppNames& names,
                        const std::function<void(const std::string&)>& remove) {
    for (const std::string& id : ids) {
        const auto& application = names.application(id);
        const bool installed = application.has_value();
        const std::string icon = installed ? application->icon : std::string();
        form.entry("app:" + id, installed ? application->name : id, {},
                   icon.empty() ? "app.dashed" : std::string(), icon,
                   installed ? std::string() : localized("IslandAppRows", "Not on this computer"),
                   [remove, id] { remove(id); });
    }
}

}  // namespace korvane
