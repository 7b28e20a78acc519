#pragma once

// CampPlusEmbedder: turns a stretch of 16 kHz mono speech into a unit-length speaker embedding
// with the CAM++ models (camp_plus_models.h). The samples, scaled by 32768, go to the
// preprocessor as "waveform" [1, n]; its "features" go to the embedding model as "feats"; the
// "embedding" it returns is divided by its Euclidean norm (by 1e-9 when the norm is that small,
// so silence stays all zeros). The length is whatever the model yields; the CAM++ network gives
// embeddingDimension values.
//
// Requests are serialised: one embed runs at a time per embedder, on the caller's thread.
// similarity() is a plain function.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/diarization/camp_plus_models.h"

namespace korvane::speech {

class CampPlusEmbedder {
public:
    static constexpr std::size_t embeddingDimension = 192;

    explicit CampPlusEmbedder(CampPlusModels models) : models_(std::move(models)) {}

    // CampPlusModels::downloadAndLoad, wrapped in a new embedder.
    static HubResult<std::unique_ptr<CampPlusEmbedder>> downloadAndLoad(
        const std::filesystem::path& modelsRoot,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});

    // Errors: the models' own, or ASRError::processingFailed when an output is missing.
    Result<std::vector<float>> embed(std::span<const float> samples);
    // The file converted to 16 kHz mono float first; conversion errors pass through.
    Result<std::vector<float>> embed(const std::filesystem::path& audioFile);

    // Sum of a[i] * b[i] over the indices both have; the cosine similarity of unit vectors.
    static float similarity(std::span<const float> a, std::span<const float> b);

private:
    std::mutex mutex_;
    const CampPlusModels models_;
};

}  // namespace korvane::speech
