#pragma once

// RemoteModelListSetting: the setting of the user's remote engines (key "remoteModels"). Each
// stored entry is read on its own: the entries that decode load, in order, and an entry that does
// not (say one written by a later version of the program) is kept as the JSON it was stored as and
// written back unchanged, after the readable entries, on every write. One unreadable engine
// therefore neither empties the list nor is lost when the user edits the others. A stored value
// that is no JSON list at all loads as an empty list and is kept aside whole before the first
// write (KeptAsideSetting).
//
// Main thread only, like every setting; the domain must outlive it.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/engines/remote_model.h"
#include "settings/storage/kept_aside_setting.h"

namespace korvane {

class RemoteModelListSetting : public KeptAsideSetting<std::vector<RemoteModel>> {
public:
    // Reads the list stored under `key`; reading never writes.
    static RemoteModelListSetting load(platform::DefaultsDomain& defaults, std::string_view key);

    RemoteModelListSetting(platform::DefaultsDomain& defaults, std::string_view key,
                           std::vector<RemoteModel> models,
                           std::optional<platform::PlistValue> unreadWhole,
                           std::vector<nlohmann::json> unreadableEntries);
    // Out of line, where the JSON type is complete.
    ~RemoteModelListSetting();

    // Announces `models`, then stores them followed by the unreadable entries; a list the store
    // would refuse is neither announced nor kept (KeptAsideSetting::trySet).
    Result<void> trySet(std::vector<RemoteModel> models);
    void set(std::vector<RemoteModel> models) { (void)trySet(std::move(models)); }

    // The stored entries that did not decode, as they were stored.
    const std::vector<nlohmann::json>& unreadableEntries() const { return unreadableEntries_; }

private:
    // The stored value of a list: its entries, then the unreadable ones.
    platform::PlistValue storedForm(const std::vector<RemoteModel>& models) const;

    platform::DefaultsDomain& defaults_;
    std::vector<nlohmann::json> unreadableEntries_;
};

}  // namespace korvane
