// The detector's segmentation and streaming operations: the chunk probabilities of a recording
// turned into speech segments (and their samples), and one streaming chunk judged and decided.

#include <algorithm>

#include "speech/vad/vad_manager.h"

namespace korvane::speech {

Result<std::vector<VadSegment>> VadManager::segmentSpeech(std::span<const float> samples,
                                                          const VadSegmentationConfig& config) {
    std::vector<VadResult> results;
    {
        std::lock_guard lock(mutex_);
        auto processed = processSamplesLocked(samples);
        if (!processed)
            return fail(processed.error());
        results = std::move(*processed);
    }
    return segmentSpeech(results, static_cast<std::int64_t>(samples.size()), config);
}

std::vector<VadSegment> VadManager::segmentSpeech(std::span<const VadResult> results,
                                                  std::int64_t totalSamples,
                                                  const VadSegmentationConfig& config) const {
    std::vector<float> probabilities;
    probabilities.reserve(results.size());
    for (const VadResult& result : results)
        probabilities.push_back(result.probability);
    return speechSegments(probabilities, totalSamples, config, config_.defaultThreshold);
}

Result<std::vector<std::vector<float>>> VadManager::segmentSpeechAudio(
    std::span<const float> samples, const VadSegmentationConfig& config) {
    auto segments = segmentSpeech(samples, config);
    if (!segments)
        return fail(segments.error());
    const auto count = static_cast<std::int64_t>(samples.size());
    std::vector<std::vector<float>> pieces;
    pieces.reserve(segments->size());
    for (const VadSegment& segment : *segments) {
        const std::int64_t start = std::clamp<std::int64_t>(segment.startSample(), 0, count);
        const std::int64_t end = std::clamp<std::int64_t>(segment.endSample(), start, count);
        pieces.emplace_back(samples.begin() + start, samples.begin() + end);
    }
    return pieces;
}

Result<VadStreamResult> VadManager::processStreamingChunk(std::span<const float> chunk,
                                                          const VadStreamState& state,
                                                          const VadSegmentationConfig& config,
                                                          bool returnSeconds, int timeResolution) {
    std::lock_guard lock(mutex_);
    auto judged = processChunkLocked(chunk, state.modelState);
    if (!judged)
        return fail(judged.error());
    VadStreamDecision decision =
        decideVadStream(state, judged->probability, static_cast<std::int64_t>(chunk.size()), config,
                        config_.defaultThreshold, returnSeconds, timeResolution);
    decision.state.modelState = judged->outputState;
    return VadStreamResult{std::move(decision.state), decision.event, judged->probability};
}

}  // namespace korvane::speech
