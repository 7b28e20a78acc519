#include "speech/asr/unified/unified_streaming_windower.h"

#include <algorithm>

namespace korvane::speech {

std::optional<UnifiedStreamingWindow> UnifiedStreamingWindower::nextWindow(
    std::int64_t availableSamples, bool isFinal) {
    if (finalFlushEmitted)
        return std::nullopt;
    // The first window also holds the look-ahead.
    const std::int64_t advance = consumedSamples == 0
                                     ? config.chunkSamples() + config.rightSamples()
                                     : config.chunkSamples();
    std::int64_t end = 0;
    if (availableSamples >= consumedSamples + advance) {
        end = consumedSamples + advance;
    } else if (!isFinal) {
        return std::nullopt;
    } else if (consumedSamples < availableSamples ||
               (consumedSamples == availableSamples && availableSamples >= 1)) {
        // A short last chunk, or the last end again so that the held-back frames get decoded.
        end = availableSamples;
    } else {
        return std::nullopt;
    }
    const bool flush = isFinal && end >= availableSamples;
    if (flush)
        finalFlushEmitted = true;
    std::int64_t start = std::max<std::int64_t>(0, end - config.windowSamples());
    if (config.frameSamples > 0 && start % config.frameSamples != 0)
        start += config.frameSamples - start % config.frameSamples;
    consumedSamples = end;
    return UnifiedStreamingWindow{start, end,
                                  config.frameSamples > 0 ? start / config.frameSamples : 0,
                                  flush ? 0 : config.rightFrames};
}

}  // namespace korvane::speech
