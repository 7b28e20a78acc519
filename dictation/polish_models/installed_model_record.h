#pragma once

// InstalledModelRecord: what the program knows of one installed polish-model file, kept per model
// id under the settings key "installedPolishModels" as one JSON object (dates as seconds since
// 1 January 2001). readInstalledModelRecords() reads the whole map, an empty one when the key is
// missing or does not decode; saveInstalledModelRecords() writes it whole. Main thread (the
// defaults store's writing thread).

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "core/result.h"

namespace korvane {

namespace platform {
class DefaultsDomain;
class DefaultsReader;
}  // namespace platform

// Markers kept in `revision` in place of a revision.
inline constexpr std::string_view kAdoptedRevision = "adopted";  // found on disk, not identified
inline constexpr std::string_view kUnknownRevision = "unknown";  // hashed, matched no revision

struct InstalledModelRecord {
    // The catalogue revision the file was installed or identified at, or a marker above.
    std::string revision;
    // Lowercase hexadecimal SHA-256 of the file, or empty.
    std::string sha256;
    // The file's name inside the model's folder.
    std::string fileName;
    std::int64_t sizeBytes = 0;
    WallTime installedAt{};
    // The file's digest matched the one expected of its revision.
    bool verified = false;

    bool operator==(const InstalledModelRecord&) const = default;
};

using InstalledModelRecords = std::map<std::string, InstalledModelRecord>;

inline constexpr std::string_view kInstalledPolishModelsKey = "installedPolishModels";

nlohmann::json toJson(const InstalledModelRecord& record);
Result<InstalledModelRecord> installedModelRecordFromJson(const nlohmann::json& json);

InstalledModelRecords readInstalledModelRecords(const platform::DefaultsReader& defaults);
void saveInstalledModelRecords(platform::DefaultsDomain& defaults,
                               const InstalledModelRecords& records);

}  // namespace korvane
