#pragma once

// StreamingAsrManager: what the four streaming-style recognisers (end of utterance, English
// Nemotron, Unified streaming and Unified offline) share, so that a caller drives any of them the
// same way: load the models (fetching the engine's repository into the default models folder when
// files are missing), append PCM buffers of any format (converted to 16 kHz mono), decode what is
// buffered, finish with the final transcript, reset for a new utterance, clean up. The three
// provider interfaces let an engine report more than text; only the end-of-utterance engine
// offers them. Each returns a copy of the engine's list.
//
// Threads: an engine runs one operation at a time; a call from another thread waits for the one
// before. The partial-transcript callback runs inside the operation that decoded the text, with
// the engine busy: it may read the engine (getPartialTranscript()) but must not start a stream
// operation, and must not block for long. Failures are the project's Error.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/result.h"
#include "speech/audio/pcm_buffer.h"

namespace korvane::speech {

class StreamingAsrManager {
public:
    using PartialTranscriptCallback = std::function<void(const std::string& transcript)>;

    virtual ~StreamingAsrManager() = default;

    // The name of the running engine ("Parakeet EOU 120M (160ms)", ...).
    virtual std::string displayName() const = 0;
    // Fetches the engine's repository into the default models folder when files are missing,
    // then loads.
    virtual Result<void> loadModels() = 0;
    // Converts and buffers; a conversion error appends nothing.
    virtual Result<void> appendAudio(const PcmBuffer& buffer) = 0;
    // Decodes every complete chunk buffered; an incomplete rest stays buffered.
    virtual Result<void> processBufferedAudio() = 0;
    // Decodes what is left (padded where the engine needs a full chunk); the final transcript.
    virtual Result<std::string> finish() = 0;
    // Forgets audio, tokens and model state; loaded models stay.
    virtual Result<void> reset() = 0;
    // Resets and releases the models.
    virtual void cleanup() = 0;
    // Replaces the callback that receives the running transcript.
    virtual void setPartialTranscriptCallback(PartialTranscriptCallback callback) = 0;
    // The text of the tokens decoded so far.
    virtual std::string getPartialTranscript() = 0;
};

class StreamingAsrEouProvider {
public:
    virtual ~StreamingAsrEouProvider() = default;
    // Stream times (ms) at which an end of utterance was confirmed, in order.
    virtual std::vector<std::int64_t> eouTimestampsMs() const = 0;
};

class StreamingAsrRawTokenProvider {
public:
    virtual ~StreamingAsrRawTokenProvider() = default;
    // The piece of every decoded token, "<id:N>" for an id without one.
    virtual std::vector<std::string> rawTokenStrings() const = 0;
};

class StreamingAsrTokenTimestampProvider {
public:
    virtual ~StreamingAsrTokenTimestampProvider() = default;
    // The stream time (ms) of every decoded token, in order.
    virtual std::vector<std::int64_t> tokenTimestampsMs() const = 0;
};

}  // namespace korvane::speech
