#include "tools/emoji/emoji_usage.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/time/reference_date.h"

namespace korvane {

double emojiDecayedScore(const EmojiUsage::Record& record, WallTime now) {
    // A last use in the future counts as now: it never raises the score.
    const double age = std::max(0.0, std::chrono::duration<double>(now - record.last).count());
    return record.score * std::exp2(-age / EmojiUsage::kHalfLifeSeconds);
}

void EmojiUsage::record(const std::string& character, WallTime now) {
    const auto found = records.find(character);
    const double score = found == records.end() ? 1 : emojiDecayedScore(found->second, now) + 1;
    records[character] = Record{score, now};
    if (records.size() <= kLimit)
        return;
    auto lowest = records.begin();
    double lowestScore = emojiDecayedScore(lowest->second, now);
    for (auto it = std::next(records.begin()); it != records.end(); ++it) {
        const double decayed = emojiDecayedScore(it->second, now);
        if (decayed < lowestScore) {
            lowest = it;
            lowestScore = decayed;
        }
    }
    records.erase(lowest);
}

std::map<std::string, double> EmojiUsage::decayedScores(WallTime now) const {
    std::map<std::string, double> scores;
    for (const auto& [character, record] : records)
        scores.emplace(character, emojiDecayedScore(record, now));
    return scores;
}

std::vector<std::string> EmojiUsage::frequent(WallTime now, std::size_t limit) const {
    struct Ranked {
        const std::string* character;
        double score;
        WallTime last;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(records.size());
    for (const auto& [character, record] : records)
        ranked.push_back({&character, emojiDecayedScore(record, now), record.last});
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.last != b.last)
            return a.last > b.last;
        return *a.character < *b.character;
    });
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < ranked.size() && i < limit; ++i)
        characters.push_back(*ranked[i].character);
    return characters;
}

nlohmann::json emojiUsageJson(const EmojiUsage& usage) {
    nlohmann::json records = nlohmann::json::object();
    for (const auto& [character, record] : usage.records)
        records[character] = {{"score", record.score},
                              {"last", secondsSinceReferenceDate(record.last)}};
    return nlohmann::json{{"records", records}};
}

Result<EmojiUsage> emojiUsageFromJson(const nlohmann::json& json) {
    const auto unreadable = [] {
        return fail("emojiUsage.unreadable", "The emoji usage table cannot be read.");
    };
    if (!json.is_object() || !json.contains("records") || !json.at("records").is_object())
        return unreadable();
    EmojiUsage usage;
    for (const auto& [character, record] : json.at("records").items()) {
        if (!record.is_object() || !record.contains("score") || !record.contains("last") ||
            !record.at("score").is_number() || !record.at("last").is_number())
            return unreadable();
        const double score = record.at("score").get<double>();
        const double last = record.at("last").get<double>();
        // A score that is not finite (or negative) is damage, not a use.
        if (!std::isfinite(score) || score < 0 || !std::isfinite(last))
            return unreadable();
        usage.records[character] = {score, wallTimeFromReferenceSeconds(last)};
    }
    return usage;
}

}  // namespace korvane
