#pragma once

// FolderScannerSim: folders kept in memory. A test puts folders and files in (`folders`,
// keyed by the folder's path, each a list of items; `files` for status readings, keyed by path)
// and sets a folder's access; a folder that is not there probes `missing` and lists nothing.
// Counts the listings. Any thread: a mutex guards the state.

#include <map>
#include <mutex>
#include <string>

#include "platform/files/folder_scanner.h"

namespace korvane::platform {

class FolderScannerSim final : public FolderScanner {
public:
    FolderAccess probe(const std::filesystem::path& folder) const override {
        std::lock_guard lock(mutex_);
        const auto found = access.find(folder.string());
        if (found != access.end())
            return found->second;
        return folders.contains(folder.string()) ? FolderAccess::allowed : FolderAccess::missing;
    }
    std::optional<std::vector<FolderItem>> list(
        const std::filesystem::path& folder) const override {
        std::lock_guard lock(mutex_);
        ++listings;
        const auto denied = access.find(folder.string());
        if (denied != access.end() && denied->second != FolderAccess::allowed)
            return std::nullopt;
        const auto found = folders.find(folder.string());
        if (found == folders.end())
            return std::nullopt;
        return found->second;
    }
    // The names of what `list` gives.
    std::optional<std::vector<std::string>> names(
        const std::filesystem::path& folder) const override {
        const auto items = list(folder);
        if (!items)
            return std::nullopt;
        std::vector<std::string> names;
        names.reserve(items->size());
        for (const FolderItem& item : *items)
            names.push_back(item.name);
        return names;
    }
    std::optional<FileStatus> status(const std::filesystem::path& file) const override {
        std::lock_guard lock(mutex_);
        ++statusReads;
        const auto found = files.find(file.string());
        if (found == files.end())
            return std::nullopt;
        return found->second;
    }

    // Puts a file into a folder's listing and its status into `files`, replacing one of that name.
    void putFile(const std::string& folder, FolderItem item) {
        std::lock_guard lock(mutex_);
        auto& items = folders[folder];
        std::erase_if(items, [&](const FolderItem& i) { return i.name == item.name; });
        files[folder + "/" + item.name] =
            FileStatus{item.isDirectory, item.size, item.modified.value_or(item.added)};
        items.push_back(std::move(item));
    }
    void removeFile(const std::string& folder, const std::string& name) {
        std::lock_guard lock(mutex_);
        std::erase_if(folders[folder], [&](const FolderItem& i) { return i.name == name; });
        files.erase(folder + "/" + name);
    }

    std::map<std::string, std::vector<FolderItem>> folders;
    std::map<std::string, FileStatus> files;
    // Folders whose probe says otherwise than their presence.
    std::map<std::string, FolderAccess> access;
    mutable int listings = 0;
    mutable int statusReads = 0;

private:
    mutable std::mutex mutex_;
};

}  // namespace korvane::platform
