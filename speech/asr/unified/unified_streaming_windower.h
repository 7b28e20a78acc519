#pragma once

// UnifiedStreamingWindower: plans the windows of the Unified streaming engine. Each window ends
// one chunk after the one before (the first also holds the look-ahead), reaches back at most one
// window of past context, starts on a whole encoder frame, and holds back its last rightFrames
// frames for the next window to decode. At the end of the stream a last, flushing window decodes
// what is left, look-ahead included; after it nothing more is planned. Positions are stream
// samples. Plain value.

#include <cstdint>
#include <optional>

#include "speech/asr/unified/unified_config.h"

namespace korvane::speech {

struct UnifiedStreamingWindow {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t startFrame = 0;
    // Frames at the window's end not to decode yet (0 for the flush).
    std::int64_t rightContextFrames = 0;
    bool operator==(const UnifiedStreamingWindow&) const = default;
};

struct UnifiedStreamingWindower {
    UnifiedConfig config;
    // Where the last planned window ended.
    std::int64_t consumedSamples = 0;
    // Encoder frames already decoded.
    std::int64_t decodedFrames = 0;
    bool finalFlushEmitted = false;

    // The next window over `availableSamples` stream samples, or none yet.
    std::optional<UnifiedStreamingWindow> nextWindow(std::int64_t availableSamples, bool isFinal);
};

}  // namespace korvane::speech
