#include "speech/models/model_names_tts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "core/text/ascii_text.h"

namespace korvane::speech {

namespace ModelNames::PocketTTS {

std::string_view flowStepFile(bool v2) {
    return v2 ? flowLmStepV2File : flowLmStepFile;
}

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = requiredModels(false);
    return set;
}

ModelFileSet requiredModels(bool v2, PocketTtsModelPlacement placement) {
    switch (placement) {
        case PocketTtsModelPlacement::gpu:
            return makeModelFileSet({condPrefillFile, flowStepFile(v2), flowDecoderFusedFile,
                                     mimiDecoderFile, constantsFolder});
        case PocketTtsModelPlacement::ane:
            return makeModelFileSet({condPrefillAneFile, flowLmStepAneFile, flowDecoderFusedFile,
                                     mimiDecoderFile, constantsFolder});
        case PocketTtsModelPlacement::aneState:
            return makeModelFileSet({pocketStateFile, mimiDecoderFile, constantsFolder});
    }
    return {};
}

}  // namespace ModelNames::PocketTTS

namespace ModelNames::StyleTTS2 {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({
        "text_encoder_fp16.mlmodelc",
        "bert_fp16.mlmodelc",
        "ref_encoder_fp16.mlmodelc",
        "fused_diffusion_sampler_fp16.mlmodelc",
        "duration_predictor_fp16.mlmodelc",
        "fused_f0n_har_source.mlmodelc",
        "decoder_pre_fp16.mlmodelc",
        "decoder_upsample_fp16.mlmodelc",
    });
    return set;
}

const ModelFileSet& requiredModelsAll() {
    static const ModelFileSet set = [] {
        ModelFileSet files = requiredModels();
        for (int tokens : tokenBuckets)
            files.merge(bucketModels(tokens));
        return files;
    }();
    return set;
}

ModelFileSet bucketModels(int tokens) {
    if (std::find(tokenBuckets.begin(), tokenBuckets.end(), tokens) == tokenBuckets.end()) {
        return {};
    }
    return {fmt::format("bert_fp16_t{}.mlmodelc", tokens),
            fmt::format("fused_diffusion_sampler_fp16_t{}.mlmodelc", tokens)};
}

}  // namespace ModelNames::StyleTTS2

namespace ModelNames::Supertonic3 {

const ModelFileSet& models() {
    static const ModelFileSet set = makeModelFileSet(
        {textEncoderFile, durationPredictorFile, vectorEstimatorFileName, vocoderFile});
    return set;
}

const ModelFileSet& modelsAndConfigs() {
    static const ModelFileSet set =
        makeModelFileSet({textEncoderFile, durationPredictorFile, vectorEstimatorFileName,
                          vocoderFile, config, unicodeIndexer});
    return set;
}

const ModelFileSet& modelsWithoutVectorEstimator() {
    static const ModelFileSet set =
        makeModelFileSet({textEncoderFile, durationPredictorFile, vocoderFile});
    return set;
}

const ModelFileSet& configs() {
    static const ModelFileSet set = makeModelFileSet({config, unicodeIndexer});
    return set;
}

std::string vectorEstimatorName(std::optional<int> latentLength,
                                std::optional<std::string_view> suffix) {
    std::string name = "VectorEstimator";
    if (latentLength)
        name += fmt::format("_L{}", *latentLength);
    if (suffix)
        name += fmt::format("_{}", *suffix);
    return name;
}

std::string vectorEstimatorFile(std::optional<int> latentLength,
                                std::optional<std::string_view> suffix) {
    const std::string file = vectorEstimatorName(latentLength, suffix) + ".mlmodelc";
    if (!latentLength && !suffix)
        return file;
    return fmt::format("{}/{}", variantFolder, file);
}

ModelFileSet requiredModels(std::optional<std::string_view> variant) {
    ModelFileSet files = makeModelFileSet(
        {textEncoderFile, durationPredictorFile, vocoderFile, config, unicodeIndexer});
    if (variant && variant->starts_with("dyn-")) {
        files.insert(vectorEstimatorFile(std::nullopt, variant->substr(4)));
    } else if (variant && variant->starts_with("ane-")) {
        for (int length : aneLatentLengths) {
            files.insert(vectorEstimatorFile(length, variant->substr(4)));
        }
    } else {
        files.emplace(vectorEstimatorFileName);
    }
    return files;
}

}  // namespace ModelNames::Supertonic3

namespace ModelNames::Velmora {

std::string synthesizerFile(int frames) {
    return fmt::format("synthesizer_f{}.mlmodelc", frames);
}

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = [] {
        ModelFileSet files = makeModelFileSet({encoderFile});
        for (int frames : synthesizerFrames)
            files.insert(synthesizerFile(frames));
        return files;
    }();
    return set;
}

}  // namespace ModelNames::Velmora

namespace ModelNames::LuxTts {

std::optional<std::string> variantFromEnvironment(const Environment& environment) {
    const auto value = environment(variantVariable);
    if (!value)
        return std::nullopt;
    std::string variant = asciiLowercased(trimmedAscii(*value));
    if (variant == gpuVariant || variant == aneVariant)
        return variant;
    return std::nullopt;
}

std::string defaultVariant(const Environment& environment) {
    return variantFromEnvironment(environment).value_or(std::string(gpuVariant));
}

ModelFileSet requiredModels(std::optional<std::string_view> variant,
                            const Environment& environment) {
    const std::string v = variant ? std::string(*variant) : defaultVariant(environment);
    ModelFileSet files = makeModelFileSet({vocoder282File, vocoder555File, tokens, config});
    files.insert(v + "/TextEncoder.mlmodelc");
    files.insert(v + "/FmDecoder.mlmodelc");
    return files;
}

}  // namespace ModelNames::LuxTts

namespace ModelNames::MultilingualG2P {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({encoderFile, decoderFile});
    return set;
}

}  // namespace ModelNames::MultilingualG2P

namespace ModelNames::G2P {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({encoderFile, decoderFile, vocabulary});
    return set;
}

}  // namespace ModelNames::G2P

namespace ModelNames::KokoroAne {

const ModelFileSet& models() {
    static const ModelFileSet set = makeModelFileSet({
        "KokoroAlbert.mlmodelc",
        "KokoroPostAlbert.mlmodelc",
        "KokoroAlignment.mlmodelc",
        "KokoroProsody.mlmodelc",
        "KokoroNoise_v2.mlmodelc",
        "KokoroVocoder.mlmodelc",
        "KokoroTail_v2.mlmodelc",
    });
    return set;
}

namespace {
ModelFileSet modelsWith(std::initializer_list<std::string_view> extra) {
    ModelFileSet files = models();
    for (auto name : extra)
        files.emplace(name);
    return files;
}
}  // namespace

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = modelsWith({vocabulary, englishVoice});
    return set;
}

const ModelFileSet& requiredModelsZh() {
    static const ModelFileSet set = modelsWith({vocabulary, mandarinVoice, mandarinG2PFile});
    return set;
}

const ModelFileSet& requiredModelsJa() {
    static const ModelFileSet set = modelsWith({vocabulary, japaneseVoice});
    return set;
}

}  // namespace ModelNames::KokoroAne

namespace ModelNames::NeuTts {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({prefillFile, decodeFile, codecDecoderFile});
    return set;
}

}  // namespace ModelNames::NeuTts

namespace ModelNames::Chatterbox {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({prefillFile, decodeFile, flowFile, hiftFile});
    return set;
}

}  // namespace ModelNames::Chatterbox

namespace ModelNames::ChatterboxNano {

const ModelFileSet& requiredModels() {
    return requiredModels(false);
}

const ModelFileSet& requiredModels(bool extended) {
    static const ModelFileSet standard =
        makeModelFileSet({prefillFile, decodeFile, flowFile, hiftFile});
    static const ModelFileSet extendedSet =
        makeModelFileSet({prefillFile, decodeFile, flowExtendedFile, hiftExtendedFile});
    return extended ? extendedSet : standard;
}

}  // namespace ModelNames::ChatterboxNano

}  // namespace korvane::speech
