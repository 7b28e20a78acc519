#include "speech/diarization/speakers/speaker_json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <span>

#include "core/time/iso8601.h"

namespace korvane::speech {

namespace {

Unexpected<Error> speakerJsonError(std::string_view what) {
    return fail("speaker.json", "The speaker record is not readable: " + std::string(what) + ".");
}

// The value under `key` when it is of the kind `check` accepts.
template <class Check>
const nlohmann::json* speakerJsonField(const nlohmann::json& object, const char* key,
                                       Check check) {
    const auto found = object.find(key);
    if (found == object.end() || !check(*found))
        return nullptr;
    return &*found;
}

// A JSON number as the float it is kept as, or none when it lies beyond float range (4.4e50 would
// read as infinity, which the record could never write back).
std::optional<float> speakerJsonFloat(const nlohmann::json& value) {
    if (!value.is_number())
        return std::nullopt;
    const auto number = static_cast<float>(value.get<double>());
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<std::vector<float>> speakerJsonFloats(const nlohmann::json& array) {
    std::vector<float> values;
    values.reserve(array.size());
    for (const auto& value : array) {
        const auto number = speakerJsonFloat(value);
        if (!number)
            return std::nullopt;
        values.push_back(*number);
    }
    return values;
}

bool allFinite(std::span<const float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

std::optional<WallTime> speakerJsonDate(const nlohmann::json& object, const char* key) {
    const auto* text = speakerJsonField(object, key, [](const auto& v) { return v.is_string(); });
    return text ? parseIso8601(text->template get<std::string>()) : std::nullopt;
}

}  // namespace

Result<nlohmann::ordered_json> speakerToJson(const Speaker& speaker) {
    // JSON has no infinity or NaN: such a value would be written as null, and the record would
    // no longer read.
    bool finite = std::isfinite(speaker.duration) && allFinite(speaker.currentEmbedding);
    for (const auto& entry : speaker.rawEmbeddings)
        finite = finite && allFinite(entry.embedding);
    if (!finite)
        return fail("speaker.json",
                    "The speaker record cannot be written: it holds a value that is not a finite "
                    "number.");
    nlohmann::ordered_json raw = nlohmann::ordered_json::array();
    for (const auto& entry : speaker.rawEmbeddings) {
        raw.push_back(nlohmann::ordered_json{{"segmentId", entry.segmentId.toString()},
                                             {"embedding", entry.embedding},
                                             {"timestamp", formatIso8601(entry.timestamp, true)}});
    }
    return nlohmann::ordered_json{{"id", speaker.id()},
                                  {"name", speaker.name},
                                  {"currentEmbedding", speaker.currentEmbedding},
                                  {"duration", speaker.duration},
                                  {"createdAt", formatIso8601(speaker.createdAt, true)},
                                  {"updatedAt", formatIso8601(speaker.updatedAt, true)},
                                  {"updateCount", speaker.updateCount},
                                  {"rawEmbeddings", std::move(raw)},
                                  {"isPermanent", speaker.isPermanent}};
}

Result<Speaker> speakerFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        return speakerJsonError("it is not an object");
    const auto isString = [](const nlohmann::json& v) { return v.is_string(); };
    const auto isArray = [](const nlohmann::json& v) { return v.is_array(); };
    const auto* id = speakerJsonField(json, "id", isString);
    const auto* name = speakerJsonField(json, "name", isString);
    const auto* embedding = speakerJsonField(json, "currentEmbedding", isArray);
    const auto* duration = speakerJsonField(
        json, "duration", [](const auto& v) { return speakerJsonFloat(v).has_value(); });
    const auto* count =
        speakerJsonField(json, "updateCount", [](const auto& v) { return v.is_number_integer(); });
    const auto* raw = speakerJsonField(json, "rawEmbeddings", isArray);
    const auto* permanent =
        speakerJsonField(json, "isPermanent", [](const auto& v) { return v.is_boolean(); });
    const auto createdAt = speakerJsonDate(json, "createdAt");
    const auto updatedAt = speakerJsonDate(json, "updatedAt");
    if (!id || !name || !embedding || !duration || !count || !raw || !permanent || !createdAt ||
        !updatedAt)
        return speakerJsonError("a key is missing or of the wrong kind");
    auto values = speakerJsonFloats(*embedding);
    if (!values)
        return speakerJsonError(
            "\"currentEmbedding\" holds a value that is not a number within float range");

    Speaker speaker = Speaker::make(id->get<std::string>(), name->get<std::string>(), {},
                                    *speakerJsonFloat(*duration), createdAt, updatedAt,
                                    permanent->get<bool>());
    speaker.currentEmbedding = std::move(*values);
    speaker.updateCount = count->get<std::int64_t>();
    for (const auto& entry : *raw) {
        if (!entry.is_object())
            return speakerJsonError("a raw embedding is not an object");
        const auto* segment = speakerJsonField(entry, "segmentId", isString);
        const auto* vector = speakerJsonField(entry, "embedding", isArray);
        const auto timestamp = speakerJsonDate(entry, "timestamp");
        const auto segmentId = segment ? Uuid::parse(segment->get<std::string>()) : std::nullopt;
        auto floats = vector ? speakerJsonFloats(*vector) : std::nullopt;
        if (!segmentId || !floats || !timestamp)
            return speakerJsonError(
                "a raw embedding lacks a readable key, or holds a value beyond float range");
        speaker.rawEmbeddings.push_back(RawEmbedding{*segmentId, std::move(*floats), *timestamp});
    }
    return speaker;
}

}  // namespace korvane::speech
