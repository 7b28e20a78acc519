#pragma once

// SlidingWindowAsrManager: live audio of one source turned into text by the batch recogniser
// (AsrManager) over overlapping windows (SlidingWindowBuffer). Each window is decoded together
// with the tokens of the earlier windows, so that a word cut at a seam is heard again and
// reconciled; tokens a window supersedes are taken back out of the transcripts. A window's text
// joins the volatile transcript, or, once enough audio was received and its confidence is high
// enough, moves what was volatile into the confirmed transcript and starts a new volatile one.
// With a vocabulary, each window's text is rescored against the user's terms first. Every decoded
// window is published as a SlidingWindowTranscriptionUpdate; a window that fails publishes
// nothing, is counted and is not decoded again, and the stream goes on with a fresh decoder.
//
// Use: loadModels(), start(source), streamAudio() from any thread, then finish() for the final
// transcript (or cancel()). The input loop runs on the engine's own serial queue and decodes one
// window at a time. A window's decoder state, tokens and texts change only when its decode
// succeeds, so a cancelled or failed window leaves them as they were.
//
// Threads: every member may be called from any thread; state is guarded by one lock that a
// window holds while it decodes, so a call made meanwhile waits for that window. streamAudio()
// never waits. Logs under "SlidingWindowASR"; transcript words appear only as private values.

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "core/scheduling/serial_queue.h"
#include "speech/app_logger.h"
#include "speech/asr/batch/asr_manager.h"
#include "speech/asr/decode/tdt_decoder_state.h"
#include "speech/asr/models/asr_models.h"
#include "speech/asr/sliding_window/sliding_window_asr_config.h"
#include "speech/asr/sliding_window/sliding_window_asr_error.h"
#include "speech/asr/sliding_window/sliding_window_buffer.h"
#include "speech/asr/sliding_window/sliding_window_transcription_update.h"
#include "speech/asr/sliding_window/unbounded_channel.h"
#include "speech/asr/vocabulary/boosting/vocabulary_boosting_session.h"
#include "speech/audio/audio_converter.h"
#include "speech/audio/audio_sample_source.h"
#include "speech/audio/pcm_buffer.h"
#include "speech/hub/download_progress.h"

namespace korvane::speech {

struct HubContext;

// What the engine takes from its surroundings; tests hand in their own.
struct SlidingWindowEngineEnvironment {
    // For the batch recogniser the engine makes (its clock also times the windows).
    AsrManagerEnvironment recogniser;
    // The hub of model downloads; null means the package's own.
    const HubContext* hub = nullptr;
};

using SlidingWindowUpdates = UnboundedChannel<SlidingWindowTranscriptionUpdate>;

class SlidingWindowAsrManager {
public:
    explicit SlidingWindowAsrManager(SlidingWindowAsrConfig config,
                                     SlidingWindowEngineEnvironment environment = {});
    ~SlidingWindowAsrManager();
    SlidingWindowAsrManager(const SlidingWindowAsrManager&) = delete;
    SlidingWindowAsrManager& operator=(const SlidingWindowAsrManager&) = delete;

    // Rescores every window decoded afterwards against `vocabulary`; replaces an earlier
    // vocabulary, which stays when this fails.
    Result<void> configureVocabularyBoosting(
        CustomVocabularyContext vocabulary, const CtcModels& ctcModels,
        std::optional<VocabularyRescorer::Config> config = std::nullopt);
    // Fetches the v3 bundle into `folder` (none: its default folder) when files are missing, then
    // loads it from there.
    Result<void> loadModels(const std::optional<std::filesystem::path>& folder,
                            const DownloadProgressHandler& progressHandler = {});
    // A new batch recogniser over loaded models (several engines may share one bundle).
    void loadModels(const AsrModels& models);

    // Checks the window geometry and that models are loaded, starts a new token history and
    // starts the input loop (once per engine: the input queue has one consumer and is never
    // reopened after finish() or cancel()).
    Result<void> start(AudioSource source);
    // Queues a buffer of any format; dropped once the queue was closed.
    void streamAudio(PcmBuffer buffer);
    // A new stream of updates; only the stream handed out last receives them. Closing a stream
    // from the consumer's side stops updates to it alone.
    std::shared_ptr<SlidingWindowUpdates> transcriptionUpdates();

    // Closes the input, waits for the loop to decode what is queued and the end of the stream,
    // and returns the transcript; fails with the last window's error when no window decoded.
    // Nothing is cleared, so a second call returns the same text.
    Result<std::string> finish();
    // Back to stream position 0 with empty texts and token history; recogniser, vocabulary,
    // input queue and update stream stay.
    void reset();
    // Closes the input, stops the loop without decoding the rest and ends the update stream.
    void cancel();
    // cancel(), then releases the recogniser.
    void cleanup();

    std::string volatileTranscript() const;
    std::string confirmedTranscript() const;
    AudioSource audioSource() const;
    const SlidingWindowAsrConfig& config() const { return config_; }
    std::int64_t processedChunks() const;
    std::int64_t failedWindowCount() const;
    std::size_t bufferedSamplesForTest() const;

private:
    void runRecognitionLoop();
    // 16 kHz mono samples of a buffer of any format; samples that are not finite numbers fail it.
    Result<std::vector<float>> convertedSamples(const PcmBuffer& buffer) const;
    // Lock held by the callers of the rest.
    void processSamples(std::span<const float> samples);
    void flushRemainingAudio();
    void processWindow(const SlidingWindowSpan& window);
    void retract(int count);
    void updateTranscriptState(const std::string& text, float confidence, bool shouldConfirm);
    void publish(SlidingWindowTranscriptionUpdate update);
    void attemptErrorRecovery(const SlidingWindowAsrError& error);
    void resetDecoderState();
    Result<TdtDecoderState> freshDecoderState() const;
    double receivedSeconds() const;
    const Clock& clock() const;

    const AppLogger logger_{"SlidingWindowASR"};
    const AudioConverter audioConverter_;
    const SlidingWindowAsrConfig config_;
    const SlidingWindowEngineEnvironment environment_;
    UnboundedChannel<PcmBuffer> input_;
    CancellationSource cancellation_;

    mutable std::mutex mutex_;
    std::shared_ptr<SlidingWindowUpdates> updates_;
    std::shared_ptr<AsrManager> asrManager_;
    bool loopStarted_ = false;
    std::shared_future<void> loopDone_;
    AudioSource audioSource_ = AudioSource::microphone;
    std::optional<TdtDecoderState> decoderState_;
    std::int64_t segmentIndex_ = 0;
    std::int64_t lastProcessedFrame_ = 0;
    std::vector<std::int64_t> accumulatedTokens_;
    std::vector<std::int64_t> accumulatedTokenTimestamps_;
    std::optional<std::string> lastWindowRenderedLastWord_;
    SlidingWindowBuffer buffer_;
    std::string volatileTranscript_;
    std::string confirmedTranscript_;
    std::int64_t processedChunks_ = 0;
    std::int64_t failedWindowCount_ = 0;
    std::optional<SlidingWindowAsrError> lastWindowError_;
    std::optional<VocabularyBoostingSession> vocabularyBoosting_;

    // Last, so that it ends (joining the loop's worker) before the state the loop reads.
    SerialQueue loopQueue_{"SlidingWindowASR"};
};

// The last word of a window as it was published: the replacement applied to the window's last
// recognised word when there was one, else the last word of the rescored text.
std::optional<std::string> lastRenderedWord(
    std::string_view windowText, std::string_view finalText,
    const std::vector<VocabularyRescorer::RescoringResult>& appliedReplacements);

// Takes the text of tokens a later window superseded back out of the transcripts: the first
// candidate that the volatile text, else the confirmed text, is or ends with (after a space) is
// cut off that one text; false when no candidate matched.
bool retractTrailing(std::string& volatileText, std::string& confirmedText,
                     const std::vector<std::string>& candidates);

// The texts that are not empty, joined by one space.
std::string joinTranscripts(std::string_view a, std::string_view b);

}  // namespace korvane::speech
