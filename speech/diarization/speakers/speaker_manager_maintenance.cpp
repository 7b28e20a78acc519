// SpeakerManager's maintenance: permanence, merging and merge candidates, removals, moving one
// segment between speakers, writing whole records in, and statistics.

#include <algorithm>
#include <limits>

#include "speech/diarization/speakers/speaker_manager.h"

namespace korvane::speech {

void SpeakerManager::makeSpeakerPermanent(const std::string& speakerId) {
    const auto found = speakers_.find(speakerId);
    if (found == speakers_.end()) {
        logger_.warning("Failed to mark speaker {} as permanent (speaker not found).", speakerId);
        return;
    }
    logger_.info("Marking speaker {} as permanent.", speakerId);
    found->second.isPermanent = true;
}

void SpeakerManager::revokePermanence(const std::string& speakerId) {
    const auto found = speakers_.find(speakerId);
    if (found == speakers_.end()) {
        logger_.warning("Failed to revoke permanence from speaker {} (speaker not found).",
                        speakerId);
        return;
    }
    logger_.info("Revoking permanence from speaker {}.", speakerId);
    found->second.isPermanent = false;
}

void SpeakerManager::revokeAllPermanence() {
    for (auto& [id, speaker] : speakers_)
        speaker.isPermanent = false;
}

void SpeakerManager::mergeSpeaker(const std::string& sourceId, const std::string& destinationId,
                                  std::optional<std::string> mergedName, bool stopIfPermanent) {
    if (sourceId == destinationId)
        return;
    const auto source = speakers_.find(sourceId);
    const auto destination = speakers_.find(destinationId);
    if (source == speakers_.end() || destination == speakers_.end())
        return;
    if (stopIfPermanent && source->second.isPermanent)
        return;
    destination->second.merge(source->second, std::move(mergedName));
    speakers_.erase(source);
}

std::vector<std::pair<std::string, std::string>> SpeakerManager::findMergeablePairs(
    std::optional<float> threshold, bool excludeIfBothPermanent) const {
    const float limit = threshold.value_or(speakerThreshold);
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<const Speaker*> records;
    records.reserve(speakers_.size());
    for (const auto& [id, speaker] : speakers_)
        records.push_back(&speaker);
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            const Speaker& first = *records[i];
            const Speaker& second = *records[j];
            if (excludeIfBothPermanent && first.isPermanent && second.isPermanent) {
                logger_.info("findMergeablePairs: Skipping {} and {} as both are permanent",
                             first.id(), second.id());
                continue;
            }
            if (cosineDistance(first.currentEmbedding, second.currentEmbedding) < limit) {
                // The later record merges into the earlier one, unless it is the permanent one.
                if (second.isPermanent)
                    pairs.emplace_back(first.id(), second.id());
                else
                    pairs.emplace_back(second.id(), first.id());
            }
        }
    }
    return pairs;
}

void SpeakerManager::removeSpeaker(const std::string& speakerId, bool keepIfPermanent) {
    const auto found = speakers_.find(speakerId);
    if (keepIfPermanent && found != speakers_.end() && found->second.isPermanent) {
        logger_.warning("Failed to remove speaker: {} (Speaker is permanent)", speakerId);
        return;
    }
    if (found == speakers_.end()) {
        logger_.warning("Failed to remove speaker: {} (Speaker not found)", speakerId);
        return;
    }
    speakers_.erase(found);
    logger_.info("Removing speaker: {}", speakerId);
}

void SpeakerManager::removeInactiveSpeakers(WallTime cutoff, bool keepPermanent) {
    std::erase_if(speakers_, [&](const auto& entry) {
        const Speaker& speaker = entry.second;
        if (!(speaker.updatedAt < cutoff) || (keepPermanent && speaker.isPermanent))
            return false;
        logger_.info("Removing speaker {} due to inactivity", entry.first);
        return true;
    });
}

void SpeakerManager::removeInactiveSpeakers(double olderThanSeconds, bool keepPermanent) {
    removeInactiveSpeakers(systemClock().now() -
                               std::chrono::duration_cast<WallTime::duration>(
                                   std::chrono::duration<double>(olderThanSeconds)),
                           keepPermanent);
}

void SpeakerManager::removeSpeakers(const std::function<bool(const Speaker&)>& test,
                                    bool keepPermanent) {
    // The test sees every record before any is removed.
    std::vector<std::string> removals;
    for (const auto& [id, speaker] : speakers_) {
        if (test(speaker) && !(keepPermanent && speaker.isPermanent))
            removals.push_back(id);
    }
    for (const auto& id : removals) {
        speakers_.erase(id);
        logger_.info("Removing speaker {} based on predicate", id);
    }
}

bool SpeakerManager::reassignSegment(Uuid segmentId, const std::string& fromId,
                                     const std::string& toId) {
    const auto from = speakers_.find(fromId);
    const auto to = speakers_.find(toId);
    if (from == speakers_.end() || to == speakers_.end()) {
        logger_.warning("One or both speakers not found: from={}, to={}", fromId, toId);
        return false;
    }
    auto& history = from->second.rawEmbeddings;
    const auto entry = std::find_if(history.begin(), history.end(), [&](const RawEmbedding& raw) {
        return raw.segmentId == segmentId;
    });
    if (entry == history.end()) {
        logger_.warning("Segment {} not found in speaker {}", segmentId.toString(), fromId);
        return false;
    }
    const RawEmbedding moved = *entry;
    history.erase(entry);
    // The history bound is left to the next ordinary update; main embeddings stay as they are.
    to->second.rawEmbeddings.push_back(moved);
    logger_.info("Reassigned segment {} from {} to {}", segmentId.toString(), fromId, toId);
    return true;
}

void SpeakerManager::upsertSpeaker(const Speaker& speaker) {
    upsertSpeaker(UpsertFields{speaker.id(), speaker.currentEmbedding, speaker.duration,
                               speaker.rawEmbeddings, speaker.updateCount, speaker.createdAt,
                               speaker.updatedAt, speaker.isPermanent, speaker.name});
}

void SpeakerManager::upsertSpeaker(const UpsertFields& fields) {
    const WallTime now = systemClock().now();
    const auto found = speakers_.find(fields.id);
    if (found == speakers_.end()) {
        Speaker inserted =
            Speaker::make(fields.id, fields.name.value_or(fields.id), fields.currentEmbedding,
                          fields.duration, fields.createdAt.value_or(now),
                          fields.updatedAt.value_or(now), fields.isPermanent);
        inserted.rawEmbeddings = fields.rawEmbeddings;
        inserted.updateCount = fields.updateCount;
        speakers_.emplace(fields.id, std::move(inserted));
        if (const auto number = speakerIdNumber(fields.id)) {
            highestSpeakerId_ = std::max(highestSpeakerId_, *number);
            if (*number < std::numeric_limits<std::int64_t>::max())
                nextSpeakerId_ = std::max(nextSpeakerId_, *number + 1);
        }
        logger_.info("Inserted new speaker: {}", fields.id);
        return;
    }
    Speaker& stored = found->second;
    // Stored exactly as passed: this path does not normalise.
    stored.currentEmbedding = fields.currentEmbedding;
    stored.duration = fields.duration;
    stored.rawEmbeddings = fields.rawEmbeddings;
    stored.updateCount = fields.updateCount;
    stored.updatedAt = fields.updatedAt.value_or(now);
    if (fields.name)
        stored.name = *fields.name;
    if (fields.isPermanent)
        stored.isPermanent = true;
    logger_.info("Updated existing speaker: {}", fields.id);
}

SpeakerManager::GlobalStats SpeakerManager::globalSpeakerStats() const {
    if (speakers_.empty())
        return {};
    GlobalStats stats;
    stats.speakerCount = speakers_.size();
    float updates = 0;
    for (const auto& [id, speaker] : speakers_) {
        stats.totalDuration += speaker.duration;
        updates += static_cast<float>(speaker.updateCount);
        if (!speaker.rawEmbeddings.empty())
            ++stats.speakersWithHistory;
    }
    const float raw = updates / static_cast<float>(stats.speakerCount) / 10.0f;
    logger_.info("Global stats - Speakers: {}, Duration: {:.1f}s, Avg confidence: {:.2f}, With "
                 "history: {}",
                 stats.speakerCount, stats.totalDuration, raw, stats.speakersWithHistory);
    stats.averageConfidence = std::min(raw, 1.0f);
    return stats;
}

}  // namespace korvane::speech
