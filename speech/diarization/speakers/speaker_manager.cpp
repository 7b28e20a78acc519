#include "speech/diarization/speakers/speaker_manager.h"

#include <algorithm>
#include <limits>

#include "speech/diarization/l2_normalize.h"
#include "speech/diarization/speakers/speaker_utilities.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace {

constexpr std::int64_t kLargestSpeakerNumber = std::numeric_limits<std::int64_t>::max();

}  // namespace

SpeakerManager::SpeakerManager(float speakerThreshold, float embeddingThreshold,
                               float minSpeechDuration, float minEmbeddingUpdateDuration)
    : speakerThreshold(speakerThreshold),
      embeddingThreshold(embeddingThreshold),
      minSpeechDuration(minSpeechDuration),
      minEmbeddingUpdateDuration(minEmbeddingUpdateDuration) {}

float SpeakerManager::cosineDistance(std::span<const float> a, std::span<const float> b) {
    return SpeakerUtilities::cosineDistance(a, b);
}

std::optional<Speaker> SpeakerManager::assignSpeaker(std::span<const float> embedding,
                                                     float speechDuration,
                                                     std::optional<float> threshold) {
    if (embedding.size() != embeddingSize) {
        logger_.error("Invalid embedding size: {}", embedding.size());
        return std::nullopt;
    }
    const std::vector<float> e = l2Normalize(embedding);
    const float limit = threshold.value_or(speakerThreshold);
    const auto [closest, distance] = findClosestSpeaker(e);
    if (closest && distance < limit) {
        updateExistingSpeaker(*closest, e, speechDuration, distance);
        return speakers_.at(*closest);
    }
    if (!(speechDuration >= minSpeechDuration)) {
        logger_.debug("Audio segment too short ({}s) to create new speaker",
                      StringUtils::shortestDecimal(speechDuration));
        return std::nullopt;
    }
    if (highestSpeakerId_ == kLargestSpeakerNumber) {
        logger_.error("Speaker numbering is exhausted; no new speaker is created");
        return std::nullopt;
    }
    const std::int64_t number = nextSpeakerId_;
    const std::string id = std::to_string(number);
    nextSpeakerId_ = number == kLargestSpeakerNumber ? number : number + 1;
    highestSpeakerId_ = std::max(highestSpeakerId_, number);
    const WallTime now = systemClock().now();
    Speaker speaker = Speaker::make(id, "Speaker " + id, e, speechDuration, now, now, false);
    speaker.addRawEmbedding(RawEmbedding{Uuid::random(), e, now});
    const auto [stored, inserted] = speakers_.insert_or_assign(id, std::move(speaker));
    (void)inserted;
    logger_.info("Created new speaker {} (distance to closest: {})", id,
                 StringUtils::shortestDecimal(distance));
    return stored->second;
}

std::pair<std::optional<std::string>, float> SpeakerManager::findClosestSpeaker(
    std::span<const float> embedding) const {
    std::optional<std::string> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& [id, speaker] : speakers_) {
        const float distance = cosineDistance(embedding, speaker.currentEmbedding);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = id;
        }
    }
    return {best, bestDistance};
}

void SpeakerManager::updateExistingSpeaker(const std::string& speakerId,
                                           std::span<const float> embedding, float duration,
                                           float distance) {
    const auto found = speakers_.find(speakerId);
    if (found == speakers_.end()) {
        logger_.error("Speaker {} not found in database", speakerId);
        return;
    }
    Speaker& speaker = found->second;
    if (distance < embeddingThreshold) {
        if (!isUsableEmbedding(embedding))
            return;
        speaker.updateMainEmbedding(duration, embedding, Uuid::random(), 0.9f);
        return;
    }
    speaker.duration += duration;
    speaker.updatedAt = systemClock().now();
}

std::optional<std::string> SpeakerManager::findSpeaker(std::span<const float> embedding,
                                                       std::optional<float> threshold) const {
    const auto [closest, distance] = findClosestSpeaker(embedding);
    if (closest && distance <= threshold.value_or(speakerThreshold))
        return closest;
    return std::nullopt;
}

std::vector<std::pair<std::string, float>> SpeakerManager::findMatchingSpeakers(
    std::span<const float> embedding, std::optional<float> threshold) const {
    const float limit = threshold.value_or(speakerThreshold);
    std::vector<std::pair<std::string, float>> matches;
    for (const auto& [id, speaker] : speakers_) {
        const float distance = cosineDistance(embedding, speaker.currentEmbedding);
        if (distance <= limit)
            matches.emplace_back(id, distance);
    }
    std::stable_sort(matches.begin(), matches.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return matches;
}

std::vector<std::string> SpeakerManager::findSpeakers(
    const std::function<bool(const Speaker&)>& test) const {
    std::vector<std::string> ids;
    for (const auto& [id, speaker] : speakers_) {
        if (test(speaker))
            ids.push_back(id);
    }
    return ids;
}

void SpeakerManager::recomputeCountersFromIds() {
    std::int64_t highest = 0;
    for (const auto& [id, speaker] : speakers_) {
        if (const auto number = speakerIdNumber(id))
            highest = std::max(highest, *number);
    }
    highestSpeakerId_ = highest;
    nextSpeakerId_ = highest == kLargestSpeakerNumber ? highest : highest + 1;
}

void SpeakerManager::reset(bool keepPermanent) {
    if (!keepPermanent) {
        speakers_.clear();
        nextSpeakerId_ = 1;
        highestSpeakerId_ = 0;
    } else {
        std::erase_if(speakers_, [](const auto& entry) { return !entry.second.isPermanent; });
        recomputeCountersFromIds();
    }
    logger_.info("Speaker database reset");
}

void SpeakerManager::initializeKnownSpeakers(const std::vector<Speaker>& speakers,
                                             SpeakerInitializationMode mode,
                                             bool preservePermanent) {
    if (mode == SpeakerInitializationMode::reset)
        reset(preservePermanent);
    for (const Speaker& incoming : speakers) {
        const std::string& id = incoming.id();
        if (incoming.currentEmbedding.size() != embeddingSize) {
            logger_.warning("Skipping speaker {} - invalid embedding size: {}", id,
                            incoming.currentEmbedding.size());
            continue;
        }
        const auto found = speakers_.find(id);
        if (found == speakers_.end()) {
            speakers_.emplace(id, incoming);
        } else {
            Speaker& stored = found->second;
            const bool protectedRecord = stored.isPermanent && preservePermanent;
            switch (mode) {
                case SpeakerInitializationMode::skip:
                    logger_.warning("Speaker {} is already initialized. Skipping new speaker.", id);
                    continue;
                case SpeakerInitializationMode::merge:
                    if (protectedRecord) {
                        logger_.warning(
                            "Failed to merge Speaker {} into Speaker {} because the existing "
                            "speaker is permanent. Skipping",
                            id, stored.id());
                        continue;
                    }
                    logger_.warning("Speaker {} is already initialized. Merging with old speaker.",
                                    id);
                    stored.merge(incoming, incoming.name);
                    break;
                case SpeakerInitializationMode::overwrite:
                case SpeakerInitializationMode::reset:
                    if (protectedRecord) {
                        logger_.warning(
                            "Failed to overwrite Speaker {} because it is permanent. Skipping", id);
                        continue;
                    }
                    logger_.warning(
                        "Speaker {} is already initialized. Overwriting old speaker.", id);
                    stored = incoming;
                    break;
            }
        }
        logger_.info("Initialized known speaker: {} with {} raw embeddings", id,
                     incoming.rawEmbeddings.size());
    }
    recomputeCountersFromIds();
    logger_.info("Initialized with {} known speakers, next ID will be: {}", speakers_.size(),
                 nextSpeakerId_);
}

bool SpeakerManager::hasSpeaker(const std::string& speakerId) const {
    return speakers_.contains(speakerId);
}

std::vector<std::string> SpeakerManager::speakerIds() const {
    std::vector<std::string> ids;
    ids.reserve(speakers_.size());
    for (const auto& [id, speaker] : speakers_)
        ids.push_back(id);
    return ids;
}

std::vector<std::string> SpeakerManager::permanentSpeakerIds() const {
    return findSpeakers([](const Speaker& speaker) { return speaker.isPermanent; });
}

std::vector<Speaker> SpeakerManager::allSpeakers() const {
    std::vector<Speaker> all;
    all.reserve(speakers_.size());
    for (const auto& [id, speaker] : speakers_)
        all.push_back(speaker);
    return all;
}

std::optional<Speaker> SpeakerManager::getSpeaker(const std::string& speakerId) const {
    const auto found = speakers_.find(speakerId);
    if (found == speakers_.end())
        return std::nullopt;
    return found->second;
}

}  // namespace korvane::speech
