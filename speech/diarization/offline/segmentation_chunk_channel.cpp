#include "speech/diarization/offline/segmentation_chunk_channel.h"

namespace korvane::speech {

SegmentationChunkChannel::YieldResult SegmentationChunkChannel::yield(SegmentationChunk chunk) {
    {
        std::lock_guard lock(mutex_);
        if (finished_)
            return YieldResult::terminated;
        chunks_.push_back(std::move(chunk));
    }
    changed_.notify_all();
    return YieldResult::enqueued;
}

void SegmentationChunkChannel::finish() {
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
}

void SegmentationChunkChannel::finish(Error error) {
    {
        std::lock_guard lock(mutex_);
        if (finished_)
            return;
        finished_ = true;
        error_ = std::move(error);
    }
    changed_.notify_all();
}

bool SegmentationChunkChannel::isFinished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

Result<std::optional<SegmentationChunk>> SegmentationChunkChannel::next() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !chunks_.empty() || finished_; });
    if (!chunks_.empty()) {
        SegmentationChunk chunk = std::move(chunks_.front());
        chunks_.pop_front();
        return std::optional<SegmentationChunk>(std::move(chunk));
    }
    if (error_)
        return fail(*error_);
    return std::optional<SegmentationChunk>{};
}

}  // namespace korvane::speech
