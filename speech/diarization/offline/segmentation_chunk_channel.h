#pragma once

// SegmentationChunkChannel: the link between the two preparation workers: the segmentation
// worker yields each finished chunk, the embedding worker takes them in order while later windows
// are still being segmented. Unbounded: yielding never waits. The producer finishes the channel
// normally or with an error; the consumer first gets every chunk yielded before that, then the
// end or the error. Yielding after the finish is refused ("terminated"), so a producer can stop.
//
// Thread-safe: one producer and one consumer on any threads; next() blocks until a chunk, the end
// or the error is there.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "core/result.h"
#include "speech/diarization/offline/segmentation_output.h"

namespace korvane::speech {

class SegmentationChunkChannel {
public:
    enum class YieldResult { enqueued, terminated };

    YieldResult yield(SegmentationChunk chunk);
    // Ends the channel; the first finish counts, later ones change nothing.
    void finish();
    void finish(Error error);
    bool isFinished() const;

    // The next chunk; none once the channel ended normally; the error once it ended with one.
    Result<std::optional<SegmentationChunk>> next();

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<SegmentationChunk> chunks_;
    bool finished_ = false;
    std::optional<Error> error_;
};

}  // namespace korvane::speech
