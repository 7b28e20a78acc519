#pragma once

// File names of the speech-synthesis and grapheme-to-phoneme model families (part of ModelNames;
// see model_names.h). Names are relative to the repository's local folder. The fixed sets are
// built once on first use and may be read from any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/environment.h"
#include "speech/models/model_file_set.h"
#include "speech/models/pocket_tts_model_placement.h"

namespace korvane::speech {

namespace ModelNames::PocketTTS {
inline constexpr std::string_view condStepFile = "cond_step.mlmodelc";
inline constexpr std::string_view condPrefillFile = "cond_prefill.mlmodelc";
inline constexpr std::string_view flowLmStepFile = "flowlm_step.mlmodelc";
inline constexpr std::string_view flowLmStepV2File = "flowlm_stepv2.mlmodelc";
inline constexpr std::string_view flowDecoderFile = "flow_decoder.mlmodelc";
inline constexpr std::string_view flowDecoderFusedFile = "flow_decoder_fused.mlmodelc";
inline constexpr std::string_view flowLmStepAneFile = "flowlm_step_ane.mlmodelc";
inline constexpr std::string_view condPrefillAneFile = "cond_prefill_ane.mlmodelc";
inline constexpr std::string_view pocketStateFile = "pocket_state.mlmodelc";
inline constexpr std::string_view mimiDecoderFile = "mimi_decoder.mlmodelc";
inline constexpr std::string_view mimiEncoderV2File = "mimi_encoderv2.mlmodelc";
inline constexpr std::string_view mimiEncoderV3File = "mimi_encoderv3.mlmodelc";
// A folder of raw constants, not a compiled model.
inline constexpr std::string_view constantsFolder = "constants_bin";
// Voice-cloning weights.
inline constexpr std::string_view speakerProjectionWeight = "speaker_proj_weight.bin";
inline constexpr std::string_view encoderRecoverPseudoInverse = "encoder_recover_pinv.bin";
// Functions of the stateful model.
namespace StateFunction {
inline constexpr std::string_view writeState = "write_state";
inline constexpr std::string_view prefill = "prefill";
inline constexpr std::string_view generate = "generate";
}  // namespace StateFunction
// "flowlm_stepv2.mlmodelc" when v2, else "flowlm_step.mlmodelc".
std::string_view flowStepFile(bool v2);
const ModelFileSet& requiredModels();
ModelFileSet requiredModels(bool v2,
                            PocketTtsModelPlacement placement = PocketTtsModelPlacement::gpu);
}  // namespace ModelNames::PocketTTS

namespace ModelNames::StyleTTS2 {
inline constexpr std::array<int, 3> tokenBuckets{64, 128, 256};
// The eight compiled models.
const ModelFileSet& requiredModels();
// The eight models plus the six token-length bucket files.
const ModelFileSet& requiredModelsAll();
// The BERT and diffusion-sampler files of a bucket (64, 128, 256); empty for any other length.
ModelFileSet bucketModels(int tokens);
}  // namespace ModelNames::StyleTTS2

namespace ModelNames::Supertonic3 {
inline constexpr std::string_view textEncoderFile = "TextEncoder.mlmodelc";
inline constexpr std::string_view durationPredictorFile = "DurationPredictor.mlmodelc";
inline constexpr std::string_view vectorEstimatorFileName = "VectorEstimator.mlmodelc";
inline constexpr std::string_view vocoderFile = "Vocoder.mlmodelc";
inline constexpr std::string_view config = "tts.json";
inline constexpr std::string_view unicodeIndexer = "unicode_indexer.json";
inline constexpr std::string_view variantFolder = "VectorEstimatorVariants";
// Latent lengths of the Neural Engine builds of the vector estimator.
inline constexpr std::array<int, 3> aneLatentLengths{128, 256, 512};
const ModelFileSet& models();
const ModelFileSet& modelsAndConfigs();
const ModelFileSet& modelsWithoutVectorEstimator();
const ModelFileSet& configs();
// "VectorEstimator" + "_L<length>" when given + "_<suffix>" when given.
std::string vectorEstimatorName(std::optional<int> latentLength,
                                std::optional<std::string_view> suffix);
// The name + ".mlmodelc", inside the variant folder unless both are absent.
std::string vectorEstimatorFile(std::optional<int> latentLength,
                                std::optional<std::string_view> suffix);
// The shared files plus the vector estimator(s) of the variant: "dyn-<q>" one dynamic build,
// "ane-<q>" one build per Neural Engine latent length, anything else the plain estimator.
ModelFileSet requiredModels(std::optional<std::string_view> variant);
}  // namespace ModelNames::Supertonic3

namespace ModelNames::Velmora {
inline constexpr std::string_view encoderFile = "encoder.mlmodelc";
inline constexpr std::array<int, 8> synthesizerFrames{256, 384, 512, 640, 768, 896, 1024, 2048};
// "synthesizer_f<frames>.mlmodelc".
std::string synthesizerFile(int frames);
const ModelFileSet& requiredModels();
}  // namespace ModelNames::Velmora

namespace ModelNames::LuxTts {
inline constexpr std::string_view gpuVariant = "gpu";
inline constexpr std::string_view aneVariant = "ane";
inline constexpr std::string_view vocoder282File = "vocoder/Vocoder282.mlmodelc";
inline constexpr std::string_view vocoder555File = "vocoder/Vocoder555.mlmodelc";
inline constexpr std::string_view tokens = "tokens.txt";
inline constexpr std::string_view config = "config.json";
inline constexpr std::string_view variantVariable = "TAMBERLUNE_LUXTTS_VARIANT";
// The variant named by TAMBERLUNE_LUXTTS_VARIANT (trimmed, lower-cased) when it is "gpu" or
// "ane"; none otherwise.
std::optional<std::string> variantFromEnvironment(const Environment& environment);
// variantFromEnvironment(), else "gpu".
std::string defaultVariant(const Environment& environment);
// The variant's text encoder and decoder plus the shared files; the given variant is used as is,
// and a missing one is the default variant.
ModelFileSet requiredModels(std::optional<std::string_view> variant,
                            const Environment& environment);
}  // namespace ModelNames::LuxTts

namespace ModelNames::MultilingualG2P {
inline constexpr std::string_view encoderFile = "MultilingualG2PEncoder.mlmodelc";
inline constexpr std::string_view decoderFile = "MultilingualG2PDecoder.mlmodelc";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::MultilingualG2P

namespace ModelNames::G2P {
inline constexpr std::string_view encoderFile = "G2PEncoder.mlmodelc";
inline constexpr std::string_view decoderFile = "G2PDecoder.mlmodelc";
inline constexpr std::string_view vocabularyName = "g2p_vocab";
inline constexpr std::string_view vocabulary = "g2p_vocab.json";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::G2P

namespace ModelNames::KokoroAne {
inline constexpr std::string_view vocabulary = "vocab.json";
inline constexpr std::string_view englishVoice = "af_heart.bin";
inline constexpr std::string_view mandarinVoice = "voices/zf_001.bin";
inline constexpr std::string_view japaneseVoice = "voices/jf_alpha.bin";
inline constexpr std::string_view mandarinG2PFile = "g2pw/g2pw.mlmodelc";
// The seven compiled stages.
const ModelFileSet& models();
const ModelFileSet& requiredModels();
const ModelFileSet& requiredModelsZh();
const ModelFileSet& requiredModelsJa();
}  // namespace ModelNames::KokoroAne

namespace ModelNames::NeuTts {
inline constexpr std::string_view prefillFile = "LM-Prefill-T768-M2048-fp16.mlmodelc";
inline constexpr std::string_view decodeFile = "LM-Decode-M2048-fp16-stateful.mlmodelc";
inline constexpr std::string_view codecDecoderFile = "NeuCodec-Decoder-fp16.mlmodelc";
inline constexpr std::string_view tokenizer = "tokenizer.json";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::NeuTts

namespace ModelNames::Chatterbox {
inline constexpr std::string_view prefillFile = "T3-Prefill-T256-M1024-fp16.mlmodelc";
inline constexpr std::string_view decodeFile = "T3-Decode-M1024-fp16-stateful.mlmodelc";
inline constexpr std::string_view flowFile = "Flow-N500-fp16.mlmodelc";
inline constexpr std::string_view hiftFile = "HiFT-T1000-fp16.mlmodelc";
inline constexpr std::array<std::string_view, 3> auxiliaryFiles{
    "tables/tables.safetensors", "tables/voice-default.safetensors",
    "tokenizer/grapheme_mtl_merged_expanded_v1.json"};
const ModelFileSet& requiredModels();
}  // namespace ModelNames::Chatterbox

namespace ModelNames::ChatterboxNano {
inline constexpr std::string_view prefillFile = "T3Nano-Prefill-T512-M1536-fp16.mlmodelc";
inline constexpr std::string_view decodeFile = "T3Nano-Decode-M1536-fp16-stateful.mlmodelc";
inline constexpr std::string_view flowFile = "FlowMean-N500-fp16.mlmodelc";
inline constexpr std::string_view hiftFile = "HiFT-T1000-fp16.mlmodelc";
inline constexpr std::string_view flowExtendedFile = "FlowMean-N1000-fp16.mlmodelc";
inline constexpr std::string_view hiftExtendedFile = "HiFT-T2000-fp16.mlmodelc";
inline constexpr std::array<std::string_view, 5> auxiliaryFiles{
    "tables/tables.safetensors", "tables/voice-default.safetensors", "tokenizer/vocab.json",
    "tokenizer/merges.txt", "tokenizer/added_tokens.json"};
const ModelFileSet& requiredModels();
// The extended build (longer flow and vocoder windows) when set, else the standard files.
const ModelFileSet& requiredModels(bool extended);
}  // namespace ModelNames::ChatterboxNano

}  // namespace korvane::speech
