#include "speech/diarization/lseend/lseend_metadata.h"

#include <fmt/core.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "speech/diarization/lseend/lseend_error.h"

namespace korvane::speech {

namespace {

struct MetadataField {
    const char* name;
    std::int64_t LSEENDMetadata::*integer;
};

constexpr MetadataField kMetadataIntegers[] = {
    {"chunkSize", &LSEENDMetadata::chunkSize},       {"maxSpeakers", &LSEENDMetadata::maxSpeakers},
    {"sampleRate", &LSEENDMetadata::sampleRate},     {"maxNspks", &LSEENDMetadata::maxNspks},
    {"hopLength", &LSEENDMetadata::hopLength},       {"winLength", &LSEENDMetadata::winLength},
    {"nMels", &LSEENDMetadata::nMels},               {"contextSize", &LSEENDMetadata::contextSize},
    {"subsampling", &LSEENDMetadata::subsampling},   {"convDelay", &LSEENDMetadata::convDelay},
    {"nUnits", &LSEENDMetadata::nUnits},             {"nHeads", &LSEENDMetadata::nHeads},
    {"encNLayers", &LSEENDMetadata::encNLayers},     {"decNLayers", &LSEENDMetadata::decNLayers},
    {"convKernelSize", &LSEENDMetadata::convKernelSize},
};

// "enc_n_layers" -> "encNLayers".
std::string camelKey(std::string_view key) {
    std::string out;
    bool upper = false;
    for (const char c : key) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

Unexpected<Error> metadataError(const std::string& message) {
    return fail("lseend.metadata", "The LS-EEND model's metadata is not usable: " + message + ".");
}

}  // namespace

std::int64_t LSEENDMetadata::nFFT() const {
    std::int64_t size = 1;
    while (size < winLength && size < (std::int64_t{1} << 40))
        size *= 2;
    return size;
}

std::int64_t LSEENDMetadata::featureFrames() const {
    return (chunkSize - 1) * subsampling + 2 * contextSize + 1;
}

Result<LSEENDMetadata> LSEENDMetadata::decode(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return metadataError("the config is not a JSON object");
    std::map<std::string, const nlohmann::json*> byField;
    for (const auto& [key, value] : json.items())
        byField[camelKey(key)] = &value;
    LSEENDMetadata metadata;
    for (const auto& field : kMetadataIntegers) {
        const auto found = byField.find(field.name);
        if (found == byField.end())
            return metadataError(fmt::format("the key {} is missing", field.name));
        if (!found->second->is_number_integer())
            return metadataError(fmt::format("{} is not a whole number", field.name));
        metadata.*field.integer = found->second->get<std::int64_t>();
    }
    const auto duration = byField.find("frameDurationSeconds");
    if (duration == byField.end())
        return metadataError("the key frameDurationSeconds is missing");
    if (!duration->second->is_number())
        return metadataError("frameDurationSeconds is not a number");
    metadata.frameDurationSeconds = duration->second->get<float>();

    const auto refuse = [](const std::string& why) {
        return fail(LSEENDError::make(LSEENDError::Kind::initializationFailed,
                                      "Unusable LS-EEND metadata: " + why)
                        .toError());
    };
    if (metadata.nHeads < 1)
        return refuse("the model has no attention heads");
    for (const auto& field : kMetadataIntegers) {
        const std::int64_t value = metadata.*field.integer;
        const bool mayBeZero = field.integer == &LSEENDMetadata::convDelay ||
                               field.integer == &LSEENDMetadata::contextSize;
        if (value < (mayBeZero ? 0 : 1) || value > (std::int64_t{1} << 24))
            return refuse(fmt::format("{} is {}", field.name, value));
    }
    if (!(metadata.frameDurationSeconds > 0) || metadata.sampleRate > 384000 ||
        metadata.contextSize < metadata.subsampling - 1)
        return refuse("the frame duration, sample rate or context cannot form the model's input");
    return metadata;
}

nlohmann::ordered_json LSEENDMetadata::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["chunkSize"] = chunkSize;
    json["frameDurationSeconds"] = frameDurationSeconds;
    for (std::size_t i = 1; i < std::size(kMetadataIntegers); ++i)
        json[kMetadataIntegers[i].name] = this->*kMetadataIntegers[i].integer;
    return json;
}

}  // namespace korvane::speech
