#pragma once

// The records the online speaker database keeps for every voice it has heard. A Speaker holds
// one main (reference) embedding at unit length and a history of at most 50 per-segment
// embeddings (RawEmbedding), from which the main embedding is recomputed; SendableSpeaker is a
// flat, history-free copy with a numeric id; SpeakerInitializationMode names the four ways a list
// of known speakers is loaded into the database. Embeddings may be of any length here (the
// database takes 256 values).
//
// Plain values: copying a Speaker copies its history. Unusable input (an embedding whose sum of
// squares is not above 0.01, NaN included) is skipped silently; nothing here logs or fails.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/uuid.h"

namespace korvane::speech {

inline constexpr std::size_t kMaxRawEmbeddings = 50;

struct RawEmbedding {
    Uuid segmentId;
    // At unit length.
    std::vector<float> embedding;
    WallTime timestamp;

    // Stores l2Normalize of the embedding.
    static RawEmbedding make(Uuid segmentId, std::span<const float> embedding, WallTime timestamp);

    bool operator==(const RawEmbedding&) const = default;
};

struct SendableSpeaker;

class Speaker {
public:
    // An absent id is a new random UUID's text, an absent name the id, absent dates now; the
    // embedding is normalised; updateCount 1, no history.
    static Speaker make(std::optional<std::string> id, std::optional<std::string> name,
                        std::span<const float> embedding, float duration,
                        std::optional<WallTime> createdAt = std::nullopt,
                        std::optional<WallTime> updatedAt = std::nullopt, bool isPermanent = false);

    // The key of the speaker in the database; fixed once made.
    const std::string& id() const { return id_; }

    std::string name;
    std::vector<float> currentEmbedding;
    float duration = 0;
    WallTime createdAt;
    WallTime updatedAt;
    std::int64_t updateCount = 1;
    std::vector<RawEmbedding> rawEmbeddings;
    // Protects the speaker against removal and merging in the database.
    bool isPermanent = false;

    // Appends a usable entry (dropping the earliest inserted one at 50) and recomputes the main
    // embedding.
    void addRawEmbedding(const RawEmbedding& raw);
    // The normalised mean of the history entries as long as the first one (others skipped).
    void recalculateMainEmbedding();
    // A usable embedding enters the history, then the main embedding becomes
    // alpha x mean + (1 - alpha) x the new one, normalised; the duration is added and
    // updateCount grows by one. An unusable embedding changes nothing.
    void updateMainEmbedding(float segmentDuration, std::span<const float> embedding,
                             Uuid segmentId, float alpha);
    // The removed entry (the first with that id), with the main embedding recomputed.
    std::optional<RawEmbedding> removeRawEmbedding(Uuid segmentId);
    // Takes the other's history (the 50 newest when the two pass 50), duration and update
    // count, and `newName` when given; id, creation date and permanence stay.
    void merge(const Speaker& other, std::optional<std::string> newName);

    SendableSpeaker toSendable() const;

    // Speakers are the same speaker when their ids are.
    friend bool operator==(const Speaker& a, const Speaker& b) { return a.id_ == b.id_; }

private:
    explicit Speaker(std::string id) : id_(std::move(id)) {}
    std::string id_;
};

struct SendableSpeaker {
    // The speaker's id when it reads as a decimal 64-bit integer, else a non-negative
    // per-process hash of its text (stable within a run only).
    std::int64_t id = 0;
    std::string name;
    float duration = 0;
    std::vector<float> mainEmbedding;
    WallTime createdAt;
    WallTime updatedAt;

    static SendableSpeaker from(const Speaker& speaker);

    // The name, or "Speaker #" and the id when it is empty.
    std::string displayName() const;

    friend bool operator==(const SendableSpeaker& a, const SendableSpeaker& b) {
        return a.id == b.id && a.name == b.name;
    }
};

enum class SpeakerInitializationMode { reset, merge, overwrite, skip };

// The number a speaker id reads as: an optional single "+" or "-", then one or more digits,
// without overflow; none otherwise.
std::optional<std::int64_t> speakerIdNumber(std::string_view id);

// True when an embedding's sum of squares is above 0.01.
bool isUsableEmbedding(std::span<const float> embedding);

}  // namespace korvane::speech

template <>
struct std::hash<korvane::speech::Speaker> {
    std::size_t operator()(const korvane::speech::Speaker& speaker) const noexcept {
        return std::hash<std::string>{}(speaker.id());
    }
};
