// The recognition core: checks that the recogniser can work and the audio is long enough, then
// decodes up to one 15-second window itself or hands longer audio to the long-audio chunker.
// Also the chunker's single-window decode on a fresh decoder state.

#include <algorithm>

#include "speech/asr/asr_constants.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/asr_manager.h"
#include "speech/asr/chunking/chunk_processor.h"

namespace korvane::speech {
namespace {

constexpr std::int64_t kWindowSamples = 240000;
constexpr std::int64_t kSamplesPerFrame = 1280;

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n\r\v\f") == std::string::npos;
}

double secondsSince(const Clock& clock, MonotonicTime start) {
    return std::chrono::duration<double>(clock.monotonicNow() - start).count();
}

}  // namespace

Result<ASRResult> AsrManager::runChunked(const AudioSampleSource& source, MonotonicTime start,
                                         std::optional<Language> language,
                                         const CancellationToken& cancel) {
    const ChunkProcessor processor(source, source.sampleCount(), AppLogger("ChunkProcessor"), 2.0,
                                   1280, 0);
    // Holds the emitter, not the recogniser: a recogniser released mid-run is not kept alive, and
    // its progress goes nowhere.
    std::weak_ptr<ProgressEmitter> emitter = progressEmitter_;
    const ChunkProcessor::ProgressHandler handler = [emitter](double fraction) {
        if (auto alive = emitter.lock())
            alive->report(fraction);
    };
    return processor.process(*this, start, handler, language, cancel);
}

Result<ASRResult> AsrManager::runTranscription(std::span<const float> samples,
                                               TdtDecoderState& decoderState,
                                               std::optional<Language> language,
                                               const CancellationToken& cancel) {
    if (!isAvailable())
        return fail(ASRError::notInitialized().toError());
    const auto count = static_cast<std::int64_t>(samples.size());
    if (count < ASRConstants::minimumSamples(config_.sampleRate()))
        return fail(ASRError::invalidAudioData().toError());
    const MonotonicTime start = clock().monotonicNow();

    if (count > kWindowSamples) {
        const ArrayAudioSampleSource source(std::vector<float>(samples.begin(), samples.end()));
        return runChunked(source, start, language, cancel);
    }

    // Pad to a whole encoder frame (when that still fits one window), then to the full window.
    // The window buffer is kept per thread, so a warm recogniser does not allocate it again.
    std::int64_t validLength = count;
    const std::int64_t frameRounded =
        (count + kSamplesPerFrame - 1) / kSamplesPerFrame * kSamplesPerFrame;
    if (frameRounded > count && frameRounded <= kWindowSamples)
        validLength = frameRounded;
    thread_local std::vector<float> window;
    window.assign(samples.begin(), samples.end());
    window.resize(static_cast<std::size_t>(std::max(kWindowSamples, count)), 0.0f);

    WindowOptions options;
    options.actualLength = validLength;
    options.isLastChunk = true;
    options.language = language;
    auto decoded = decodeWindowWithRecovery(window, options, decoderState, cancel);
    if (!decoded)
        return fail(decoded.error());
    const TdtHypothesis& hypothesis = decoded->hypothesis;

    const std::vector<std::int64_t>& tokenIds = hypothesis.ySequence;
    ASRResult result;
    result.text = tokensToText(tokenIds);
    result.confidence = calculateConfidence(static_cast<int>(tokenIds.size()), isBlank(result.text),
                                            hypothesis.tokenConfidences);
    result.duration = static_cast<double>(count) / config_.sampleRate();
    result.processingTime = secondsSince(clock(), start);
    result.tokenTimings = makeTokenTimings(tokenIds, hypothesis.timestamps,
                                           hypothesis.tokenDurations, hypothesis.tokenConfidences);
    return result;
}

Result<DecodedWindow> AsrManager::decodeFreshWindow(const ChunkWindowRequest& request,
                                                    const CancellationToken& cancel) {
    auto state = TdtDecoderState::makeOrStop(request.decoderLayerCount);
    if (!state)
        return fail(state.error());
    WindowOptions options;
    options.actualLength = request.actualLength;
    options.actualFrameCount = request.actualFrameCount;
    options.contextFrameAdjustment = request.contextFrameAdjustment;
    options.isLastChunk = request.isLastChunk;
    options.globalFrameOffset = request.globalFrameOffset;
    options.language = request.language;
    options.suppressBeforeFrame = request.suppressBeforeFrame;
    options.startFrameOverride = request.startFrameOverride;
    auto decoded = decodeWindowWithRecovery(request.samples, options, *state, cancel);
    if (!decoded)
        return fail(decoded.error());
    TdtHypothesis& hypothesis = decoded->hypothesis;
    return DecodedWindow{std::move(hypothesis.ySequence), std::move(hypothesis.timestamps),
                         std::move(hypothesis.tokenConfidences),
                         std::move(hypothesis.tokenDurations)};
}

}  // namespace korvane::speech
