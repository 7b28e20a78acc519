#include "tools/apps/defaults_app_launcher_store.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/json/json.h"
#include "core/logger.h"
#include "platform/files/defaults_store.h"

namespace korvane {
namespace {

const Logger& storeLogger() {
    static const Logger logger("app.korvane", "Apps");
    return logger;
}

}  // namespace

std::optional<std::string> encodeLauncherApps(const std::vector<LauncherApp>& apps) {
    nlohmann::json list = nlohmann::json::array();
    for (const LauncherApp& app : apps) {
        nlohmann::json entry{{"path", app.path}, {"name", app.name}};
        if (app.bundleID)
            entry["bundleID"] = *app.bundleID;
        list.push_back(std::move(entry));
    }
    try {
        return list.dump();
    } catch (const nlohmann::json::exception&) {
        // A path or name that is no UTF-8 cannot be written as JSON text without changing it.
        return std::nullopt;
    }
}

std::optional<std::vector<LauncherApp>> decodeLauncherApps(std::string_view text) {
    const auto parsed = parseJson(text);
    if (!parsed || !parsed->is_array())
        return std::nullopt;
    const nlohmann::json& list = *parsed;
    std::vector<LauncherApp> apps;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object())
            return std::nullopt;
        const auto path = entry.find("path");
        const auto name = entry.find("name");
        if (path == entry.end() || !path->is_string() || name == entry.end() || !name->is_string())
            return std::nullopt;
        LauncherApp app{std::nullopt, path->get<std::string>(), name->get<std::string>()};
        if (const auto id = entry.find("bundleID"); id != entry.end() && !id->is_null()) {
            if (!id->is_string())
                return std::nullopt;
            app.bundleID = id->get<std::string>();
        }
        apps.push_back(std::move(app));
    }
    return apps;
}

UserDefaultsAppLauncherStore::UserDefaultsAppLauncherStore(platform::DefaultsDomain& defaults)
    : defaults_(defaults) {}

std::vector<LauncherApp> UserDefaultsAppLauncherStore::load() {
    const std::optional<platform::PlistValue> stored = defaults_.get(kKey);
    if (!stored)
        return {};
    if (const auto* data = stored->as<platform::PlistData>())
        if (auto apps = decodeLauncherApps(std::string(data->begin(), data->end())))
            return *apps;
    storeLogger().error("The pinned apps could not be read; they are kept aside at the next save");
    if (const auto* data = stored->as<platform::PlistData>())
        unreadable_ = *data;
    else if (const auto* text = stored->as<std::string>())
        unreadable_ = platform::PlistData(text->begin(), text->end());
    return {};
}

void UserDefaultsAppLauncherStore::save(const std::vector<LauncherApp>& apps) {
    std::optional<std::string> encoded;
    if (!apps.empty()) {
        encoded = encodeLauncherApps(apps);
        if (!encoded) {
            storeLogger().error("The pinned apps could not be written; the stored ones stay");
            return;
        }
    }
    if (unreadable_)
        defaults_.set(kUnreadableKey, std::exchange(unreadable_, std::nullopt).value());
    if (!encoded) {
        defaults_.remove(kKey);
        return;
    }
    defaults_.set(kKey, platform::PlistData(encoded->begin(), encoded->end()));
}

}  // namespace korvane
