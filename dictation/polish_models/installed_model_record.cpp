#include "dictation/polish_models/installed_model_record.h"

#include <chrono>

#include "core/time/reference_date.h"
#include "platform/files/defaults_store.h"
#include "settings/storage/json_codec.h"

namespace korvane {

template <>
struct JsonCodec<InstalledModelRecord> {
    static nlohmann::json encode(const InstalledModelRecord& record) { return toJson(record); }
    static Result<InstalledModelRecord> decode(const nlohmann::json& json) {
        return installedModelRecordFromJson(json);
    }
};

nlohmann::json toJson(const InstalledModelRecord& record) {
    return nlohmann::json{
        {"revision", record.revision},
        {"sha256", record.sha256},
        {"fileName", record.fileName},
        {"sizeBytes", record.sizeBytes},
        {"installedAt", secondsSinceReferenceDate(record.installedAt)},
        {"verified", record.verified},
    };
}

Result<InstalledModelRecord> installedModelRecordFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        return jsonDecodeError("an installed model record must be a JSON object");
    auto revision = jsonGet<std::string>(json, "revision");
    auto sha256 = jsonGet<std::string>(json, "sha256");
    auto fileName = jsonGet<std::string>(json, "fileName");
    const auto sizeBytes = jsonGet<std::int64_t>(json, "sizeBytes");
    const auto installedAt = jsonGet<double>(json, "installedAt");
    const auto verified = jsonGet<bool>(json, "verified");
    if (!revision || !sha256 || !fileName || !sizeBytes || !installedAt || !verified)
        return jsonDecodeError("an installed model record lacks a field");
    return InstalledModelRecord{std::move(*revision), std::move(*sha256), std::move(*fileName),
                                *sizeBytes, wallTimeFromReferenceSeconds(*installedAt), *verified};
}

InstalledModelRecords readInstalledModelRecords(const platform::DefaultsReader& defaults) {
    const auto data = defaults.dataFor(kInstalledPolishModelsKey);
    if (!data)
        return {};
    auto records = decodeJsonData<InstalledModelRecords>(*data);
    return records ? std::move(records).value() : InstalledModelRecords{};
}

void saveInstalledModelRecords(platform::DefaultsDomain& defaults,
                               const InstalledModelRecords& records) {
    defaults.set(kInstalledPolishModelsKey, encodeJsonData(records));
}

}  // namespace korvane
