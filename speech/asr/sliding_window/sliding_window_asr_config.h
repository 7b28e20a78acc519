#pragma once

// SlidingWindowAsrConfig: the window geometry and confirmation rule of the sliding-window engine
// over the batch recogniser. A window is left context + chunk + right context; each window decodes
// one chunk of new audio and the next starts one chunk later. A window's text is confirmed once
// `minContextForConfirmation` seconds have been received and its confidence reaches
// `confirmationThreshold`. Durations become 16 kHz sample counts by truncation, each term on its
// own. `hypothesisChunkSeconds` is kept for callers; the engine does not read it. Plain value.

#include <cstdint>
#include <optional>

#include "core/result.h"
#include "speech/asr/asr_config.h"
#include "speech/asr/decode/tdt_config.h"
#include "speech/language.h"

namespace korvane::speech {

struct SlidingWindowAsrConfig {
    double chunkSeconds = 11.0;
    double hypothesisChunkSeconds = 2.0;
    double leftContextSeconds = 2.0;
    double rightContextSeconds = 2.0;
    double minContextForConfirmation = 10.0;
    double confirmationThreshold = 0.85;
    // None: the default decoder settings.
    std::optional<TdtConfig> tdtConfig;
    // The language hint of every window; none gives none.
    std::optional<Language> language;

    bool operator==(const SlidingWindowAsrConfig&) const = default;

    // 11 s chunks with 2 s of context on either side, confirmed from 10 s at 0.85 (one window of
    // exactly 15 s).
    static const SlidingWindowAsrConfig& defaultPreset();
    // The same with 1 s hypothesis chunks, confirmed at 0.8.
    static const SlidingWindowAsrConfig& eager();
    // A chunk length and threshold with the usual context: hypothesis chunk min(chunk / 2, 1 s),
    // 2 s on either side, confirmation from 10 s.
    static SlidingWindowAsrConfig make(double chunkSeconds, double confirmationThreshold);

    SlidingWindowAsrConfig withTdtConfig(std::optional<TdtConfig> config) const;
    SlidingWindowAsrConfig withLanguage(std::optional<Language> hint) const;

    std::int64_t chunkSamples() const;
    std::int64_t leftContextSamples() const;
    std::int64_t rightContextSamples() const;
    std::int64_t totalWindowSamples() const;
    // The batch recogniser's default configuration with this decoder setting.
    ASRConfig asrConfig() const;

    // The configuration when its window fits the batch model's 15 s input (240,000 samples), its
    // chunk holds at least one sample and every duration is a finite number not below 0 (the
    // window could not move on otherwise); SlidingWindowAsrError::invalidConfiguration naming what
    // is wrong.
    Result<void> validate() const;
};

// Seconds as 16 kHz samples, truncated toward zero.
std::int64_t slidingWindowSamples(double seconds);

}  // namespace korvane::speech
