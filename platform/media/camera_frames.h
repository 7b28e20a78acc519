#pragma once

// CameraFrame and CameraFrameFeed: the camera's pictures on their way to the screen. A frame is
// 32-bit pixels in memory order B, G, R, X (Qt's RGB32 on this machine's byte order). The feed
// keeps only the newest frame: the capture thread publishes, the preview takes the latest when it
// draws, so a slow screen drops pictures instead of queueing them. Listeners hear that a new frame
// waits; they run on the publishing thread and must only post work elsewhere. Thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace korvane::platform {

struct CameraFrame {
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    // `height` lines of `bytesPerLine` bytes, alive as long as `owner`.
    const std::uint8_t* data = nullptr;
    std::shared_ptr<const void> owner;
};

class CameraFrameFeed {
public:
    using Listener = std::function<void()>;

    void publish(std::shared_ptr<const CameraFrame> frame) {
        std::lock_guard lock(mutex_);
        latest_ = std::move(frame);
        for (const auto& [id, listener] : listeners_)
            listener();
    }
    // Forgets the last picture, so a new run never shows the previous one.
    void clear() {
        std::lock_guard lock(mutex_);
        latest_.reset();
    }
    std::shared_ptr<const CameraFrame> latest() const {
        std::lock_guard lock(mutex_);
        return latest_;
    }
    // Once removeListener() returns, the listener is not running and never runs again.
    int addListener(Listener listener) {
        std::lock_guard lock(mutex_);
        listeners_.emplace(++lastId_, std::move(listener));
        return lastId_;
    }
    void removeListener(int id) {
        std::lock_guard lock(mutex_);
        listeners_.erase(id);
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const CameraFrame> latest_;
    std::map<int, Listener> listeners_;
    int lastId_ = 0;
};

}  // namespace korvane::platform
