#pragma once

// AssistantSampleStream: the write end of one side's sample stream during a capture. Blocks
// written on an audio thread are fed, in the order written, to the side's transcriber on the
// transcriber's own executor, whose queue buffers them without limit, so a writer never waits.
// Finishing ends the stream: later writes are dropped, and everything written before has been
// handed to the executor. Fed blocks are dropped once the owner (by its lifetime token) is gone.
//
// write() from any thread; finish() from the owner's thread.

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "assistant/speech/assistant_transcriber.h"
#include "core/scheduling/executor.h"

namespace korvane {

class AssistantSampleStream {
public:
    AssistantSampleStream(AssistantTranscriber& transcriber, std::weak_ptr<int> ownerAlive)
        : transcriber_(transcriber), ownerAlive_(std::move(ownerAlive)) {}

    void write(std::span<const float> block) {
        std::lock_guard lock(lock_);
        if (finished_ || block.empty())
            return;
        // The transcriber outlives every feed queued before its stop, which is queued after the
        // stream has finished.
        transcriber_.executor().post([transcriber = &transcriber_, alive = ownerAlive_,
                                      samples = std::vector<float>(block.begin(), block.end())] {
            if (!alive.expired())
                transcriber->feed(samples);
        });
    }

    void finish() {
        std::lock_guard lock(lock_);
        finished_ = true;
    }

private:
    std::mutex lock_;
    bool finished_ = false;
    AssistantTranscriber& transcriber_;
    const std::weak_ptr<int> ownerAlive_;
};

}  // namespace korvane
