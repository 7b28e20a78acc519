#pragma once

// The Cohere recogniser's bundle: the encoder "cohere_encoder.mlmodelc", one of two decoders that
// take their attention caches as inputs and give them back as outputs, and "vocab.json". The
// caller names the folders (which may all be one); nothing is downloaded, retried or deleted,
// and nothing is cached between loads. Loading blocks: run it on a worker.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/result.h"
#include "platform/ml/model_configuration.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

// v2: a self-attention mask always 108 positions wide, future positions masked; v1: a mask as
// wide as the positions seen so far.
enum class CohereDecoderVariant { v2, v1 };

std::string_view caseName(CohereDecoderVariant variant);
std::string_view modelFileName(CohereDecoderVariant variant);
bool usesFixedAttentionMask(CohereDecoderVariant variant);

using CohereVocabulary = std::unordered_map<std::int64_t, std::string>;

struct CohereLoadedModels {
    std::shared_ptr<const platform::ml::Model> encoder;
    std::shared_ptr<const platform::ml::Model> decoder;
    std::shared_ptr<const CohereVocabulary> vocabulary;
    CohereDecoderVariant decoderVariant = CohereDecoderVariant::v2;
};

// Both models with one configuration of `computeUnits`. A missing decoder file fails with
// modelNotFound before anything loads; a decoder without the input "k_cache_0" with
// decodingFailed; model and file errors pass through.
Result<CohereLoadedModels> loadCohereModels(const std::filesystem::path& encoderDirectory,
                                            const std::filesystem::path& decoderDirectory,
                                            const std::filesystem::path& vocabularyDirectory,
                                            CohereDecoderVariant variant,
                                            platform::ml::ComputeUnits computeUnits);

// "vocab.json" of the folder: an object of decimal ids (optional sign) to pieces; other keys are
// skipped. Anything but an object of strings fails with modelNotFound "Invalid vocab.json
// format"; read and parse errors pass through.
Result<CohereVocabulary> loadCohereVocabulary(const std::filesystem::path& folder);

}  // namespace korvane::speech
