#include "tools/downloads/download_activity.h"

#include <algorithm>

namespace korvane {
namespace {

std::int64_t arrivalSize(const DownloadItem& item) {
    if (item.size)
        return *item.size;
    return item.isFolder ? 1 : 0;
}

}  // namespace

DownloadActivity DownloadActivity::of(const std::vector<DownloadItem>& items) {
    DownloadActivity activity;
    std::int64_t totals = 0;
    bool allHaveTotals = true;
    const DownloadItem* newest = nullptr;
    for (const DownloadItem& item : items) {
        if (!item.isActive() || !item.progress)
            continue;
        ++activity.count;
        activity.completed += item.progress->completed;
        if (item.progress->total)
            totals += *item.progress->total;
        else
            allHaveTotals = false;
        if (!newest || item.added > newest->added)
            newest = &item;
    }
    if (activity.count == 0)
        return {};
    if (allHaveTotals && totals > 0)
        activity.fraction =
            std::min(1.0, static_cast<double>(activity.completed) / static_cast<double>(totals));
    activity.newestName = newest->name;
    return activity;
}

void DownloadArrivals::begin(const std::vector<DownloadItem>& items) {
    known.clear();
    waiting.clear();
    downloading.clear();
    for (const DownloadItem& item : items)
        (item.isFinished() ? known : downloading).insert(item.id);
    hasBegun = true;
}

void DownloadArrivals::beginFolder(const std::vector<DownloadItem>& items,
                                   const std::string& folderUrl) {
    if (!hasBegun) {
        begin(items);
        return;
    }
    for (const DownloadItem& item : items) {
        if (item.folder != folderUrl)
            continue;
        waiting.erase(item.id);
        (item.isFinished() ? known : downloading).insert(item.id);
    }
}

DownloadArrivals::Update DownloadArrivals::update(const std::vector<DownloadItem>& items,
                                                  const std::set<std::string>& freshFolders) {
    if (!hasBegun) {
        begin(items);
        return {};
    }
    Update result;
    std::map<std::string, std::int64_t> stillWaiting;
    std::set<std::string> nowKnown;
    std::set<std::string> nowDownloading;
    for (const DownloadItem& item : items) {
        if (!item.isFinished()) {
            nowDownloading.insert(item.id);
            continue;
        }
        const std::int64_t size = arrivalSize(item);
        const auto waited = waiting.find(item.id);
        if (known.contains(item.id)) {
            nowKnown.insert(item.id);
        } else if (downloading.contains(item.id)) {
            result.arrived.push_back(item);
            nowKnown.insert(item.id);
        } else if (waited == waiting.end()) {
            stillWaiting[item.id] = size;
        } else if (!freshFolders.contains(item.folder)) {
            stillWaiting[item.id] = waited->second;
        } else if (size >= 1 && size == waited->second) {
            result.arrived.push_back(item);
            nowKnown.insert(item.id);
        } else if (size < 1 && waited->second < 1) {
            // Empty at two fresh checks: nothing to announce, and nothing to wait for.
            nowKnown.insert(item.id);
        } else {
            stillWaiting[item.id] = size;
        }
    }
    known = std::move(nowKnown);
    downloading = std::move(nowDownloading);
    waiting = std::move(stillWaiting);
    result.waiting = !waiting.empty();
    return result;
}

}  // namespace korvane
