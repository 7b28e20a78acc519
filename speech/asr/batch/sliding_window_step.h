#pragma once

// The sliding-window step of the batch recogniser: one window of a stream transcribed in
// overlapping windows, reconciled with the tokens the caller accumulated from earlier windows
// (ids with global frames). With accumulated frames every window is an independent decode from a
// fresh decoder state that starts shortly before the previous last word, so that word, which the
// previous window may have cut, is heard again whole; the seam reconciliation then decides which
// copy survives, and the boundary merge drops the window's repeated leading tokens.
//
// Runs on the caller's thread over the recogniser's window decoder; one step at a time per
// decoder state.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_config.h"
#include "speech/asr/batch/asr_loaded_bundle.h"
#include "speech/asr/decode/tdt_decoder_state.h"
#include "speech/asr/batch/window_decoder.h"
#include "speech/language.h"

namespace korvane::speech {

// The caller removes dropPrevious tokens from the end of what it accumulated, then appends the
// tokens; frames are window-local.
struct SlidingWindowStep {
    std::vector<std::int64_t> tokens;
    std::vector<std::int64_t> frames;
    std::vector<float> confidences;
    std::int64_t encoderFrameCount = 0;
    int dropPrevious = 0;
};

// What the caller accumulated from earlier windows, and where this window sits.
struct SlidingWindowContext {
    std::span<const std::int64_t> previousTokens;
    std::optional<std::span<const std::int64_t>> previousTimestamps;
    std::int64_t globalFrameOffset = 0;
    bool isLastChunk = false;
    std::optional<Language> language;
};

class SlidingWindowTranscriber {
public:
    // All three are the recogniser's and outlive the transcriber.
    SlidingWindowTranscriber(WindowDecoder& decoder, const ASRConfig& config,
                             const AppLogger& logger)
        : decoder_(decoder), config_(config), logger_(logger) {}

    Result<SlidingWindowStep> transcribeWindow(const AsrLoadedBundle& loaded,
                                               std::span<const float> samples,
                                               TdtDecoderState& decoderState,
                                               const SlidingWindowContext& context,
                                               const CancellationToken& cancel = {});

    // Zero-pads to the next whole encoder frame while that stays below 188 frames.
    static std::pair<std::vector<float>, std::int64_t> padToFrameBoundary(
        std::vector<float> samples, bool enabled);

private:
    WindowDecoder& decoder_;
    const ASRConfig& config_;
    const AppLogger& logger_;
};

}  // namespace korvane::speech
