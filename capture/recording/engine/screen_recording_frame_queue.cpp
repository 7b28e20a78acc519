#include "capture/recording/engine/screen_recording_frame_queue.h"

namespace korvane {

bool ScreenRecordingFrameQueue::pushFrame(platform::ScreenFrame frame, std::int64_t tick) {
    {
        const std::lock_guard lock(mutex_);
        if (frames_ >= capacity_) {
            ++dropped_;
            return false;
        }
        ScreenRecordingQueueItem item;
        item.frame = std::move(frame);
        item.tick = tick;
        items_.push_back(std::move(item));
        ++frames_;
    }
    ready_.notify_one();
    return true;
}

void ScreenRecordingFrameQueue::pushStep(ScreenRecordingQueueItem step) {
    {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(step));
    }
    ready_.notify_one();
}

ScreenRecordingQueueItem ScreenRecordingFrameQueue::pop() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return !items_.empty(); });
    ScreenRecordingQueueItem item = std::move(items_.front());
    items_.pop_front();
    if (item.kind == ScreenRecordingQueueItem::Kind::frame)
        --frames_;
    return item;
}

std::uint64_t ScreenRecordingFrameQueue::droppedFrames() const {
    const std::lock_guard lock(mutex_);
    return dropped_;
}

}  // namespace korvane
