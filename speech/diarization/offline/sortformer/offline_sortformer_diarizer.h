#pragma once

// OfflineSortformerDiarizer: diarizes a whole recording with one Sortformer model. The log-mel
// features of the whole recording are computed once (16 kHz, 512-point FFT, 400-sample symmetric
// Hann window, 160-sample hop, 128 bands up to 8 kHz, pre-emphasis 0.97, log of power + 2^-24);
// the model runs over windows of 3072 mel frames that share overlapOutputFrames output frames;
// each window's speaker slots are put in the order of the windows before it (the permutation
// that best matches the shared frames) and the shared frames averaged; the stitched frame-by-
// speaker matrix becomes a finalized DiarizerTimeline, which is the result.
//
// Empty audio, or audio too short for one mel frame, gives an empty timeline without running the
// model (models must still be present). Audio of another sample rate is resampled first. A
// window that fails discards the whole run.
//
// Thread-safe: one lock guards the models and is held for the whole of process(), so two calls
// run one after the other and storing new models waits for a running call. Processing blocks on
// the model: run it on a worker. Logs under "OfflineSortformerDiarizer".

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/audio/audio_mel_spectrogram.h"
#include "speech/diarization/sortformer/sortformer_config.h"
#include "speech/diarization/offline/sortformer/offline_sortformer_models.h"
#include "speech/diarization/timeline/diarizer_timeline.h"
#include "speech/diarization/timeline/diarizer_timeline_config.h"

namespace korvane::speech {

class OfflineSortformerDiarizer {
public:
    // Without timeline settings: the configuration's 4 slots of 0.08 s, thresholds 0.5, no pads
    // or minimums, every frame kept, sigmoids, segments stored.
    explicit OfflineSortformerDiarizer(
        const OfflineSortformerConfig& config = OfflineSortformerConfig::defaults(),
        std::optional<DiarizerTimelineConfig> timelineConfig = std::nullopt);

    const OfflineSortformerConfig& config() const { return config_; }
    const DiarizerTimelineConfig& timelineConfig() const { return timelineConfig_; }
    bool isAvailable() const;

    void initialize(std::shared_ptr<OfflineSortformerModels> models);
    Result<void> loadModels(const std::filesystem::path& modelPath,
                            platform::ml::ComputeUnits computeUnits = platform::ml::ComputeUnits::all);
    // Always from the package's models root.
    HubResult<void> downloadAndLoadModels(
        platform::ml::ComputeUnits computeUnits = platform::ml::ComputeUnits::all,
        const DownloadProgressHandler& progressHandler = {}, const HubContext* context = nullptr);

    // Errors: SortformerError::notInitialized without models, the resampler's, the model's and
    // SortformerError::inferenceFailed for an output it cannot read, and the timeline's.
    Result<std::shared_ptr<DiarizerTimeline>> process(std::span<const float> samples,
                                                      std::optional<double> sampleRate = std::nullopt);
    // The file read and converted to 16 kHz mono first; the reader's error as it comes.
    Result<std::shared_ptr<DiarizerTimeline>> process(const std::filesystem::path& audioFile);

    // For each new speaker of a window, the stitched slot it belongs to: the permutation that
    // maximises the summed products of the previous and current activities over the `frameCount`
    // shared rows (row-major, `speakerCount` values a row). The identity for no rows, no
    // speakers or too few values; ties keep the permutation visited first.
    static std::vector<std::int64_t> bestSpeakerPermutation(std::span<const float> previous,
                                                            std::span<const float> current,
                                                            std::int64_t frameCount,
                                                            std::int64_t speakerCount);

private:
    Result<std::shared_ptr<DiarizerTimeline>> processLocked(OfflineSortformerModels& models,
                                                            std::vector<float> audio);

    AppLogger logger_{"OfflineSortformerDiarizer"};
    OfflineSortformerConfig config_;
    DiarizerTimelineConfig timelineConfig_;
    std::unique_ptr<AudioMelSpectrogram> melSpectrogram_;
    mutable std::mutex mutex_;
    std::shared_ptr<OfflineSortformerModels> models_;
};

}  // namespace korvane::speech
