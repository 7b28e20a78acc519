#pragma once

// SpeakerUtilities: stateless rules for speaker embeddings: the cosine distance the speaker
// database compares voices by, the quality check of a new embedding (norm above 0.1, finite
// values), whether a segment joins a known speaker and updates it, the running-average update of
// a main embedding, the bounded history of segment embeddings and the checked creation of a
// speaker. Pure functions of their arguments apart from logging under "SpeakerUtilities"; any
// thread. No operation fails: bad input gives +infinity, false or an absent result with a log
// line.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/diarization/speakers/speaker.h"

namespace korvane::speech::SpeakerUtilities {

struct AssignmentConfig {
    // A segment is assigned only when its distance is below this.
    float maxDistanceForAssignment = 0.65f;
    // The speaker is updated only when the distance is at most this.
    float maxDistanceForUpdate = 0.45f;
    // Shortest segment (seconds) that updates a speaker or creates one.
    float minSpeakerDuration = 4.0f;
    // Shortest segment (seconds) of an ordinary assignment.
    float minSegmentDuration = 1.0f;

    static AssignmentConfig defaults();
    // Assignment only below 0.55.
    static AssignmentConfig strict();
};

struct AssignmentDecision {
    bool shouldAssign = false;
    bool shouldUpdate = false;
    // 1 - distance, not clamped.
    float confidence = 0;
    std::string reason;
};

struct SpeakerCreationParams {
    std::string id;
    std::string name;
    float duration = 0;
    std::vector<float> embedding;
    WallTime createdAt;
    WallTime updatedAt;

    // An absent name is "Speaker " and the id; the embedding is taken as passed.
    static SpeakerCreationParams make(std::string id, std::optional<std::string> name,
                                      float duration, std::vector<float> embedding,
                                      WallTime createdAt, WallTime updatedAt);
};

// The parameters, or the reason the creation was refused.
using SpeakerCreationResult = Result<SpeakerCreationParams, std::string>;

struct SpeakerUpdateResult {
    std::optional<std::vector<float>> updatedMainEmbedding;
    std::vector<RawEmbedding> updatedRawEmbeddings;
    float updatedDuration = 0;
    bool shouldRecalculate = false;
};

struct RawEmbeddingsChange {
    std::vector<RawEmbedding> rawEmbeddings;
    bool shouldRecalculate = false;
};

struct RawEmbeddingRemoval {
    std::optional<RawEmbedding> removed;
    std::vector<RawEmbedding> rawEmbeddings;
    bool shouldRecalculate = false;
};

const AppLogger& logger();

// 1 - cosine similarity in [0, 2] (the plain dot product when both are at unit length within
// 0.001); +infinity, logged, for an empty or mismatched pair or a zero vector; NaN for NaN input.
float cosineDistance(std::span<const float> a, std::span<const float> b);
// Not empty, norm above `minMagnitude`, no NaN or infinity; each failure logged.
bool validateEmbedding(std::span<const float> embedding, float minMagnitude = 0.1f);
AssignmentDecision makeAssignmentDecision(float distance, float duration,
                                          const AssignmentConfig& config);
// The first candidate at the smallest distance below +infinity, with its distance.
std::pair<std::optional<Speaker>, float> findClosestSpeaker(std::span<const float> embedding,
                                                            const std::vector<Speaker>& candidates);
// alpha x current + (1 - alpha) x new of the two normalised, normalised again; absent (logged)
// for an empty current, mismatched lengths or a new embedding failing the quality check.
std::optional<std::vector<float>> updateMainEmbedding(std::span<const float> current,
                                                      std::span<const float> newEmbedding,
                                                      float alpha);
// The normalised mean of the embeddings as long as the first; absent for none or a first of
// length 0.
std::optional<std::vector<float>> averageEmbeddings(const std::vector<std::vector<float>>& embeddings);
// The list with the new normalised entry appended (the earliest dropped at maxCount);
// recalculation once it holds three. Absent (logged) when the embedding fails the check.
std::optional<RawEmbeddingsChange> addRawEmbedding(std::vector<RawEmbedding> list, Uuid segmentId,
                                                   std::span<const float> embedding,
                                                   WallTime timestamp, std::size_t maxCount = 50);
RawEmbeddingRemoval removeRawEmbedding(Uuid segmentId, std::vector<RawEmbedding> list);
// Absent for a segment shorter than minDuration or an embedding failing the check.
std::optional<SpeakerUpdateResult> updateSpeakerEmbedding(
    std::span<const float> currentEmbedding, std::vector<RawEmbedding> rawEmbeddings,
    std::span<const float> newEmbedding, Uuid segmentId, float currentDuration,
    float segmentDuration, float alpha = 0.9f, float minDuration = 1.0f);
// a then b; the maxCount newest when longer; with their mean embedding.
std::pair<std::vector<RawEmbedding>, std::optional<std::vector<float>>> mergeRawEmbeddings(
    const std::vector<RawEmbedding>& a, const std::vector<RawEmbedding>& b,
    std::size_t maxCount = 50);
// "Duration 2.5 < minimum 4.0" or "Invalid embedding: failed quality checks" on refusal.
SpeakerCreationResult validateSpeakerCreation(std::string id, std::optional<std::string> name,
                                              float duration, std::span<const float> embedding,
                                              const AssignmentConfig& config);
// A new non-permanent speaker, or absent with the reason logged.
std::optional<Speaker> createSpeaker(std::string id, std::optional<std::string> name,
                                     float duration, std::span<const float> embedding,
                                     const AssignmentConfig& config);

}  // namespace korvane::speech::SpeakerUtilities
