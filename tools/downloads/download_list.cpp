#include "tools/downloads/download_list.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/text/name_order.h"
#include "platform/files/file_url_text.h"
#include "tools/downloads/download_folders.h"

namespace korvane {
namespace {

using LiveByPath = std::unordered_map<std::string, const DownloadLiveProgress*>;

std::string joinPath(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

DownloadItem itemFromLive(const DownloadLiveProgress& live, const std::string& path,
                          const std::string& folder, const std::string& name, WallTime now) {
    const std::string finalPath = joinPath(folder, name);
    DownloadItem item;
    item.id = finalPath;
    item.name = name;
    item.url = platform::fileUrlOf(path);
    item.finalURL = platform::fileUrlOf(finalPath);
    item.folder = platform::fileUrlOf(folder);
    item.added = live.seen.value_or(now);
    item.size = live.completed;
    if (live.source)
        item.source = DownloadSource{live.source, std::nullopt};
    item.status = DownloadStatus::downloading;
    item.progress = normalizedProgress(live);
    return item;
}

void appendFolderItems(const std::string& folder, const std::vector<DownloadEntry>& entries,
                       const LiveByPath& live, const DownloadGrowthMap& growth, WallTime now,
                       std::set<std::string>& claimed, std::vector<DownloadItem>& out) {
    // Each entry's date beside it, so that choosing the newest compares values in one array
    // instead of reaching into thousands of entries.
    std::vector<std::pair<WallTime, const DownloadEntry*>> dated;
    dated.reserve(entries.size());
    for (const DownloadEntry& entry : entries) {
        const std::string_view path = entry.path;
        if (!isIgnoredDownloadName(path.substr(path.rfind('/') + 1)))
            dated.emplace_back(entry.added, &entry);
    }
    // Newest first; entries added at one moment keep their order (their places in `entries`),
    // so that only the 300 kept need sorting.
    const auto newer = [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    };
    const std::size_t count = std::min(dated.size(), kDownloadEntriesPerFolder);
    std::partial_sort(dated.begin(), dated.begin() + static_cast<std::ptrdiff_t>(count),
                      dated.end(), newer);
    std::vector<const DownloadEntry*> kept;
    kept.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        kept.push_back(dated[i].second);

    std::unordered_map<std::string, const DownloadEntry*> byName;
    std::set<std::string> finalNames;
    for (const DownloadEntry* entry : kept) {
        const std::string name = lastPathComponent(entry->path);
        byName.emplace(name, entry);
        if (partialDownloadExtension(name))
            finalNames.insert(finalDownloadName(name));
    }
    const auto liveFor = [&](const std::string& path) -> const DownloadLiveProgress* {
        const auto found = live.find(path);
        return found == live.end() ? nullptr : found->second;
    };
    // Ids handed out in this folder: a second partial file for the same final name (a download
    // started twice) is listed under its own path instead of taking the first one's id.
    std::set<std::string> ids;
    const std::string folderUrl = platform::fileUrlOf(folder);

    for (const DownloadEntry* entry : kept) {
        const std::string path = standardizedPath(entry->path);
        const std::string name = lastPathComponent(path);
        DownloadItem item;
        item.name = name;
        item.url = platform::fileUrlOf(path);
        item.folder = folderUrl;
        item.added = entry->added;
        item.isFolder = false;
        item.source = entry->source;
        if (!partialDownloadExtension(name)) {
            if (finalNames.contains(name) && !entry->isFolder && entry->size.value_or(0) == 0)
                continue;  // the empty placeholder beside its partial file
            item.id = path;
            item.finalURL = item.url;
            item.size = entry->size;
            item.isFolder = entry->isFolder;
            item.typeIdentifier = entry->typeIdentifier;
            if (const DownloadLiveProgress* progress = liveFor(path)) {
                claimed.insert(path);
                item.status = DownloadStatus::downloading;
                item.progress = normalizedProgress(*progress);
            }
        } else {
            const std::string finalName = finalDownloadName(name);
            const std::string finalPath = joinPath(folder, finalName);
            const auto occupant = byName.find(finalName);
            const bool occupied =
                occupant != byName.end() &&
                (occupant->second->isFolder || occupant->second->size.value_or(0) >= 1);
            const DownloadLiveProgress* progress = liveFor(path);
            if (!progress)
                progress = liveFor(finalPath);
            if (progress) {
                claimed.insert(standardizedPath(progress->filePath));
                item.status = DownloadStatus::downloading;
                item.progress = normalizedProgress(*progress);
            } else {
                const auto found = growth.find(path);
                PartialDownloadState state = partialDownloadState(
                    *entry, found == growth.end() ? nullptr : &found->second, now);
                item.status = state.status;
                item.progress = state.progress;
            }
            if (!item.source && progress && progress->source)
                item.source = DownloadSource{progress->source, std::nullopt};
            item.id = occupied || ids.contains(finalPath) ? path : finalPath;
            item.name = finalName;
            item.finalURL = platform::fileUrlOf(finalPath);
            item.size = item.progress->completed;
        }
        ids.insert(item.id);
        out.push_back(std::move(item));
    }
}

bool namesAscend(const std::string& a, const std::string& b) {
    return compareNames(a, b) < 0;
}

}  // namespace

bool downloadListOrder(const DownloadItem& a, const DownloadItem& b) {
    if (a.isActive() != b.isActive())
        return a.isActive();
    if (a.added != b.added)
        return a.added > b.added;
    return namesAscend(a.name, b.name);
}

DownloadProgress normalizedProgress(const DownloadLiveProgress& live) {
    DownloadProgress progress;
    progress.completed = std::max<std::int64_t>(live.completed, 0);
    if (live.total >= 1)
        progress.total = live.total;
    if (live.throughput && *live.throughput > 0)
        progress.throughput = live.throughput;
    progress.remaining = live.remaining;
    progress.isPaused = live.isPaused;
    progress.canPause = live.canPause;
    progress.canCancel = live.canCancel;
    return progress;
}

std::vector<DownloadItem> buildDownloadList(const DownloadFolderEntries& entriesByFolder,
                                            const std::vector<DownloadLiveProgress>& live,
                                            const DownloadGrowthMap& growth, WallTime now) {
    LiveByPath liveByPath;
    for (const DownloadLiveProgress& progress : live)
        liveByPath.emplace(standardizedPath(progress.filePath), &progress);

    std::set<std::string> claimed;
    std::set<std::string> folders;
    std::vector<DownloadItem> items;
    std::size_t most = live.size();
    for (const auto& folderEntries : entriesByFolder)
        most += std::min(folderEntries.second.size(), kDownloadEntriesPerFolder);
    items.reserve(most);
    for (const auto& [folder, entries] : entriesByFolder) {
        if (!folders.insert(folder).second)
            continue;
        appendFolderItems(folder, entries, liveByPath, growth, now, claimed, items);
    }
    for (const DownloadLiveProgress& progress : live) {
        const std::string path = standardizedPath(progress.filePath);
        if (claimed.contains(path))
            continue;
        const std::string folder = parentPath(path);
        if (!folders.contains(folder))
            continue;
        const std::string name = finalDownloadName(lastPathComponent(path));
        if (isIgnoredDownloadName(name))
            continue;
        const std::string finalPath = joinPath(folder, name);
        if (std::any_of(items.begin(), items.end(),
                        [&](const DownloadItem& item) { return item.id == finalPath; }))
            continue;
        items.push_back(itemFromLive(progress, path, folder, name, now));
    }
    // Sorted by place, then moved once: items are large to move about.
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return downloadListOrder(items[a], items[b]);
    });
    std::vector<DownloadItem> sorted;
    sorted.reserve(items.size());
    for (std::size_t index : order)
        sorted.push_back(std::move(items[index]));
    return sorted;
}

}  // namespace korvane
