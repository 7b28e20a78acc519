#pragma once

// ScreenFramesSim: frame sources as the test sets them up. Windows are known by id with their
// size; every grab paints the whole frame in one grey level that counts up with the grabs, so a
// test can tell frames apart. A window can be closed (its sources then answer windowGone), and
// opening can be made to fail. Thread-safe: sources grab on the recorder's thread.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/display/screen_frames.h"

namespace korvane::platform {

class ScreenFramesSim final : public ScreenFrames {
public:
    ScreenRect desktop{0, 0, 1440, 900};

    void addWindow(std::uint32_t id, int width, int height) {
        const std::lock_guard lock(mutex_);
        windows_[id] = {width, height};
    }
    void closeWindow(std::uint32_t id) {
        const std::lock_guard lock(mutex_);
        windows_.erase(id);
    }
    bool hasWindow(std::uint32_t id) {
        const std::lock_guard lock(mutex_);
        return windows_.contains(id);
    }

    std::optional<Failure> failOpen;
    std::vector<ScreenFrameRequest> opened;
    std::atomic<int> grabs{0};

    Result<std::unique_ptr<ScreenFrameSource>, Failure> open(
        const ScreenFrameRequest& request) override {
        opened.push_back(request);
        if (failOpen)
            return fail(*failOpen);
        int width = 0;
        int height = 0;
        if (request.kind == ScreenFrameRequest::Kind::window) {
            const std::lock_guard lock(mutex_);
            const auto found = windows_.find(request.window);
            if (found == windows_.end())
                return fail(Failure::noWindow);
            width = found->second.first;
            height = found->second.second;
        } else {
            const ScreenRect& a = request.area;
            if (a.width <= 0 || a.height <= 0 || a.x < desktop.x || a.y < desktop.y ||
                a.x + a.width > desktop.x + desktop.width ||
                a.y + a.height > desktop.y + desktop.height)
                return fail(Failure::noDisplay);
            width = a.width;
            height = a.height;
        }
        return std::unique_ptr<ScreenFrameSource>(std::make_unique<Source>(
            *this, request, evenFrameLength(width), evenFrameLength(height)));
    }

private:
    class Source final : public ScreenFrameSource {
    public:
        Source(ScreenFramesSim& owner, ScreenFrameRequest request, int width, int height)
            : owner_(owner), request_(request), width_(width), height_(height) {}
        int width() const override { return width_; }
        int height() const override { return height_; }
        Result<void, Failure> grab(ScreenFrame& frame) override {
            if (request_.kind == ScreenFrameRequest::Kind::window &&
                !owner_.hasWindow(request_.window))
                return fail(Failure::windowGone);
            const int count = ++owner_.grabs;
            frame.width = width_;
            frame.height = height_;
            frame.bytesPerRow = width_ * 4;
            frame.bgrx.assign(static_cast<std::size_t>(frame.bytesPerRow) * height_,
                              static_cast<std::uint8_t>(count));
            return {};
        }

    private:
        ScreenFramesSim& owner_;
        ScreenFrameRequest request_;
        int width_;
        int height_;
    };

    std::mutex mutex_;
    std::map<std::uint32_t, std::pair<int, int>> windows_;
};

}  // namespace korvane::platform
