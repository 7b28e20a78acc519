#include "speech/diarization/chunked/chunk_embedding.h"

#include <nlohmann/json.hpp>

namespace korvane::speech {

nlohmann::ordered_json chunkEmbeddingToJson(const ChunkEmbedding& e) {
    return nlohmann::ordered_json{{"speakerId", e.speakerId},
                                  {"chunkIndex", e.chunkIndex},
                                  {"speakerIndex", e.speakerIndex},
                                  {"startTimeSeconds", e.startTimeSeconds},
                                  {"endTimeSeconds", e.endTimeSeconds},
                                  {"embedding256", e.embedding256},
                                  {"rho128", e.rho128}};
}

Result<ChunkEmbedding> chunkEmbeddingFromJson(const nlohmann::json& json) {
    const auto missing = [](const char* key) {
        return fail("chunk-embedding.json",
                    std::string("The chunk embedding lacks a readable \"") + key + "\".");
    };
    if (!json.is_object())
        return missing("speakerId");
    const auto get = [&](const char* key) -> const nlohmann::json* {
        const auto found = json.find(key);
        return found == json.end() ? nullptr : &*found;
    };
    ChunkEmbedding e;
    const auto* speakerId = get("speakerId");
    if (!speakerId || !speakerId->is_string())
        return missing("speakerId");
    e.speakerId = speakerId->get<std::string>();
    for (auto [key, target] : {std::pair{"chunkIndex", &e.chunkIndex},
                               std::pair{"speakerIndex", &e.speakerIndex}}) {
        const auto* value = get(key);
        if (!value || !value->is_number_integer())
            return missing(key);
        *target = value->get<std::int64_t>();
    }
    for (auto [key, target] : {std::pair{"startTimeSeconds", &e.startTimeSeconds},
                               std::pair{"endTimeSeconds", &e.endTimeSeconds}}) {
        const auto* value = get(key);
        if (!value || !value->is_number())
            return missing(key);
        *target = value->get<double>();
    }
    const auto* embedding = get("embedding256");
    const auto* rho = get("rho128");
    const auto allNumbers = [](const nlohmann::json& array) {
        if (!array.is_array())
            return false;
        for (const auto& value : array) {
            if (!value.is_number())
                return false;
        }
        return true;
    };
    if (!embedding || !allNumbers(*embedding))
        return missing("embedding256");
    if (!rho || !allNumbers(*rho))
        return missing("rho128");
    e.embedding256 = embedding->get<std::vector<float>>();
    e.rho128 = rho->get<std::vector<double>>();
    return e;
}

}  // namespace korvane::speech
