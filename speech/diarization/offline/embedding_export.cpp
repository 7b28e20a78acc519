#include "speech/diarization/offline/embedding_export.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"

namespace korvane::speech {

namespace {

// A float as the double whose shortest text is the float's own, so that the encoder writes 0.1f
// as 0.1 rather than 0.10000000149011612.
double exportJsonFloat(float value) {
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

Unexpected<Error> exportNonFinite(std::size_t record, const char* member) {
    return fail("embedding-export.non-finite",
                fmt::format("Cannot write a non-finite number to JSON (record {}, {}).", record,
                            member));
}

template <class Values>
bool exportValuesFinite(const Values& values) {
    for (const auto value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

}  // namespace

ExportPayload ExportPayload::from(const TimedEmbedding& e, std::int64_t cluster) {
    return {e.chunkIndex, e.speakerIndex, e.startFrame, e.endFrame, e.startTime,
            e.endTime,    e.embedding256, e.rho128,     cluster};
}

Result<std::string> encodeExportPayloads(const std::vector<ExportPayload>& payloads) {
    auto array = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        const ExportPayload& p = payloads[i];
        if (!std::isfinite(p.startTime))
            return exportNonFinite(i, "startTime");
        if (!std::isfinite(p.endTime))
            return exportNonFinite(i, "endTime");
        if (!exportValuesFinite(p.embedding256))
            return exportNonFinite(i, "embedding256");
        if (!exportValuesFinite(p.rho128))
            return exportNonFinite(i, "rho128");
        auto embedding = nlohmann::ordered_json::array();
        for (const float value : p.embedding256)
            embedding.push_back(exportJsonFloat(value));
        nlohmann::ordered_json object;
        object["chunkIndex"] = p.chunkIndex;
        object["speakerIndex"] = p.speakerIndex;
        object["startFrame"] = p.startFrame;
        object["endFrame"] = p.endFrame;
        object["startTime"] = p.startTime;
        object["endTime"] = p.endTime;
        object["embedding256"] = std::move(embedding);
        object["rho128"] = p.rho128;
        object["cluster"] = p.cluster;
        array.push_back(std::move(object));
    }
    return array.dump();
}

Result<ExportPayload> decodeExportPayload(const nlohmann::json& object) {
    const auto unreadable = [](const char* key) {
        return fail("embedding-export.json",
                    fmt::format("The export record lacks a readable \"{}\".", key));
    };
    if (!object.is_object())
        return unreadable("chunkIndex");
    const auto member = [&](const char* key) -> const nlohmann::json* {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    };
    ExportPayload p;
    for (auto [key, target] :
         {std::pair{"chunkIndex", &p.chunkIndex}, std::pair{"speakerIndex", &p.speakerIndex},
          std::pair{"startFrame", &p.startFrame}, std::pair{"endFrame", &p.endFrame}}) {
        const auto* value = member(key);
        if (!value || !value->is_number_integer())
            return unreadable(key);
        *target = value->get<std::int64_t>();
    }
    for (auto [key, target] :
         {std::pair{"startTime", &p.startTime}, std::pair{"endTime", &p.endTime}}) {
        const auto* value = member(key);
        if (!value || !value->is_number())
            return unreadable(key);
        *target = value->get<double>();
    }
    const auto numbers = [&](const char* key) -> const nlohmann::json* {
        const auto* value = member(key);
        if (!value || !value->is_array())
            return nullptr;
        for (const auto& element : *value) {
            if (!element.is_number())
                return nullptr;
        }
        return value;
    };
    const auto* embedding = numbers("embedding256");
    if (!embedding)
        return unreadable("embedding256");
    for (const auto& value : *embedding)
        p.embedding256.push_back(value.get<float>());
    const auto* rho = numbers("rho128");
    if (!rho)
        return unreadable("rho128");
    for (const auto& value : *rho)
        p.rho128.push_back(value.get<double>());
    const auto* cluster = member("cluster");
    if (!cluster || !cluster->is_number_integer())
        return unreadable("cluster");
    p.cluster = cluster->get<std::int64_t>();
    return p;
}

Result<void> writeEmbeddingExport(const std::filesystem::path& path, const std::string& content) {
    AtomicWriteOptions options;
    // A plain write to a missing folder fails; the export does not make folders either.
    options.createParents = false;
    return writeFileAtomically(path, content, options);
}

}  // namespace korvane::speech
