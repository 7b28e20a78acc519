#include "speech/diarization/speakers/speaker_utilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "speech/diarization/l2_normalize.h"
#include "speech/string_utils.h"

namespace korvane::speech::SpeakerUtilities {

namespace {

constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();
constexpr float kQualityNorm = 0.1f;

}  // namespace

AssignmentConfig AssignmentConfig::defaults() {
    return {};
}

AssignmentConfig AssignmentConfig::strict() {
    AssignmentConfig config;
    config.maxDistanceForAssignment = 0.55f;
    return config;
}

SpeakerCreationParams SpeakerCreationParams::make(std::string id, std::optional<std::string> name,
                                                  float duration, std::vector<float> embedding,
                                                  WallTime createdAt, WallTime updatedAt) {
    std::string resolved = name ? std::move(*name) : "Speaker " + id;
    return {std::move(id), std::move(resolved), duration, std::move(embedding), createdAt,
            updatedAt};
}

const AppLogger& logger() {
    static const AppLogger shared("SpeakerUtilities");
    return shared;
}

float cosineDistance(std::span<const float> a, std::span<const float> b) {
    if (a.empty() || a.size() != b.size()) {
        logger().error("Invalid embeddings: a.count={}, b.count={}", a.size(), b.size());
        return kInfiniteDistance;
    }
    float dot = 0, squaresA = 0, squaresB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        squaresA += a[i] * a[i];
        squaresB += b[i] * b[i];
    }
    // NaN fails neither test and runs on into a NaN distance, which no comparison accepts.
    if (squaresA <= 0 || squaresB <= 0) {
        logger().warning("Zero magnitude embedding detected");
        return kInfiniteDistance;
    }
    const float similarity = std::fabs(squaresA - 1) <= 0.001f && std::fabs(squaresB - 1) <= 0.001f
                                 ? dot
                                 : dot / (std::sqrt(squaresA) * std::sqrt(squaresB));
    if (similarity <= -1)
        return 2;
    return 1 - std::min(similarity, 1.0f);
}

bool validateEmbedding(std::span<const float> embedding, float minMagnitude) {
    if (embedding.empty()) {
        logger().error("Empty embedding");
        return false;
    }
    const float magnitude = std::sqrt(sumOfSquares(embedding));
    if (!(magnitude > minMagnitude)) {
        logger().warning("Low magnitude embedding: {}", StringUtils::shortestDecimal(magnitude));
        return false;
    }
    if (std::any_of(embedding.begin(), embedding.end(), [](float v) { return !std::isfinite(v); })) {
        logger().error("Embedding contains NaN or Inf");
        return false;
    }
    return true;
}

AssignmentDecision makeAssignmentDecision(float distance, float duration,
                                          const AssignmentConfig& config) {
    const float confidence = 1 - distance;
    if (distance < 0.2f) {
        return {true, duration >= config.minSpeakerDuration, confidence,
                "Very high confidence match"};
    }
    if (distance < config.maxDistanceForAssignment && duration >= config.minSegmentDuration) {
        return {true,
                duration >= config.minSpeakerDuration && distance <= config.maxDistanceForUpdate,
                confidence, "Sufficient confidence and duration"};
    }
    return {false, false, confidence,
            distance < config.maxDistanceForAssignment ? "Duration too short" : "Distance too far"};
}

std::pair<std::optional<Speaker>, float> findClosestSpeaker(std::span<const float> embedding,
                                                            const std::vector<Speaker>& candidates) {
    const Speaker* best = nullptr;
    float bestDistance = kInfiniteDistance;
    for (const auto& candidate : candidates) {
        const float distance = cosineDistance(embedding, candidate.currentEmbedding);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &candidate;
        }
    }
    if (!best)
        return {std::nullopt, kInfiniteDistance};
    return {*best, bestDistance};
}

std::optional<std::vector<float>> updateMainEmbedding(std::span<const float> current,
                                                      std::span<const float> newEmbedding,
                                                      float alpha) {
    if (current.empty() || current.size() != newEmbedding.size() ||
        !validateEmbedding(newEmbedding, kQualityNorm)) {
        logger().error("Invalid embeddings for update");
        return std::nullopt;
    }
    const std::vector<float> a = l2Normalize(current);
    const std::vector<float> b = l2Normalize(newEmbedding);
    std::vector<float> blend(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        blend[i] = alpha * a[i] + (1 - alpha) * b[i];
    return l2Normalize(blend);
}

std::optional<std::vector<float>> averageEmbeddings(
    const std::vector<std::vector<float>>& embeddings) {
    if (embeddings.empty() || embeddings.front().empty())
        return std::nullopt;
    const std::size_t dimension = embeddings.front().size();
    std::vector<float> sum(dimension, 0.0f);
    std::size_t added = 0;
    for (const auto& embedding : embeddings) {
        if (embedding.size() != dimension)
            continue;
        for (std::size_t i = 0; i < dimension; ++i)
            sum[i] += embedding[i];
        ++added;
    }
    for (float& value : sum)
        value /= static_cast<float>(added);
    return l2Normalize(sum);
}

std::optional<RawEmbeddingsChange> addRawEmbedding(std::vector<RawEmbedding> list, Uuid segmentId,
                                                   std::span<const float> embedding,
                                                   WallTime timestamp, std::size_t maxCount) {
    if (!validateEmbedding(embedding, kQualityNorm)) {
        logger().warning("Invalid embedding for segment {}", segmentId.toString());
        return std::nullopt;
    }
    if (!list.empty() && list.size() >= std::max<std::size_t>(maxCount, 1))
        list.erase(list.begin());
    list.push_back(RawEmbedding::make(segmentId, embedding, timestamp));
    const bool recalculate = list.size() >= 3;
    return RawEmbeddingsChange{std::move(list), recalculate};
}

RawEmbeddingRemoval removeRawEmbedding(Uuid segmentId, std::vector<RawEmbedding> list) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const RawEmbedding& raw) {
        return raw.segmentId == segmentId;
    });
    if (found == list.end())
        return {std::nullopt, std::move(list), false};
    RawEmbedding removed = *found;
    list.erase(found);
    const bool recalculate = !list.empty();
    return {std::move(removed), std::move(list), recalculate};
}

std::optional<SpeakerUpdateResult> updateSpeakerEmbedding(
    std::span<const float> currentEmbedding, std::vector<RawEmbedding> rawEmbeddings,
    std::span<const float> newEmbedding, Uuid segmentId, float currentDuration,
    float segmentDuration, float alpha, float minDuration) {
    if (segmentDuration < minDuration)
        return std::nullopt;
    if (!validateEmbedding(newEmbedding, kQualityNorm))
        return std::nullopt;
    const std::vector<float> e = l2Normalize(newEmbedding);
    if (!validateEmbedding(e, kQualityNorm)) {
        logger().warning("Invalid embedding for segment {}", segmentId.toString());
        return std::nullopt;
    }
    if (rawEmbeddings.size() >= kMaxRawEmbeddings)
        rawEmbeddings.erase(rawEmbeddings.begin());
    rawEmbeddings.push_back(RawEmbedding{segmentId, e, systemClock().now()});
    SpeakerUpdateResult result;
    result.updatedMainEmbedding = updateMainEmbedding(currentEmbedding, e, alpha);
    result.shouldRecalculate = rawEmbeddings.size() >= 3;
    result.updatedRawEmbeddings = std::move(rawEmbeddings);
    result.updatedDuration = currentDuration + segmentDuration;
    return result;
}

std::pair<std::vector<RawEmbedding>, std::optional<std::vector<float>>> mergeRawEmbeddings(
    const std::vector<RawEmbedding>& a, const std::vector<RawEmbedding>& b, std::size_t maxCount) {
    std::vector<RawEmbedding> joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    if (joined.size() > maxCount) {
        std::stable_sort(joined.begin(), joined.end(),
                         [](const RawEmbedding& x, const RawEmbedding& y) {
                             return x.timestamp > y.timestamp;
                         });
        joined.resize(maxCount);
    }
    std::vector<std::vector<float>> embeddings;
    embeddings.reserve(joined.size());
    for (const auto& raw : joined)
        embeddings.push_back(raw.embedding);
    auto mean = averageEmbeddings(embeddings);
    return {std::move(joined), std::move(mean)};
}

SpeakerCreationResult validateSpeakerCreation(std::string id, std::optional<std::string> name,
                                              float duration, std::span<const float> embedding,
                                              const AssignmentConfig& config) {
    if (duration < config.minSpeakerDuration) {
        return fail("Duration " + StringUtils::shortestDecimal(duration) + " < minimum " +
                    StringUtils::shortestDecimal(config.minSpeakerDuration));
    }
    if (!validateEmbedding(embedding, kQualityNorm))
        return fail(std::string("Invalid embedding: failed quality checks"));
    const WallTime now = systemClock().now();
    return SpeakerCreationParams::make(std::move(id), std::move(name), duration,
                                       l2Normalize(embedding), now, now);
}

std::optional<Speaker> createSpeaker(std::string id, std::optional<std::string> name,
                                     float duration, std::span<const float> embedding,
                                     const AssignmentConfig& config) {
    auto checked = validateSpeakerCreation(std::move(id), std::move(name), duration, embedding,
                                           config);
    if (!checked) {
        logger().error("Failed to create speaker: {}", checked.error());
        return std::nullopt;
    }
    auto& params = *checked;
    return Speaker::make(params.id, params.name, params.embedding, params.duration,
                         params.createdAt, params.updatedAt, false);
}

}  // namespace korvane::speech::SpeakerUtilities
