#pragma once

// FileThumbnailsSim: thumbnails the test put by path, counting the requests. Any thread.

#include <atomic>
#include <map>
#include <mutex>

#include "platform/files/file_thumbnails.h"

namespace korvane::platform {

class FileThumbnailsSim final : public FileThumbnails {
public:
    std::optional<std::string> thumbnailPng(const std::filesystem::path& path,
                                            int /*pixels*/) const override {
        ++requests;
        const std::lock_guard lock(mutex_);
        const auto found = pictures_.find(path.string());
        if (found == pictures_.end())
            return std::nullopt;
        return found->second;
    }

    void put(const std::string& path, std::string png) {
        const std::lock_guard lock(mutex_);
        pictures_[path] = std::move(png);
    }

    mutable std::atomic<int> requests{0};

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> pictures_;
};

}  // namespace korvane::platform
