#include "speech/models/model_names_asr.h"

namespace korvane::speech {

namespace ModelNames::ASR {

const ModelFileSet& requiredModelsV2() {
    static const ModelFileSet set =
        makeModelFileSet({preprocessorFile, encoderFile, decoderFile, jointDecisionFile});
    return set;
}

const ModelFileSet& requiredModelsFused() {
    static const ModelFileSet set =
        makeModelFileSet({preprocessorFile, decoderFile, jointDecisionFile});
    return set;
}

ModelFileSet requiredModels(ParakeetEncoderPrecision encoderPrecision) {
    return makeModelFileSet(
        {preprocessorFile, encoderFileName(encoderPrecision), decoderFile, jointDecisionV3File});
}

}  // namespace ModelNames::ASR

namespace ModelNames::CTC {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({melSpectrogramFile, audioEncoderFile});
    return set;
}

}  // namespace ModelNames::CTC

namespace ModelNames::Quorrel {
const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({modelFile});
    return set;
}
}  // namespace ModelNames::Quorrel

namespace ModelNames::SenseVoice {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({preprocessorFile, modelFile});
    return set;
}

ModelFileSet requiredModels(std::optional<std::string_view> variant) {
    std::string_view model = modelFile;
    if (variant == "int8")
        model = modelInt8File;
    if (variant == "fp32")
        model = modelFp32File;
    return makeModelFileSet({preprocessorFile, model});
}

}  // namespace ModelNames::SenseVoice

namespace ModelNames::Canary {

namespace {
std::string_view suffix(CanaryPrecision precision) {
    switch (precision) {
        case CanaryPrecision::int4:
            return "Int4";
        case CanaryPrecision::fp16:
            return "";
        case CanaryPrecision::int8:
            return "Int8";
    }
    return "";
}
}  // namespace

std::string encoderFile(CanaryPrecision precision) {
    return "Encoder" + std::string(suffix(precision)) + ".mlmodelc";
}

std::string decoderFile(CanaryPrecision precision) {
    return "Decoder" + std::string(suffix(precision)) + ".mlmodelc";
}

ModelFileSet requiredModels(CanaryPrecision precision) {
    return makeModelFileSet({preprocessorFile, projectionFile, encoderFile(precision),
                             decoderFile(precision), vocabulary});
}

}  // namespace ModelNames::Canary

namespace ModelNames::ParaformerZh {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set =
        makeModelFileSet({preprocessorFile, encoderFile, encoderInt8File, cifAlphasFile,
                          decoderFile, decoderInt8File});
    return set;
}

}  // namespace ModelNames::ParaformerZh

namespace ModelNames::TDTJa {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set =
        makeModelFileSet({preprocessorFile, encoderFile, decoderFile, jointFile});
    return set;
}

}  // namespace ModelNames::TDTJa

namespace ModelNames::ParakeetEOU {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set =
        makeModelFileSet({encoderFile, decoderFile, jointDecisionFile, vocabulary});
    return set;
}

}  // namespace ModelNames::ParakeetEOU

namespace ModelNames::NemotronStreaming {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set =
        makeModelFileSet({preprocessorFile, encoderInt8File, decoderFile, jointFile,
                          decoderJointFile, tokenizer, metadata});
    return set;
}

}  // namespace ModelNames::NemotronStreaming

namespace ModelNames::ParakeetUnified {

std::string_view offlineEncoderFile(UnifiedEncoderPrecision precision) {
    return precision == UnifiedEncoderPrecision::int8 ? "parakeet_unified_encoder_int8.mlmodelc"
                                                      : "parakeet_unified_encoder.mlmodelc";
}

std::string streamingEncoderFile(UnifiedEncoderPrecision precision, std::string_view config) {
    return "parakeet_unified_encoder_streaming_" + std::string(config) +
           (precision == UnifiedEncoderPrecision::int8 ? "_int8.mlmodelc" : ".mlmodelc");
}

ModelFileSet requiredModels(std::optional<std::string_view> variant) {
    ModelFileSet set = makeModelFileSet({decoderFile, jointDecisionFile, vocabulary, metadata});
    if (variant && variant->starts_with("offline")) {
        const auto precision = variant->ends_with("fp16") ? UnifiedEncoderPrecision::fp16
                                                          : UnifiedEncoderPrecision::int8;
        set.emplace(offlineEncoderFile(precision));
    }
    return set;
}

}  // namespace ModelNames::ParakeetUnified

namespace ModelNames::NemotronMultilingualStreaming {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet(
        {preprocessorFile, encoderFile, decoderFile, jointFile, decoderJointFile,
         decoderJointNoEncoderProjectionFile, jointNoEncoderProjectionBatchedFile});
    return set;
}

}  // namespace ModelNames::NemotronMultilingualStreaming

namespace ModelNames::CohereTranscribe {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({encoderFile, decoderFile, vocabulary});
    return set;
}

const ModelFileSet& requiredModelsFirstGeneration() {
    static const ModelFileSet set =
        makeModelFileSet({encoderFile, decoderFirstGenerationFile, vocabulary});
    return set;
}

}  // namespace ModelNames::CohereTranscribe

}  // namespace korvane::speech
