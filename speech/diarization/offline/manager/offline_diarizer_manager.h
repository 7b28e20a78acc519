#pragma once

// OfflineDiarizerManager: the entry of whole-recording speaker diarization. Made with a
// configuration (validated when a run starts, not here), it loads the model bundle itself or is
// given one, and diarizes a recording given as samples, as any sample source or as an audio file
// (converted to a disk-backed source in the private temporary folder, removed afterwards).
//
// A run has two halves. Preparation validates the configuration, loads the models when none are
// installed, and runs segmentation and speaker-embedding extraction at once on two threads joined
// by an unbounded chunk channel; the first worker to fail cancels the other and ends the channel
// with its error. The prepared diarization can be kept and clustered later, more than once.
// Clustering sets aside embeddings holding non-finite values, clusters agglomeratively, refines
// with VBx on the PLDA vectors, holds the result to the speaker-count bounds, forms centroids,
// assigns every embedding (distinct clusters within a chunk unless told otherwise), and has
// reconstruction turn the assignments into timed segments with a speaker database, the optional
// embedding export and chunk embeddings, and the stage timings.
//
// Model preparation: nothing to do when models are installed (unless forced); a forced reload
// first removes the cached repository folder; a failed load removes it and tries exactly once
// more. Every successful preparation prewarms the models with one prediction each; a prewarm
// failure is only logged. The operating-system warning of the platform this package came from
// names a system this program does not run on, so it is never logged.
//
// Not thread-safe: installing models while another operation of the same manager runs is a
// caller error. Operations block their caller (preparation adds one worker thread); run them on a
// worker. Every operation reads the bundle once at its start. Logs under "OfflineDiarizer".

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/audio/audio_sample_source.h"
#include "speech/diarization/chunked/chunk_embedding.h"
#include "speech/diarization/chunked/diarization_result.h"
#include "speech/diarization/offline/offline_diarizer_config.h"
#include "speech/diarization/offline/offline_diarizer_models.h"
#include "speech/diarization/offline/prepared_diarization.h"
#include "speech/diarization/offline/profiling_line.h"
#include "speech/diarization/offline/vbx_output.h"

namespace korvane::speech {

class OfflineDiarizerManager {
public:
    // (chunks segmented so far, estimated total chunks).
    using ProgressCallback = std::function<void(std::int64_t, std::int64_t)>;

    explicit OfflineDiarizerManager(OfflineDiarizerConfig config = OfflineDiarizerConfig::defaults(),
                                    StandardErrorWriter standardError = processStandardError());

    const OfflineDiarizerConfig& config() const { return config_; }
    const std::optional<OfflineDiarizerModels>& models() const { return models_; }

    // Installs a bundle loaded elsewhere (no prewarm).
    void initialize(OfflineDiarizerModels models);
    // Loads (and prewarms) the bundle from the models root `directory` (none: the package's).
    // The second load's error when the fallback fails too; the installed bundle stays then.
    Result<void> prepareModels(const std::optional<std::filesystem::path>& directory = std::nullopt,
                               const std::optional<platform::ml::ModelConfiguration>& configuration = std::nullopt,
                               bool forceRedownload = false, const HubContext* context = nullptr);

    // The first half. Errors: validation, model preparation, modelNotLoaded "offline-diarizer",
    // a worker's error, processingFailed "Offline preparation workers ended without complete
    // results".
    Result<PreparedDiarization> prepareDiarization(std::shared_ptr<const AudioSampleSource> audioSource,
                                                   double audioLoadingSeconds = 0,
                                                   const ProgressCallback& progress = {},
                                                   const CancellationToken& cancel = {});
    Result<PreparedDiarization> prepareDiarization(std::vector<float> audio,
                                                   const ProgressCallback& progress = {},
                                                   const CancellationToken& cancel = {});

    // The second half. Errors: modelNotLoaded "offline-diarizer", noSpeechDetected, and the
    // export's encoding or file error.
    Result<DiarizationResult> process(const PreparedDiarization& prepared) const;
    Result<DiarizationResult> process(std::shared_ptr<const AudioSampleSource> audioSource,
                                      double audioLoadingSeconds = 0, const ProgressCallback& progress = {},
                                      const CancellationToken& cancel = {});
    Result<DiarizationResult> process(std::vector<float> audio, const ProgressCallback& progress = {},
                                      const CancellationToken& cancel = {});
    // The conversion's error when the file cannot be read; nothing else runs then.
    Result<DiarizationResult> process(const std::filesystem::path& audioFile,
                                      const ProgressCallback& progress = {},
                                      const CancellationToken& cancel = {});

    // Per timed embedding "S" + (assignment + 1) and its chunk, slot, times and vectors; empty
    // with a warning when the two lists differ in length.
    std::vector<ChunkEmbedding> buildPublicChunkEmbeddings(const std::vector<TimedEmbedding>& timedEmbeddings,
                                                           const std::vector<std::int64_t>& assignments) const;

    // The steps of clustering, for their tests.
    static std::vector<std::size_t> finiteEmbeddingIndices(const std::vector<TimedEmbedding>& embeddings);
    static std::vector<std::vector<double>> computeCentroids(const std::vector<std::vector<double>>& embeddings,
                                                             const std::vector<std::int64_t>& labels);
    static std::vector<std::vector<double>> centroids(const std::vector<std::vector<double>>& embeddings,
                                                      const VBxOutput& vbx,
                                                      const std::vector<std::int64_t>& fallbackLabels);
    static std::vector<std::vector<double>> cosineScores(const std::vector<std::vector<double>>& embeddings,
                                                         const std::vector<std::vector<double>>& centroids);
    static std::vector<std::int64_t> nearestCentroidAssignments(const std::vector<std::vector<double>>& embeddings,
                                                                const std::vector<std::vector<double>>& centroids);
    static std::vector<std::vector<std::int64_t>> chunkSpeakerAssignments(
        const SegmentationOutput& segmentation, const std::vector<TimedEmbedding>& timedEmbeddings,
        const std::vector<std::int64_t>& assignments, std::int64_t clusterCount);

private:
    Result<void> loadAndInstall(const std::filesystem::path& directory,
                                const std::optional<platform::ml::ModelConfiguration>& configuration,
                                const HubContext* context);
    void prewarm(const OfflineDiarizerModels& models) const;
    Result<void> purgeCachedRepo(const std::filesystem::path& directory) const;
    Result<void> exportEmbeddings(const std::vector<TimedEmbedding>& embeddings,
                                  const std::vector<std::int64_t>& assignments, const std::string& path) const;

    AppLogger logger_{"OfflineDiarizer"};
    OfflineDiarizerConfig config_;
    StandardErrorWriter standardError_;
    std::optional<OfflineDiarizerModels> models_;
};

}  // namespace korvane::speech
