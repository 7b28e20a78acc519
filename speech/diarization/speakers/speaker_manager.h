#pragma once

// SpeakerManager: the online speaker database of the chunked diarizer. For every speech segment
// it is asked which known speaker a 256-value embedding belongs to: the closest speaker below the
// threshold is updated (its embedding too when closer than embeddingThreshold), or a new speaker
// numbered from 1 upwards is created when the segment lasts at least minSpeechDuration, or the
// segment is declined. Known speakers can be preloaded in four modes, the database reset and
// searched, and maintained (permanence, merges, removals, moved segments, whole records written
// in, statistics).
//
// A value held by one owner, which runs one operation at a time: no lock, no executor. Results
// are copies. Records are kept in id order, so every walk and every tie between equal distances
// goes by id text. Distances are SpeakerUtilities::cosineDistance; +infinity and NaN never match.
// Counter invariant: every numeric id is at most highestSpeakerId, and nextSpeakerId is above it,
// so a created id never equals one already present. No operation fails; unusable input gives an
// absent result or no change, with a log line under "SpeakerManager".

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "speech/app_logger.h"
#include "speech/diarization/speakers/speaker.h"

namespace korvane::speech {

class SpeakerManager {
public:
    static constexpr std::size_t embeddingSize = 256;

    SpeakerManager(float speakerThreshold, float embeddingThreshold, float minSpeechDuration,
                   float minEmbeddingUpdateDuration);

    // A segment joins a known speaker when its distance is below this; also the default
    // threshold of the searches.
    float speakerThreshold;
    // A matched speaker's embedding is updated when the distance is below this.
    float embeddingThreshold;
    // Shortest segment (seconds) that may create a speaker.
    float minSpeechDuration;
    // Kept for the owner; no operation reads it.
    float minEmbeddingUpdateDuration;

    const std::map<std::string, Speaker>& speakerDatabase() const { return speakers_; }
    std::int64_t nextSpeakerId() const { return nextSpeakerId_; }
    std::int64_t highestSpeakerId() const { return highestSpeakerId_; }

    // The matched or created speaker (a copy), or none for an embedding of another size, a
    // segment too short to found a speaker, or a created id past the 64-bit range.
    std::optional<Speaker> assignSpeaker(std::span<const float> embedding, float speechDuration,
                                         std::optional<float> threshold = std::nullopt);
    // The closest record (id order breaks ties) and its distance; the embedding as passed.
    std::pair<std::optional<std::string>, float> findClosestSpeaker(
        std::span<const float> embedding) const;
    // Below embeddingThreshold a usable embedding updates the speaker (history, blend, duration,
    // count); otherwise only the duration grows.
    void updateExistingSpeaker(const std::string& speakerId, std::span<const float> embedding,
                               float duration, float distance);
    // The closest id when its distance is at most the threshold (equality counts here).
    std::optional<std::string> findSpeaker(std::span<const float> embedding,
                                           std::optional<float> threshold = std::nullopt) const;
    // Every (id, distance) at most the threshold, closest first (id order among equals).
    std::vector<std::pair<std::string, float>> findMatchingSpeakers(
        std::span<const float> embedding, std::optional<float> threshold = std::nullopt) const;
    std::vector<std::string> findSpeakers(const std::function<bool(const Speaker&)>& test) const;

    // Loads known speakers of exactly 256 values: new ids are stored as they are; an existing id
    // is skipped, merged or overwritten by mode (a permanent one kept when preservePermanent);
    // `reset` first resets the database. The counters follow the numeric ids present.
    void initializeKnownSpeakers(const std::vector<Speaker>& speakers,
                                 SpeakerInitializationMode mode, bool preservePermanent);
    // Empties the database (or keeps the permanent speakers) and sets the counters from what is
    // left.
    void reset(bool keepPermanent = false);

    bool hasSpeaker(const std::string& speakerId) const;
    std::size_t speakerCount() const { return speakers_.size(); }
    // Sorted by text: 1, 10, 2, ...
    std::vector<std::string> speakerIds() const;
    std::vector<std::string> permanentSpeakerIds() const;
    std::vector<Speaker> allSpeakers() const;
    std::optional<Speaker> getSpeaker(const std::string& speakerId) const;
    static float cosineDistance(std::span<const float> a, std::span<const float> b);

    // Maintenance (speaker_manager_maintenance.cpp).
    void makeSpeakerPermanent(const std::string& speakerId);
    void revokePermanence(const std::string& speakerId);
    void revokeAllPermanence();
    // The source's history, duration and count go into the destination and the source is
    // removed; nothing happens for equal or unknown ids, or a permanent source when asked.
    void mergeSpeaker(const std::string& sourceId, const std::string& destinationId,
                      std::optional<std::string> mergedName, bool stopIfPermanent = true);
    // Pairs (source, destination) closer than the threshold, the permanent one as destination.
    std::vector<std::pair<std::string, std::string>> findMergeablePairs(
        std::optional<float> threshold = std::nullopt, bool excludeIfBothPermanent = true) const;
    void removeSpeaker(const std::string& speakerId, bool keepIfPermanent = true);
    void removeInactiveSpeakers(WallTime cutoff, bool keepPermanent = true);
    void removeInactiveSpeakers(double olderThanSeconds, bool keepPermanent = true);
    void removeSpeakers(const std::function<bool(const Speaker&)>& test, bool keepPermanent = true);
    // Moves one history entry from one speaker to the end of another's history (neither main
    // embedding recomputed, no bound applied); false when a speaker or the segment is missing.
    bool reassignSegment(Uuid segmentId, const std::string& fromId, const std::string& toId);
    // Inserts a whole record (embedding normalised) or updates one in place (embedding as
    // passed; permanence only ever set; creation date kept).
    void upsertSpeaker(const Speaker& speaker);
    struct UpsertFields {
        std::string id;
        std::vector<float> currentEmbedding;
        float duration = 0;
        std::vector<RawEmbedding> rawEmbeddings;
        std::int64_t updateCount = 1;
        std::optional<WallTime> createdAt;
        std::optional<WallTime> updatedAt;
        bool isPermanent = false;
        std::optional<std::string> name;
    };
    void upsertSpeaker(const UpsertFields& fields);

    struct GlobalStats {
        std::size_t speakerCount = 0;
        float totalDuration = 0;
        // (mean update count) / 10, at most 1.
        float averageConfidence = 0;
        std::size_t speakersWithHistory = 0;
    };
    GlobalStats globalSpeakerStats() const;

private:
    void recomputeCountersFromIds();

    AppLogger logger_{"SpeakerManager"};
    std::map<std::string, Speaker> speakers_;
    std::int64_t nextSpeakerId_ = 1;
    std::int64_t highestSpeakerId_ = 0;
};

}  // namespace korvane::speech
