#pragma once

// ScreenRecordingFrameQueue: what the grabbing thread hands the encoding thread, in order:
// frames (at most `capacity` waiting; a frame that finds the queue full is dropped and counted,
// so a slow encoder never holds the grabbing back nor piles memory up) and segment steps (never
// dropped). Thread-safe; one producer of frames, one consumer.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>

#include "platform/display/screen_frames.h"

namespace korvane {

struct ScreenRecordingQueueItem {
    enum class Kind { frame, beginSegment, endSegment, stop };

    Kind kind = Kind::frame;
    platform::ScreenFrame frame{};    // frame
    std::int64_t tick = 0;            // frame: its number at the recording's rate from the start
    std::filesystem::path segment{};  // beginSegment
    std::uint64_t step = 0;           // segment steps: the number the answer is matched by
};

class ScreenRecordingFrameQueue {
public:
    // How many frames may wait for the encoder.
    static constexpr std::size_t kCapacity = 6;

    explicit ScreenRecordingFrameQueue(std::size_t capacity = kCapacity) : capacity_(capacity) {}

    // Queues a frame; false (and counted) when `capacity` frames already wait.
    bool pushFrame(platform::ScreenFrame frame, std::int64_t tick);
    void pushStep(ScreenRecordingQueueItem step);
    // Waits for the next item.
    ScreenRecordingQueueItem pop();

    std::uint64_t droppedFrames() const;

private:
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<ScreenRecordingQueueItem> items_;
    std::size_t frames_ = 0;
    std::uint64_t dropped_ = 0;
};

}  // namespace korvane
