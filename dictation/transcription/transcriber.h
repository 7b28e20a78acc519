#pragma once

// The two interfaces every speech engine adapter (a "transcriber") implements.
//
// Audio is 32-bit float mono samples at 16 000 Hz. A transcriber is a serial executor of its own:
// the transcription service calls these members on that transcriber's executor, one at a time, and
// each call blocks there until it is done (model loading included), never on the main thread or
// the audio thread. A transcriber keeps what it has loaded until it is released.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane {

// Receives the whole current text of a live session each time it changes (never a fragment). It
// is called from the transcriber's background work, not on the main thread: it must be safe from
// any thread.
using LiveTextCallback = std::function<void(const std::string& text)>;

class StreamingTranscribing;

class Transcribing {
public:
    virtual ~Transcribing() = default;

    // The transcript of a whole recording, trimmed of white space and line ends at both ends.
    // `language` is the user's dictation language as a code, or "auto"; each transcriber decides
    // what it does with it.
    virtual Result<std::string> transcribe(std::span<const float> samples,
                                           std::string_view language) = 0;
    // Loads what the engine needs ahead of the first use.
    virtual Result<void> prewarm() = 0;

    // The live side, for transcribers that have one; null otherwise.
    virtual StreamingTranscribing* streaming() { return nullptr; }
};

// A live session, fed block by block while the user speaks.
class StreamingTranscribing {
public:
    virtual ~StreamingTranscribing() = default;

    virtual Result<void> startLiveSession(LiveTextCallback onText) = 0;
    // Never fails: a block that cannot be used is dropped.
    virtual void feed(std::span<const float> block) = 0;
    // The final transcript, trimmed of white space and line ends.
    virtual Result<std::string> finishLiveSession() = 0;
    // Never fails.
    virtual void cancelLiveSession() = 0;
};

}  // namespace korvane
