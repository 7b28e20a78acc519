#pragma once

// PocketTtsSession: a long-lived synthesis with one voice. Texts are queued one after another
// and come out as one continuous stream of frames, each frame carrying its utterance number.
// The voice is conditioned into the attention cache once, when the session is made, and that
// cache is copied before every chunk; the Mimi decoder state and the noise generator run on
// from chunk to chunk and text to text, so a seeded session always gives the same frames.
//
// enqueue(), finish() and next() may be called from any thread; generation runs on the
// session's own thread. The stream ends after the last text once finish() was called, ends
// without error on cancel() (frames already made stay readable), and ends with the failure of
// a chunk, after which queued texts are not spoken. Destroying the session cancels it.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "speech/tts/pockettts/synthesis/pocket_tts_generation.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_state_engine.h"

namespace korvane::speech {

class PocketTtsSession {
public:
    // The voice conditioned into a fresh cache and the session started.
    // For the stateful placement the voice is conditioned into the model's state on the first
    // chunk instead, and `maxTokensPerChunk` bounds each chunk's tokens.
    static Result<std::unique_ptr<PocketTtsSession>> make(
        PocketTtsModelStore& store, const PocketTtsVoiceData& voice,
        std::optional<std::uint64_t> seed, float temperature,
        int maxTokensPerChunk = PocketTtsConstants::sessionMaxTokensPerChunk);
    ~PocketTtsSession();
    PocketTtsSession(const PocketTtsSession&) = delete;
    PocketTtsSession& operator=(const PocketTtsSession&) = delete;

    void enqueue(std::string text);
    void finish();
    Result<std::optional<PocketTtsSynthesizer::AudioFrame>> next() { return channel_->next(); }
    // Stops before the next step and waits for the session's thread.
    void cancel();

    const std::shared_ptr<PocketTtsSynthesizer::FrameChannel>& channel() const { return channel_; }
    int voiceCachePosition() const { return voiceCachePosition_; }
    int maxTokensPerChunk() const { return maxTokensPerChunk_; }

private:
    PocketTtsSession() = default;
    void runLoop();
    // The next text, or none once the queue was finished (and drained) or the session cancelled.
    std::optional<std::string> nextText();
    Result<void> speak(const std::string& text, int utterance);
    Result<void> speakChunkState(const PocketTtsSynthesizer::TextChunk& chunk,
                                 const PocketTtsSynthesizer::ChunkLabels& labels);
    void start();

    PocketTtsSynthesizer::GenerationParts parts_;
    PocketTtsSynthesizer::KVCacheState voiceCache_;
    // The stateful placement: the voice, and the engine and voice snapshot made on first use.
    std::optional<PocketTtsVoiceData> stateVoice_;
    std::unique_ptr<PocketTtsStateEngine> engine_;
    std::optional<PocketTtsStateEngine::Fp16Snapshot> stateSnapshot_;
    int voiceCachePosition_ = 0;
    int maxTokensPerChunk_ = 0;

    std::shared_ptr<PocketTtsSynthesizer::FrameChannel> channel_ =
        std::make_shared<PocketTtsSynthesizer::FrameChannel>();
    std::mutex mutex_;
    std::condition_variable textsChanged_;
    std::deque<std::string> texts_;
    bool textsFinished_ = false;
    std::thread worker_;
};

}  // namespace korvane::speech
