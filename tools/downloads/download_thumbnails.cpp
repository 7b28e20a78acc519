#include "tools/downloads/download_thumbnails.h"

#include <algorithm>
#include <cmath>

#include "core/scheduling/executor.h"
#include "core/scheduling/scheduler.h"
#include "platform/files/file_thumbnails.h"
#include "platform/input/pasteboard.h"

namespace korvane {

DownloadThumbnails::DownloadThumbnails(const platform::FileThumbnails& source, Scheduler& main,
                                       Executor& work)
    : source_(source),
      main_(main),
      work_(work),
      self_(std::make_shared<DownloadThumbnails*>(this)) {}

DownloadThumbnails::~DownloadThumbnails() {
    *self_ = nullptr;
}

std::string DownloadThumbnails::keyOf(const DownloadItem& item) {
    const std::string path = platform::pathFromFileUrl(item.url).value_or(item.url).string();
    return path + "|" + (item.isFinished() ? "true" : "false") + "|" +
           std::to_string(item.size.value_or(-1));
}

std::optional<DownloadPicturePointer> DownloadThumbnails::cached(const DownloadItem& item) {
    const auto found = byKey_.find(keyOf(item));
    if (found == byKey_.end())
        return std::nullopt;
    order_.splice(order_.begin(), order_, found->second);
    return found->second->second;
}

void DownloadThumbnails::picture(const DownloadItem& item, double points, double scale,
                                 std::function<void(DownloadPicturePointer)> done) {
    if (auto kept = cached(item)) {
        done(*kept);
        return;
    }
    const auto path = platform::pathFromFileUrl(item.url);
    if (!item.isFinished() || item.isFolder || !path) {
        done(nullptr);
        return;
    }
    const int pixels = static_cast<int>(std::ceil(std::clamp(points * scale, 1.0, 1024.0)));
    work_.post([&source = source_, &main = main_, weak = std::weak_ptr(self_), key = keyOf(item),
                path = *path, pixels, done = std::move(done)]() mutable {
        auto png = source.thumbnailPng(path, pixels);
        DownloadPicturePointer picture =
            png ? std::make_shared<const DownloadPicture>(DownloadPicture{std::move(*png)})
                : nullptr;
        main.post([weak = std::move(weak), key = std::move(key), picture = std::move(picture),
                   done = std::move(done)] {
            const auto self = weak.lock();
            if (!self || !*self)
                return;
            (*self)->keep(key, picture);
            done(picture);
        });
    });
}

void DownloadThumbnails::keep(const std::string& key, DownloadPicturePointer picture) {
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        found->second->second = std::move(picture);  // two requests at once: the later one wins
        order_.splice(order_.begin(), order_, found->second);
        return;
    }
    order_.emplace_front(key, std::move(picture));
    byKey_[key] = order_.begin();
    while (order_.size() > kMostPictures) {
        byKey_.erase(order_.back().first);
        order_.pop_back();
    }
}

}  // namespace korvane
