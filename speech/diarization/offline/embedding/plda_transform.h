#pragma once

// PLDATransform: projects 256-value speaker embeddings into the 128-value PLDA space ("rho"
// vectors) in which VBx clusters, through the bundle's PLDA model (input "embeddings" [n, 256]
// float32, output "rho" [n, 128] float32), at most 32 embeddings per prediction. Every non-empty
// transform first runs one throw-away prediction on a pooled zero input (a failure there is only
// logged). It also carries the bundle's psi values, which VBx reads.
//
// The "rho" output is read as n x 128 dense float32 values; an output of another element type,
// other strides or fewer values is refused (processingFailed) rather than read past its end.
//
// A value; copies share the model and the memory optimizer (its pool has its own lock), distinct
// transforms have their own. Predictions run synchronously on the caller's thread, one batch at
// a time. Logs under "OfflinePLDA".

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "speech/app_logger.h"
#include "speech/ml/ane_memory_optimizer.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class PLDATransform {
public:
    static constexpr std::int64_t embeddingDimension = 256;
    static constexpr std::int64_t rhoDimension = 128;
    static constexpr std::int64_t maxBatchSize = 32;

    PLDATransform(std::shared_ptr<const platform::ml::Model> pldaRhoModel, std::vector<double> psi);

    const std::shared_ptr<const platform::ml::Model>& pldaRhoModel() const { return model_; }
    const std::vector<double>& psi() const { return psi_; }
    ANEMemoryOptimizer& memoryOptimizer() const { return *memoryOptimizer_; }

    // One rho vector per embedding, in order. Errors: OfflineDiarizationError
    // invalidConfiguration "Expected 256-dim embeddings, got <n>" for the first embedding of
    // another length (before any prediction); "cancelled" before a batch once `cancel` fires;
    // the model's own; processingFailed for a missing or unreadable "rho" output.
    Result<std::vector<std::vector<double>>> transform(
        const std::vector<std::vector<float>>& embeddings,
        const CancellationToken& cancel = {}) const;
    // One embedding ("Expected 256-dim embedding, got <n>" for another length).
    Result<std::vector<double>> transform(std::span<const float> embedding) const;

    // The cosine of two rho vectors; 0 when the first is not 128 long, the lengths differ or a
    // vector is all zeros.
    double cosineSimilarity(std::span<const double> a, std::span<const double> b) const;

    // The throw-away prediction on the pooled zero input.
    Result<void> warmUp() const;
    // One prediction of embeddings [first, last) of `embeddings`; invalidBatchSize "PldaRho batch
    // size must be <= 32, got <n>" for a longer range.
    Result<std::vector<std::vector<double>>> transformBatch(
        const std::vector<std::vector<float>>& embeddings, std::size_t first,
        std::size_t last) const;

private:
    std::shared_ptr<const platform::ml::Model> model_;
    std::vector<double> psi_;
    std::shared_ptr<ANEMemoryOptimizer> memoryOptimizer_;
    AppLogger logger_{"OfflinePLDA"};
};

}  // namespace korvane::speech
