// The storage side of PolishModelManager: file layout, install records and housekeeping.

#include <algorithm>
#include <chrono>

#include "core/files/disk_usage.h"
#include "core/scheduling/scheduler.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "platform/files/defaults_store.h"

namespace korvane {

namespace {

namespace fs = std::filesystem;

constexpr auto kStaleDownloadAge = std::chrono::hours(24 * 7);

// The entries of `folder`; none when it cannot be listed.
std::vector<fs::directory_entry> listFolder(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    fs::directory_iterator iterator(folder, error);
    if (error)
        return entries;
    for (const fs::directory_iterator end; iterator != end; iterator.increment(error)) {
        if (error)
            break;
        entries.push_back(*iterator);
    }
    return entries;
}

void removeIgnoringErrors(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

bool isMarker(std::string_view revision) {
    return revision == kAdoptedRevision || revision == kUnknownRevision;
}

}  // namespace

const PolishModel& PolishModelManager::model(std::optional<std::string_view> id) const {
    if (id && !id->empty()) {
        for (const auto& entry : catalogue()) {
            if (entry.id == *id)
                return entry;
        }
    }
    return catalogue().front();
}

fs::path PolishModelManager::modelDirectory(const PolishModel& model) const {
    return modelsDirectory_ / model.id;
}

fs::path PolishModelManager::partialFileURL(const PolishModel& model) const {
    return modelDirectory(model) / (model.fileName + "." + model.revision + ".part");
}

std::optional<fs::path> PolishModelManager::installedFileURL(const PolishModel& model) const {
    const auto folder = modelDirectory(model);
    const auto record = installedRecord(model.id);
    const std::string expected = record ? record->fileName : model.fileName;
    std::error_code error;
    if (!expected.empty() && fs::exists(folder / expected, error))
        return folder / expected;
    auto entries = listFolder(folder);
    for (const auto& entry : entries) {
        if (entry.path().filename() == expected)
            return entry.path();
    }
    std::sort(entries.begin(), entries.end(), [](const auto& left, const auto& right) {
        return left.path().filename() < right.path().filename();
    });
    for (const auto& entry : entries) {
        if (entry.path().extension() == ".gguf")
            return entry.path();
    }
    return std::nullopt;
}

bool PolishModelManager::isInstalled(const PolishModel& model) const {
    return installedFileURL(model).has_value();
}

bool PolishModelManager::hasAnyInstalledModel() const {
    return std::any_of(catalogue().begin(), catalogue().end(),
                       [this](const PolishModel& model) { return isInstalled(model); });
}

InstalledModelRecords PolishModelManager::installedModelRecords() const {
    return readInstalledModelRecords(environment_.defaults);
}

void PolishModelManager::saveInstalledModelRecords(const InstalledModelRecords& records) {
    korvane::saveInstalledModelRecords(environment_.defaults, records);
}

std::optional<InstalledModelRecord> PolishModelManager::installedRecord(std::string_view id) const {
    auto records = installedModelRecords();
    const auto found = records.find(std::string(id));
    if (found == records.end())
        return std::nullopt;
    return std::move(found->second);
}

void PolishModelManager::recordInstall(const PolishModel& model, const fs::path& file,
                                       std::string sha256) {
    auto records = installedModelRecords();
    records[model.id] = InstalledModelRecord{model.revision,
                                             std::move(sha256),
                                             file.filename().string(),
                                             model.sizeBytes,
                                             environment_.mainQueue.clock().now(),
                                             true};
    saveInstalledModelRecords(records);
}

std::optional<std::string> PolishModelManager::revisionLabel(const PolishModel& model) const {
    const auto record = installedRecord(model.id);
    if (!record || isMarker(record->revision))
        return std::nullopt;
    return record->revision.substr(0, 7);
}

void PolishModelManager::reconcileInstalledRecords() {
    auto records = installedModelRecords();
    bool changed = false;
    for (const auto& model : catalogue()) {
        const auto file = installedFileURL(model);
        const auto record = records.find(model.id);
        if (!file) {
            if (record != records.end()) {
                records.erase(record);
                changed = true;
            }
            continue;
        }
        const std::string name = file->filename().string();
        if (record == records.end()) {
            records[model.id] = InstalledModelRecord{
                std::string(kAdoptedRevision),        "",   name, fileSize(*file).value_or(0),
                environment_.mainQueue.clock().now(), false};
            changed = true;
        } else if (record->second.fileName != name) {
            record->second.fileName = name;
            changed = true;
        }
    }
    if (changed)
        saveInstalledModelRecords(records);
    removeStaleDownloads();
}

void PolishModelManager::removeStaleDownloads() {
    const auto cutOff = environment_.mainQueue.clock().now() - kStaleDownloadAge;
    for (const auto& model : catalogue()) {
        const auto current = partialFileURL(model).filename();
        for (const auto& entry : listFolder(modelDirectory(model))) {
            const auto name = entry.path().filename();
            if (entry.path().extension() != ".part")
                continue;
            if (name == current) {
                std::error_code error;
                const auto modified = fs::last_write_time(entry.path(), error);
                // A date that cannot be read keeps the file: it may still be resumed.
                if (error || fs::file_time_type::clock::to_sys(modified) >= cutOff)
                    continue;
            }
            removeIgnoringErrors(entry.path());
            log_.info("Removed stale download {}", name.string());
        }
    }
}

void PolishModelManager::refreshUpdatesAvailable() {
    const auto records = installedModelRecords();
    std::set<std::string> updates;
    for (const auto& model : catalogue()) {
        const auto record = records.find(model.id);
        if (record == records.end() || record->second.revision == kAdoptedRevision ||
            record->second.revision == model.revision || !isInstalled(model)) {
            continue;
        }
        updates.insert(model.id);
    }
    updatesAvailable.set(std::move(updates));
}

void PolishModelManager::scanStrayInstalls() {
    std::vector<StrayInstall> strays;
    for (const auto& entry : listFolder(modelsDirectory_)) {
        std::error_code error;
        // A link is no folder of ours: offering it would count, and delete, what it points to.
        if (entry.is_symlink(error) || error || !entry.is_directory(error) || error)
            continue;
        const std::string name = entry.path().filename().string();
        const bool ofCatalogue =
            std::any_of(catalogue().begin(), catalogue().end(),
                        [&name](const PolishModel& model) { return model.id == name; });
        if (ofCatalogue)
            continue;
        if (const auto bytes = directorySize(entry.path()); bytes > 0)
            strays.push_back({name, bytes});
    }
    std::stable_sort(strays.begin(), strays.end(),
                     [](const auto& left, const auto& right) { return left.bytes > right.bytes; });
    strayInstalls.set(std::move(strays));
}

void PolishModelManager::removeStrayInstall(std::string_view name) {
    // Only a folder directly in the models folder, and never a model's own: the name comes from
    // a list the user confirms, but must not be able to reach anything else.
    const fs::path component(name);
    const bool plainName = !name.empty() && name != "." && name != ".." &&
                           name.find('/') == std::string_view::npos && component.has_filename();
    const bool ofCatalogue =
        std::any_of(catalogue().begin(), catalogue().end(),
                    [name](const PolishModel& model) { return model.id == name; });
    if (!plainName || ofCatalogue) {
        log_.error("Refused to remove {} as a stray polish model", privateValue(std::string(name)));
        return;
    }
    removeIgnoringErrors(modelsDirectory_ / component);
    log_.info("Removed stray polish model {} at the user's request", name);
    scanStrayInstalls();
}

void PolishModelManager::removeSupersededFiles(const PolishModel& model, const fs::path& keeping) {
    for (const auto& entry : listFolder(modelDirectory(model))) {
        const auto name = entry.path().filename();
        const auto extension = entry.path().extension();
        if (name == keeping.filename() || (extension != ".gguf" && extension != ".part"))
            continue;
        removeIgnoringErrors(entry.path());
        log_.info("Removed superseded {}", name.string());
    }
}

bool PolishModelManager::needsIdentification(const PolishModel& model) const {
    const auto record = installedRecord(model.id);
    return record && record->revision == kAdoptedRevision;
}

std::optional<std::string> PolishModelManager::expectedDigest(const PolishModel& model) const {
    if (!model.sha256.empty())
        return model.sha256;
    const auto record = installedRecord(model.id);
    if (record && record->revision == model.revision && !record->sha256.empty())
        return record->sha256;
    return std::nullopt;
}

void PolishModelManager::identifyAdoptedModel(const PolishModel& model,
                                              const std::optional<std::string>& digest,
                                              const fs::path& file) {
    auto records = installedModelRecords();
    const auto record = records.find(model.id);
    // A download or a deletion got there first.
    if (record == records.end() || record->second.revision != kAdoptedRevision)
        return;
    // An unpinned model's adopted file cannot be matched to a revision: it counts as unknown.
    const bool current = digest && !model.sha256.empty() && *digest == model.sha256;
    record->second = InstalledModelRecord{current ? model.revision : std::string(kUnknownRevision),
                                          digest.value_or(""),
                                          file.filename().string(),
                                          fileSize(file).value_or(0),
                                          environment_.mainQueue.clock().now(),
                                          current};
    saveInstalledModelRecords(records);
    log_.info("Identified {} as {}", model.id, current ? "current" : "an unknown revision");
    refreshUpdatesAvailable();
}

}  // namespace korvane
