#include "speech/asr/cohere/cohere_models.h"

#include <system_error>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "platform/ml/model.h"
#include "speech/app_logger.h"
#include "speech/asr/cohere/cohere_asr_error.h"
#include "speech/asr/models/vocabulary_json.h"
#include "speech/models/model_names_asr.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

// A vocabulary of a few tens of thousands of pieces is well below this.
constexpr std::size_t kCohereVocabularyLimit = 64 * 1024 * 1024;

const AppLogger& cohereModelsLogger() {
    static const AppLogger logger("CoherePipeline");
    return logger;
}

}  // namespace

std::string_view caseName(CohereDecoderVariant variant) {
    return variant == CohereDecoderVariant::v2 ? "v2" : "v1";
}

std::string_view modelFileName(CohereDecoderVariant variant) {
    return variant == CohereDecoderVariant::v2
               ? ModelNames::CohereTranscribe::decoderFile
               : ModelNames::CohereTranscribe::decoderFirstGenerationFile;
}

bool usesFixedAttentionMask(CohereDecoderVariant variant) {
    return variant == CohereDecoderVariant::v2;
}

Result<CohereVocabulary> loadCohereVocabulary(const fs::path& folder) {
    auto text = readFile(folder / "vocab.json", kCohereVocabularyLimit);
    if (!text)
        return fail(text.error());
    auto parsed = parseJson(*text);
    if (!parsed)
        return fail(parsed.error());
    const auto invalid = [] {
        return cohereFailure(CohereAsrError::Kind::modelNotFound, "Invalid vocab.json format");
    };
    if (!parsed->is_object())
        return invalid();
    CohereVocabulary vocabulary;
    vocabulary.reserve(parsed->size());
    for (const auto& [key, value] : parsed->items()) {
        if (!value.is_string())
            return invalid();
        if (const auto id = vocabularyKeyId(key))
            vocabulary.insert_or_assign(*id, value.get<std::string>());
    }
    cohereModelsLogger().info("Loaded vocabulary with {} tokens", vocabulary.size());
    return vocabulary;
}

Result<CohereLoadedModels> loadCohereModels(const fs::path& encoderDirectory,
                                            const fs::path& decoderDirectory,
                                            const fs::path& vocabularyDirectory,
                                            CohereDecoderVariant variant,
                                            ml::ComputeUnits computeUnits) {
    ml::ModelConfiguration configuration;
    configuration.computeUnits = computeUnits;
    const fs::path encoderPath = encoderDirectory / ModelNames::CohereTranscribe::encoderFile;
    const fs::path decoderPath = decoderDirectory / modelFileName(variant);
    std::error_code ignored;
    if (!fs::exists(decoderPath, ignored)) {
        return cohereFailure(CohereAsrError::Kind::modelNotFound,
                             "Decoder not found at " + decoderPath.string() +
                                 " (variant: " + std::string(caseName(variant)) + ").");
    }
    cohereModelsLogger().info("Loading encoder from {}", privateValue(encoderPath.string()));
    auto encoder = ml::Model::load(encoderPath, configuration);
    if (!encoder)
        return fail(encoder.error());
    cohereModelsLogger().info("Loading decoder from {}", privateValue(decoderPath.string()));
    auto decoder = ml::Model::load(decoderPath, configuration);
    if (!decoder)
        return fail(decoder.error());
    if (!(*decoder)->modelDescription().input("k_cache_0")) {
        return cohereFailure(
            CohereAsrError::Kind::decodingFailed,
            "Decoder at " + decoderPath.string() + " is not cache-external (missing k_cache_0).");
    }
    auto vocabulary = loadCohereVocabulary(vocabularyDirectory);
    if (!vocabulary)
        return fail(vocabulary.error());
    return CohereLoadedModels{std::move(*encoder), std::move(*decoder),
                              std::make_shared<const CohereVocabulary>(std::move(*vocabulary)),
                              variant};
}

}  // namespace korvane::speech
