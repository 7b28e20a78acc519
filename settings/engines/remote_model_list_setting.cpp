#include "settings/engines/remote_model_list_setting.h"

#include <string>

#include "core/json/json.h"
#include "core/logger.h"
#include "settings/storage/json_codec.h"
#include "settings/storage/settings_load.h"

namespace korvane {

RemoteModelListSetting RemoteModelListSetting::load(platform::DefaultsDomain& defaults,
                                                    std::string_view key) {
    auto stored = defaults.get(key);
    if (!stored)
        return {defaults, key, {}, std::nullopt, {}};
    const auto* bytes = stored->as<platform::PlistData>();
    if (!bytes) {
        SettingsLoad::reportPartlyRead(key, "it is not JSON data");
        return {defaults, key, {}, std::move(stored), {}};
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto json = parseJson(text);
    if (!json || !json->is_array()) {
        SettingsLoad::reportPartlyRead(key, json ? "it is not a list" : json.error().message);
        return {defaults, key, {}, std::move(stored), {}};
    }
    std::vector<RemoteModel> models;
    std::vector<nlohmann::json> unreadable;
    for (auto& element : *json) {
        auto model = remoteModelFromJson(element);
        if (model) {
            models.push_back(std::move(model).value());
        } else {
            unreadable.push_back(std::move(element));
        }
    }
    if (!unreadable.empty()) {
        static const Logger logger("app.korvane", "AppSettings");
        logger.warning("{} of {} stored remote engines could not be read; they are kept as stored",
                       unreadable.size(), json->size());
    }
    return {defaults, key, std::move(models), std::nullopt, std::move(unreadable)};
}

RemoteModelListSetting::RemoteModelListSetting(platform::DefaultsDomain& defaults,
                                               std::string_view key,
                                               std::vector<RemoteModel> models,
                                               std::optional<platform::PlistValue> unreadWhole,
                                               std::vector<nlohmann::json> unreadableEntries)
    : KeptAsideSetting<std::vector<RemoteModel>>(defaults, key, std::move(models),
                                                 std::move(unreadWhole)),
      defaults_(defaults),
      unreadableEntries_(std::move(unreadableEntries)) {}

RemoteModelListSetting::~RemoteModelListSetting() = default;

platform::PlistValue RemoteModelListSetting::storedForm(
    const std::vector<RemoteModel>& models) const {
    auto array = JsonCodec<std::vector<RemoteModel>>::encode(models);
    for (const auto& entry : unreadableEntries_)
        array.push_back(entry);
    const std::string text = dumpJson(array);
    return platform::PlistValue(platform::PlistData(text.begin(), text.end()));
}

Result<void> RemoteModelListSetting::trySet(std::vector<RemoteModel> models) {
    if (auto kept = keepAside(); !kept)
        return kept;
    if (auto fits = defaults_.canSet(key(), storedForm(models)); !fits)
        return fits;
    announce(std::move(models));
    return defaults_.trySet(key(), storedForm(get()));
}

}  // namespace korvane
