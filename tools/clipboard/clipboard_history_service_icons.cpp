// The icons the clipboard's cards show: of the application a copy came from and of the types of
// copied files, read from the desktop off the main thread and kept for the service's life.

#include <fmt/core.h>

#include <cmath>

#include "core/scheduling/executor.h"
#include "core/scheduling/scheduler.h"
#include "tools/clipboard/clipboard_history_service.h"

namespace korvane {

namespace {

// Icons are drawn for a display of two pixels a point, sharp on the finer screens and scaled
// down on the others.
constexpr double kIconPixelsPerPoint = 2;

}  // namespace

const std::string* ClipboardHistoryService::appIcon(const std::optional<ClipSource>& source,
                                                    double points) {
    if (!source || !source->bundleID || source->bundleID->empty() || !environment_.applicationIcon)
        return nullptr;
    const std::string key = fmt::format("app {}@{:.1f}", *source->bundleID, points);
    return icon(key, [read = environment_.applicationIcon, id = *source->bundleID,
                      pixels = static_cast<int>(std::lround(points * kIconPixelsPerPoint))] {
        return read(id, pixels);
    });
}

const std::string* ClipboardHistoryService::fileIcon(const std::string& path, double points) {
    if (path.empty() || !environment_.fileIcon)
        return nullptr;
    const std::string key = fmt::format("file {}@{:.1f}", path, points);
    return icon(key, [read = environment_.fileIcon, path,
                      pixels = static_cast<int>(std::lround(points * kIconPixelsPerPoint))] {
        return read(path, pixels);
    });
}

const std::string* ClipboardHistoryService::icon(const std::string& key,
                                                 std::function<std::optional<std::string>()> read) {
    if (const auto known = icons_.find(key); known != icons_.end())
        return known->second ? &*known->second : nullptr;
    if (!loadingIcons_.insert(key).second)
        return nullptr;
    environment_.captureQueue.post([weak = std::weak_ptr(self_), key, read = std::move(read),
                                    &mainQueue = environment_.mainQueue] {
        std::optional<std::string> png = read();
        mainQueue.post([weak, key, png = std::move(png)]() mutable {
            const auto self = weak.lock();
            if (!self)
                return;
            ClipboardHistoryService& service = **self;
            service.loadingIcons_.erase(key);
            service.icons_[key] = std::move(png);
            service.iconsLoaded.set(service.iconsLoaded.get() + 1);
        });
    });
    return nullptr;
}

}  // namespace korvane
