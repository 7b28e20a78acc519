#pragma once

// File names of the speech-recognition model families (part of ModelNames; see model_names.h).
// Every name is relative to the repository's local folder; a "/" is a sub-folder. The fixed sets
// are built once on first use and may be read from any thread.

#include <optional>
#include <string>
#include <string_view>

#include "speech/models/canary_precision.h"
#include "speech/models/model_file_set.h"
#include "speech/models/repo.h"
#include "speech/models/unified_encoder_precision.h"

namespace korvane::speech {

namespace ModelNames::ASR {
inline constexpr std::string_view preprocessor = "Preprocessor";
inline constexpr std::string_view encoder = "Encoder";
inline constexpr std::string_view decoder = "Decoder";
inline constexpr std::string_view jointDecision = "JointDecision";
inline constexpr std::string_view ctcHead = "CtcHead";
inline constexpr std::string_view preprocessorFile = "Preprocessor.mlmodelc";
inline constexpr std::string_view encoderFile = "Encoder.mlmodelc";
inline constexpr std::string_view decoderFile = "Decoder.mlmodelc";
inline constexpr std::string_view jointDecisionFile = "JointDecision.mlmodelc";
inline constexpr std::string_view jointDecisionV3File = "JointDecisionv3.mlmodelc";
inline constexpr std::string_view encoderV2File = "Encoder_v2.mlmodelc";
inline constexpr std::string_view encoderInt4File = "EncoderInt4.mlmodelc";
inline constexpr std::string_view ctcHeadFile = "CtcHead.mlmodelc";
inline constexpr std::string_view vocabulary = "parakeet_vocab.json";
// Preprocessor, encoder, decoder and joint of the v2 layout.
const ModelFileSet& requiredModelsV2();
// The v2 layout without a separate encoder (the encoder lives in the preprocessor).
const ModelFileSet& requiredModelsFused();
// The v3 layout with the encoder of the given build.
ModelFileSet requiredModels(ParakeetEncoderPrecision encoderPrecision);
}  // namespace ModelNames::ASR

namespace ModelNames::CTC {
inline constexpr std::string_view melSpectrogramFile = "MelSpectrogram.mlmodelc";
inline constexpr std::string_view audioEncoderFile = "AudioEncoder.mlmodelc";
inline constexpr std::string_view vocabulary = "vocab.json";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::CTC

namespace ModelNames::Quorrel {
inline constexpr std::string_view modelFile = "quorrel_fp16_options32.mlmodelc";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::Quorrel

namespace ModelNames::SenseVoice {
inline constexpr std::string_view preprocessorFile = "SenseVoicePreprocessor.mlmodelc";
inline constexpr std::string_view modelFile = "SenseVoiceSmall.mlmodelc";
inline constexpr std::string_view modelInt8File = "SenseVoiceSmall_int8.mlmodelc";
inline constexpr std::string_view modelFp32File = "SenseVoiceSmall_fp32.mlmodelc";
inline constexpr std::string_view vocabulary = "vocab.json";
const ModelFileSet& requiredModels();
// The preprocessor and the model of the variant: "int8", "fp32", else the default build.
ModelFileSet requiredModels(std::optional<std::string_view> variant);
}  // namespace ModelNames::SenseVoice

namespace ModelNames::Canary {
inline constexpr std::string_view preprocessorFile = "Preprocessor.mlmodelc";
inline constexpr std::string_view projectionFile = "Projection.mlmodelc";
inline constexpr std::string_view vocabulary = "vocab.json";
std::string encoderFile(CanaryPrecision precision);
std::string decoderFile(CanaryPrecision precision);
ModelFileSet requiredModels(CanaryPrecision precision);
}  // namespace ModelNames::Canary

namespace ModelNames::ParaformerZh {
inline constexpr std::string_view preprocessorFile = "ParaformerPreprocessor.mlmodelc";
inline constexpr std::string_view encoderFile = "ParaformerEncoder.mlmodelc";
inline constexpr std::string_view encoderInt8File = "ParaformerEncoder_int8.mlmodelc";
inline constexpr std::string_view cifAlphasFile = "ParaformerCifAlphas.mlmodelc";
inline constexpr std::string_view decoderFile = "ParaformerDecoder.mlmodelc";
inline constexpr std::string_view decoderInt8File = "ParaformerDecoder_int8.mlmodelc";
inline constexpr std::string_view vocabulary = "vocab.json";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::ParaformerZh

namespace ModelNames::TDTJa {
inline constexpr std::string_view preprocessorFile = "Preprocessor.mlmodelc";
inline constexpr std::string_view encoderFile = "Encoder.mlmodelc";
inline constexpr std::string_view decoderFile = "Decoderv2.mlmodelc";
inline constexpr std::string_view jointFile = "Jointerv2.mlmodelc";
inline constexpr std::string_view vocabulary = "vocab.json";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::TDTJa

namespace ModelNames::ParakeetEOU {
inline constexpr std::string_view encoderFile = "streaming_encoder.mlmodelc";
inline constexpr std::string_view decoderFile = "decoder.mlmodelc";
inline constexpr std::string_view jointDecisionFile = "joint_decision.mlmodelc";
inline constexpr std::string_view vocabulary = "vocab.json";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::ParakeetEOU

namespace ModelNames::NemotronStreaming {
inline constexpr std::string_view preprocessorFile = "preprocessor.mlmodelc";
inline constexpr std::string_view encoderFile = "encoder.mlmodelc";
inline constexpr std::string_view encoderInt8File = "encoder/encoder_int8.mlmodelc";
inline constexpr std::string_view decoderFile = "decoder.mlmodelc";
inline constexpr std::string_view jointFile = "joint.mlmodelc";
inline constexpr std::string_view decoderJointFile = "decoder_joint.mlmodelc";
inline constexpr std::string_view tokenizer = "tokenizer.json";
inline constexpr std::string_view metadata = "metadata.json";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::NemotronStreaming

namespace ModelNames::ParakeetUnified {
inline constexpr std::string_view decoderFile = "parakeet_unified_decoder.mlmodelc";
inline constexpr std::string_view jointDecisionFile =
    "parakeet_unified_joint_decision_single_step.mlmodelc";
inline constexpr std::string_view vocabulary = "vocab.json";
inline constexpr std::string_view metadata = "metadata.json";
// "parakeet_unified_encoder_int8.mlmodelc" or "parakeet_unified_encoder.mlmodelc".
std::string_view offlineEncoderFile(UnifiedEncoderPrecision precision);
// "parakeet_unified_encoder_streaming_" + config (e.g. "70_13_13") + "_int8" for int8 +
// ".mlmodelc".
std::string streamingEncoderFile(UnifiedEncoderPrecision precision, std::string_view config);
// Decoder, joint, vocabulary and metadata; a variant starting with "offline" adds the offline
// encoder, the fp16 build when the variant ends with "fp16", else the int8 build.
ModelFileSet requiredModels(std::optional<std::string_view> variant);
}  // namespace ModelNames::ParakeetUnified

namespace ModelNames::NemotronMultilingualStreaming {
inline constexpr std::string_view preprocessorFile = "preprocessor.mlmodelc";
inline constexpr std::string_view encoderFile = "encoder.mlmodelc";
inline constexpr std::string_view decoderFile = "decoder.mlmodelc";
inline constexpr std::string_view jointFile = "joint.mlmodelc";
inline constexpr std::string_view decoderJointFile = "decoder_joint.mlmodelc";
inline constexpr std::string_view decoderJointNoEncoderProjectionFile =
    "decoder_joint_noencproj.mlmodelc";
inline constexpr std::string_view jointNoEncoderProjectionBatchedFile =
    "joint_noencproj_batched.mlmodelc";
inline constexpr std::string_view preprocessorPackage = "preprocessor.mlpackage";
inline constexpr std::string_view encoderPackage = "encoder.mlpackage";
inline constexpr std::string_view decoderPackage = "decoder.mlpackage";
inline constexpr std::string_view jointPackage = "joint.mlpackage";
inline constexpr std::string_view tokenizer = "tokenizer.json";
inline constexpr std::string_view metadata = "metadata.json";
// The compiled models the streaming engine loads, fused decoder-joint variants included.
const ModelFileSet& requiredModels();
}  // namespace ModelNames::NemotronMultilingualStreaming

namespace ModelNames::CohereTranscribe {
inline constexpr std::string_view encoderFile = "cohere_encoder.mlmodelc";
inline constexpr std::string_view decoderFirstGenerationFile =
    "cohere_decoder_cache_external.mlmodelc";
inline constexpr std::string_view decoderFile = "cohere_decoder_cache_external_v2.mlmodelc";
inline constexpr std::string_view vocabulary = "vocab.json";
const ModelFileSet& requiredModels();
const ModelFileSet& requiredModelsFirstGeneration();
}  // namespace ModelNames::CohereTranscribe

}  // namespace korvane::speech
