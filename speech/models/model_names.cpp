#include "speech/models/model_names.h"

namespace korvane::speech {

namespace ModelNames::Pickwell {
const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({modelFile});
    return set;
}
}  // namespace ModelNames::Pickwell

namespace ModelNames::VAD {
const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({modelFile});
    return set;
}
}  // namespace ModelNames::VAD

namespace ModelNames::FsmnVad {
const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({preprocessorFile, modelFile});
    return set;
}
}  // namespace ModelNames::FsmnVad

namespace ModelNames {

namespace {

// A set of exactly the variant text when one is given, else the family's full set.
ModelFileSet variantOr(std::optional<std::string_view> variant, const ModelFileSet& all,
                       std::string_view suffix = "") {
    if (!variant)
        return all;
    return {std::string(*variant) + std::string(suffix)};
}

ModelFileSet styleTts2Models(std::optional<std::string_view> variant) {
    if (variant == "all")
        return StyleTTS2::requiredModelsAll();
    if (variant == "t64")
        return StyleTTS2::bucketModels(64);
    if (variant == "t128")
        return StyleTTS2::bucketModels(128);
    if (variant == "t256")
        return StyleTTS2::bucketModels(256);
    return StyleTTS2::requiredModels();
}

}  // namespace

ModelFileSet requiredModels(Repo repo, std::optional<std::string_view> variant,
                            const Environment& environment) {
    switch (repo) {
        case Repo::pickwell:
            return Pickwell::requiredModels();
        case Repo::vad:
            return VAD::requiredModels();
        case Repo::parakeetV3: {
            const auto precision =
                variant ? parakeetEncoderPrecisionFromRawValue(*variant) : std::nullopt;
            return ASR::requiredModels(precision.value_or(ParakeetEncoderPrecision::int8));
        }
        case Repo::parakeetRedux:
        case Repo::parakeetUltra:
            return ASR::requiredModels(ParakeetEncoderPrecision::int8);
        case Repo::parakeetV2:
            return ASR::requiredModelsV2();
        case Repo::parakeetCtc110m:
        case Repo::parakeetCtc06b:
            return CTC::requiredModels();
        case Repo::senseVoiceSmall:
            return SenseVoice::requiredModels(variant);
        case Repo::campPlus:
            return CampPlus::requiredModels();
        case Repo::fsmnVad:
            return FsmnVad::requiredModels();
        case Repo::paraformerLargeZh:
            return ParaformerZh::requiredModels();
        case Repo::parakeetJa:
            return TDTJa::requiredModels();
        case Repo::parakeetEou160:
        case Repo::parakeetEou320:
        case Repo::parakeetEou1280:
            return ParakeetEOU::requiredModels();
        case Repo::nemotronStreaming2240:
        case Repo::nemotronStreaming1120:
        case Repo::nemotronStreaming560:
            return NemotronStreaming::requiredModels();
        case Repo::parakeetUnified:
            return ParakeetUnified::requiredModels(variant);
        case Repo::nemotronMultilingual:
            return NemotronMultilingualStreaming::requiredModels();
        case Repo::diarizer:
            return variant == "offline" ? OfflineDiarizer::requiredModels()
                                        : Diarizer::requiredModels();
        case Repo::kokoro:
            return G2P::requiredModels();
        case Repo::kokoroAne:
            return KokoroAne::requiredModels();
        case Repo::kokoroAneZh:
            return KokoroAne::requiredModelsZh();
        case Repo::kokoroAneJa:
            return KokoroAne::requiredModelsJa();
        case Repo::sortformer:
            return variantOr(variant, Sortformer::requiredModels());
        case Repo::nemotron3Diarization:
            return variantOr(variant, Nemotron3::requiredModels());
        case Repo::lseendAmi:
        case Repo::lseendCallHome:
        case Repo::lseendDihard2:
        case Repo::lseendDihard3:
            return variantOr(variant, LSEEND::requiredModels(), ".mlmodelc");
        case Repo::pocketTts:
            return PocketTTS::requiredModels();
        case Repo::multilingualG2p:
            return MultilingualG2P::requiredModels();
        case Repo::parakeetTdtCtc110m:
            return ASR::requiredModelsFused();
        case Repo::cohereTranscribeCoreml:
            return CohereTranscribe::requiredModels();
        case Repo::canary1bV2: {
            const auto precision = variant ? canaryPrecisionFromRawValue(*variant) : std::nullopt;
            return Canary::requiredModels(precision.value_or(CanaryPrecision::int4));
        }
        case Repo::styletts2:
            return styleTts2Models(variant);
        case Repo::supertonic3:
            return Supertonic3::requiredModels(variant);
        case Repo::neuTts:
            return NeuTts::requiredModels();
        case Repo::luxtts:
            return LuxTts::requiredModels(variant, environment);
        case Repo::velmoraMicro:
        case Repo::velmoraNano:
            return Velmora::requiredModels();
        case Repo::chatterbox:
            return Chatterbox::requiredModels();
        case Repo::chatterboxNano:
            return ChatterboxNano::requiredModels(variant == "extended");
        case Repo::quorrel:
            return Quorrel::requiredModels();
    }
    return {};
}

ModelFileSet requiredModels(Repo repo, std::optional<std::string_view> variant) {
    return requiredModels(repo, variant, processEnvironment());
}

}  // namespace ModelNames

}  // namespace korvane::speech
