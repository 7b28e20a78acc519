#include "speech/diarization/speakers/speaker.h"

#include <algorithm>
#include <limits>
#include <random>

#include "core/split_mix64.h"
#include "speech/diarization/l2_normalize.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace {

// Drawn once per process, so the fallback ids of SendableSpeaker differ between runs.
std::uint64_t speakerHashSeed() {
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    return seed;
}

// One SplitMix64 draw from the seeded text hash, cut to 63 bits: non-negative without the
// overflow that negating the smallest 64-bit value would bring.
std::int64_t seededSpeakerHash(std::string_view text) {
    const std::uint64_t x =
        SplitMix64(std::hash<std::string_view>{}(text) ^ speakerHashSeed()).next();
    return static_cast<std::int64_t>(
        x & static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
}

}  // namespace

bool isUsableEmbedding(std::span<const float> embedding) {
    return sumOfSquares(embedding) > 0.01f;
}

std::optional<std::int64_t> speakerIdNumber(std::string_view id) {
    return StringUtils::decimalInt64(id);
}

RawEmbedding RawEmbedding::make(Uuid segmentId, std::span<const float> embedding,
                                WallTime timestamp) {
    return {segmentId, l2Normalize(embedding), timestamp};
}

Speaker Speaker::make(std::optional<std::string> id, std::optional<std::string> name,
                      std::span<const float> embedding, float duration,
                      std::optional<WallTime> createdAt, std::optional<WallTime> updatedAt,
                      bool isPermanent) {
    const WallTime now = systemClock().now();
    Speaker speaker(id ? std::move(*id) : Uuid::random().toString());
    speaker.name = name ? std::move(*name) : speaker.id_;
    speaker.currentEmbedding = l2Normalize(embedding);
    speaker.duration = duration;
    speaker.createdAt = createdAt.value_or(now);
    speaker.updatedAt = updatedAt.value_or(now);
    speaker.isPermanent = isPermanent;
    return speaker;
}

void Speaker::addRawEmbedding(const RawEmbedding& raw) {
    if (!isUsableEmbedding(raw.embedding))
        return;
    // Position 0 is the earliest inserted entry, not necessarily the oldest timestamp.
    if (rawEmbeddings.size() >= kMaxRawEmbeddings)
        rawEmbeddings.erase(rawEmbeddings.begin());
    rawEmbeddings.push_back(raw);
    recalculateMainEmbedding();
}

void Speaker::recalculateMainEmbedding() {
    if (rawEmbeddings.empty())
        return;
    const std::size_t dimension = rawEmbeddings.front().embedding.size();
    if (dimension == 0)
        return;
    std::vector<float> sum(dimension, 0.0f);
    std::size_t added = 0;
    for (const auto& raw : rawEmbeddings) {
        if (raw.embedding.size() != dimension)
            continue;
        for (std::size_t i = 0; i < dimension; ++i)
            sum[i] += raw.embedding[i];
        ++added;
    }
    for (float& value : sum)
        value /= static_cast<float>(added);
    currentEmbedding = l2Normalize(sum);
    updatedAt = systemClock().now();
}

void Speaker::updateMainEmbedding(float segmentDuration, std::span<const float> embedding,
                                  Uuid segmentId, float alpha) {
    if (!isUsableEmbedding(embedding))
        return;
    const std::vector<float> e = l2Normalize(embedding);
    addRawEmbedding(RawEmbedding{segmentId, e, systemClock().now()});
    if (currentEmbedding.size() == e.size()) {
        for (std::size_t i = 0; i < e.size(); ++i)
            currentEmbedding[i] = alpha * currentEmbedding[i] + (1.0f - alpha) * e[i];
        currentEmbedding = l2Normalize(currentEmbedding);
    }
    duration += segmentDuration;
    updatedAt = systemClock().now();
    ++updateCount;
}

std::optional<RawEmbedding> Speaker::removeRawEmbedding(Uuid segmentId) {
    const auto found =
        std::find_if(rawEmbeddings.begin(), rawEmbeddings.end(),
                     [&](const RawEmbedding& raw) { return raw.segmentId == segmentId; });
    if (found == rawEmbeddings.end())
        return std::nullopt;
    RawEmbedding removed = *found;
    rawEmbeddings.erase(found);
    recalculateMainEmbedding();
    return removed;
}

void Speaker::merge(const Speaker& other, std::optional<std::string> newName) {
    rawEmbeddings.insert(rawEmbeddings.end(), other.rawEmbeddings.begin(),
                         other.rawEmbeddings.end());
    if (rawEmbeddings.size() > kMaxRawEmbeddings) {
        std::stable_sort(
            rawEmbeddings.begin(), rawEmbeddings.end(),
            [](const RawEmbedding& a, const RawEmbedding& b) { return a.timestamp > b.timestamp; });
        rawEmbeddings.resize(kMaxRawEmbeddings);
    }
    duration += other.duration;
    if (newName)
        name = std::move(*newName);
    recalculateMainEmbedding();
    updatedAt = systemClock().now();
    updateCount += other.updateCount;
}

SendableSpeaker Speaker::toSendable() const {
    return SendableSpeaker::from(*this);
}

SendableSpeaker SendableSpeaker::from(const Speaker& speaker) {
    SendableSpeaker sendable;
    const auto number = speakerIdNumber(speaker.id());
    sendable.id = number ? *number : seededSpeakerHash(speaker.id());
    sendable.name = speaker.name;
    sendable.duration = speaker.duration;
    sendable.mainEmbedding = speaker.currentEmbedding;
    sendable.createdAt = speaker.createdAt;
    sendable.updatedAt = speaker.updatedAt;
    return sendable;
}

std::string SendableSpeaker::displayName() const {
    return name.empty() ? "Speaker #" + std::to_string(id) : name;
}

}  // namespace korvane::speech
