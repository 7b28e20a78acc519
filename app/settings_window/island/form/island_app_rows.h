#pragma once

// The rows of a list of applications a page edits (ignored apps, apps that keep their banners):
// each desktop-file id in stored order with its entry's icon and Name=, or the id itself, the
// dashed symbol and "Not on this computer" when no installed entry has it; a remove button each.
// Main thread.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_window/island/form/settings_form.h"
#include "platform/system/desktop_applications.h"

namespace korvane {

// Looks applications up once per id and keeps the answers until forgotten, so a rebuilt form
// reads no entry files.
class IslandAppNames {
public:
    using Lookup =
        std::function<std::optional<platform::DesktopApplication>(const std::string& id)>;
    explicit IslandAppNames(Lookup lookup) : lookup_(std::move(lookup)) {}

    const std::optional<platform::DesktopApplication>& application(const std::string& id) const;
    // Reads every id again on the next ask (an application installed or removed meanwhile).
    void forget() { known_.clear(); }

private:
    Lookup lookup_;
    mutable std::map<std::string, std::optional<platform::DesktopApplication>> known_;
};

// One entry per id; `remove` gets the id.
void buildIslandAppRows(SettingsForm& form, const std::vector<std::string>& ids,
                        const IslandAppNames& names,
                        const std::function<void(const std::string&)>& remove);

}  // namespace korvane
