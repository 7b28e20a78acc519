#include "speech/diarization/offline/embedding/plda_transform.h"

#include <fmt/core.h>

#include <cmath>
#include <cstring>

#include "platform/ml/model.h"
#include "speech/diarization/internal/model_array_io.h"
#include "speech/diarization/offline/internal/dense_float_output.h"
#include "speech/diarization/offline/offline_diarization_error.h"
#include "speech/diarization/zero_copy_diarizer_feature_provider.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

ZeroCopyDiarizerFeatureProvider pldaEmbeddingsInput(const std::shared_ptr<ml::MultiArray>& array) {
    return ZeroCopyDiarizerFeatureProvider(
        {{"embeddings", ml::FeatureValue::fromMultiArray(array)}});
}

}  // namespace

PLDATransform::PLDATransform(std::shared_ptr<const ml::Model> pldaRhoModel,
                             std::vector<double> psi)
    : model_(std::move(pldaRhoModel)),
      psi_(std::move(psi)),
      memoryOptimizer_(std::make_shared<ANEMemoryOptimizer>()) {}

Result<std::vector<std::vector<double>>> PLDATransform::transform(
    const std::vector<std::vector<float>>& embeddings, const CancellationToken& cancel) const {
    if (embeddings.empty())
        return std::vector<std::vector<double>>{};
    for (const auto& embedding : embeddings) {
        if (static_cast<std::int64_t>(embedding.size()) != embeddingDimension) {
            return fail(OfflineDiarizationError::invalidConfiguration(
                            fmt::format("Expected {}-dim embeddings, got {}", embeddingDimension,
                                        embedding.size()))
                            .toError());
        }
    }
    std::vector<std::vector<double>> rows;
    rows.reserve(embeddings.size());
    if (auto warmed = warmUp(); !warmed)
        logger_.debug("PLDA warmup skipped due to error: {}",
                      privateValue(warmed.error().message));
    const std::size_t batch = static_cast<std::size_t>(maxBatchSize);
    for (std::size_t start = 0; start < embeddings.size(); start += batch) {
        if (cancel.cancelled())
            return fail("cancelled", "The diarization was canceled.");
        auto part = transformBatch(embeddings, start, std::min(embeddings.size(), start + batch));
        if (!part)
            return fail(part.error());
        for (auto& row : *part)
            rows.push_back(std::move(row));
    }
    return rows;
}

Result<std::vector<double>> PLDATransform::transform(std::span<const float> embedding) const {
    if (static_cast<std::int64_t>(embedding.size()) != embeddingDimension) {
        return fail(OfflineDiarizationError::invalidConfiguration(
                        fmt::format("Expected {}-dim embedding, got {}", embeddingDimension,
                                    embedding.size()))
                        .toError());
    }
    auto rows = transform(std::vector<std::vector<float>>{{embedding.begin(), embedding.end()}});
    if (!rows)
        return fail(rows.error());
    return rows->empty() ? std::vector<double>{} : std::move(rows->front());
}

double PLDATransform::cosineSimilarity(std::span<const double> a,
                                       std::span<const double> b) const {
    if (static_cast<std::int64_t>(a.size()) != rhoDimension || a.size() != b.size())
        return 0;
    double dot = 0, normA = 0, normB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        normA += a[i] * a[i];
        normB += b[i] * b[i];
    }
    const double denominator = std::sqrt(normA) * std::sqrt(normB);
    return denominator > 0 ? dot / denominator : 0;
}

Result<void> PLDATransform::warmUp() const {
    auto input = memoryOptimizer_->getPooledBuffer(
        fmt::format("offline_plda_warmup_embedding_{}", embeddingDimension),
        {1, embeddingDimension}, ml::MultiArrayDataType::Float32);
    if (!input)
        return fail(input.error());
    internal::writeModelFloats(**input, {});
    auto output = model_->prediction(pldaEmbeddingsInput(*input));
    if (!output)
        return fail(output.error());
    return {};
}

Result<std::vector<std::vector<double>>> PLDATransform::transformBatch(
    const std::vector<std::vector<float>>& embeddings, std::size_t first, std::size_t last) const {
    const auto n = static_cast<std::int64_t>(last - first);
    if (n <= 0)
        return std::vector<std::vector<double>>{};
    if (n > maxBatchSize) {
        return fail(OfflineDiarizationError::invalidBatchSize(
                        fmt::format("PldaRho batch size must be <= {}, got {}", maxBatchSize, n))
                        .toError());
    }
    auto input =
        memoryOptimizer_->createAlignedArray({n, embeddingDimension}, ml::MultiArrayDataType::Float32);
    if (!input)
        return fail(input.error());
    auto* data = (*input)->dataAs<float>();
    const std::int64_t rowStride = (*input)->strides()[0];
    for (std::int64_t i = 0; i < n; ++i) {
        const auto& embedding = embeddings[first + static_cast<std::size_t>(i)];
        std::memcpy(data + i * rowStride, embedding.data(),
                    static_cast<std::size_t>(embeddingDimension) * sizeof(float));
    }
    auto output = model_->prediction(pldaEmbeddingsInput(*input));
    if (!output)
        return fail(output.error());
    const auto rho = (*output)->featureValue("rho");
    if (!rho || !rho->multiArrayValue())
        return failOfflineProcessing("PldaRho model did not produce rho output");
    const ml::MultiArray& array = *rho->multiArrayValue();
    if (const auto problem = internal::denseFloatOutputProblem(array, n * rhoDimension))
        return failOfflineProcessing("PldaRho rho output " + *problem);
    const float* values = array.dataAs<float>();
    std::vector<std::vector<double>> rows(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i)
        rows[static_cast<std::size_t>(i)].assign(values + i * rhoDimension,
                                                 values + (i + 1) * rhoDimension);
    return rows;
}

}  // namespace korvane::speech
