#pragma once

// PocketTtsSynthesizer: text and a voice to speech. A streaming synthesis takes the models, keys
// and constants it needs from the model store once, cuts the text into chunks and starts a
// generation run on its own thread that delivers 80 ms frames into an unbounded stream as soon
// as each is decoded. Per chunk the voice and the text are conditioned into a fresh attention
// cache; per step the flow-LM step, the fused flow decoder (seeded noise) and the Mimi decoder
// make one frame, until the end-of-speech logit (above -4) has been followed by the chunk's
// tail or the step budget (the room left in the cache, or the text's estimate) is spent. A run
// that the cache stops before the speech ended fails. The Mimi state and the noise generator
// run on across chunks; frames of successive chunks simply follow one another.
//
// The whole-text operations collect a stream into one result: the samples (optionally through
// a DC blocker and a gentle high-shelf cut) and a peak-normalised 16-bit WAV at 24 kHz. The
// model store is passed to every entry operation. Reading a stream may happen on any thread;
// dropping or cancelling it stops the run before its next step.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_frame_steps.h"
#include "speech/tts/pockettts/models/pocket_tts_model_store.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_text_chunking.h"

namespace korvane::speech::PocketTtsSynthesizer {

struct AudioFrame {
    std::vector<float> samples;
    int frameIndex = 0;
    int chunkIndex = 0;
    int chunkCount = 0;
    std::optional<int> utteranceIndex;
};

// The feeding end and the reading end of an unbounded frame queue.
class FrameChannel {
public:
    void yield(AudioFrame frame);
    void finish(std::optional<Error> failure = std::nullopt);
    // The next frame; none once the channel is finished and drained; the failure after the
    // frames delivered before it.
    Result<std::optional<AudioFrame>> next();
    const CancellationToken& cancellation() const { return token_; }
    void cancel() { source_.cancel(); }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<AudioFrame> frames_;
    bool finished_ = false;
    std::optional<Error> failure_;
    CancellationSource source_;
    CancellationToken token_ = source_.token();
};

// Frames of one synthesis while it runs on its own thread. Destroying the stream cancels the run
// and waits for it.
class FrameStream {
public:
    FrameStream(std::shared_ptr<FrameChannel> channel, std::thread worker);
    // Frames that another object (a session) makes into `channel`; the stream keeps it alive.
    FrameStream(std::shared_ptr<FrameChannel> channel, std::shared_ptr<void> producer);
    FrameStream(FrameStream&&) noexcept = default;
    FrameStream& operator=(FrameStream&&) noexcept = delete;
    ~FrameStream();

    Result<std::optional<AudioFrame>> next() { return channel_->next(); }
    // Stops the run before its next step; the stream then ends without error.
    void cancel() { channel_->cancel(); }

private:
    std::shared_ptr<FrameChannel> channel_;
    std::thread worker_;
    std::shared_ptr<void> producer_;
};

struct SynthesisResult {
    std::vector<std::uint8_t> audio;
    std::vector<float> samples;
    int frameCount = 0;
    std::optional<int> eosStep;
};

// Cache positions a voice takes before the text.
std::int64_t voiceCachePosition(std::int64_t promptLength,
                                const std::optional<PocketTtsVoiceCacheSnapshot>& snapshot);
// The tokens a chunk may hold beside the voice: min(requested, 511 - position).
Result<int> validatedMaxTokensPerChunk(int requested, std::int64_t voiceCachePosition);

struct StreamRequest {
    float temperature = PocketTtsConstants::temperature;
    std::optional<std::uint64_t> seed;
    int maxTokensPerChunk = 50;
};

Result<std::unique_ptr<FrameStream>> synthesizeStreaming(PocketTtsModelStore& store,
                                                         std::string_view text,
                                                         const PocketTtsVoiceData& voice,
                                                         const StreamRequest& request);
Result<SynthesisResult> synthesize(PocketTtsModelStore& store, std::string_view text,
                                   const PocketTtsVoiceData& voice, const StreamRequest& request,
                                   bool postFilter);
Result<SynthesisResult> synthesize(PocketTtsModelStore& store, std::string_view text,
                                   std::string_view voiceName, const StreamRequest& request,
                                   bool postFilter);

// In place: a DC blocker near 80 Hz, then a 3 dB high-shelf cut from 6 kHz.
void applyPostFilter(std::vector<float>& samples);
// A fresh seed from the system's random source.
std::uint64_t freshSeed();

}  // namespace korvane::speech::PocketTtsSynthesizer
