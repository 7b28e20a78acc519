#pragma once

// File names of the diarization and speaker-embedding model families (part of ModelNames; see
// model_names.h). Names are relative to the repository's local folder. The fixed sets are built
// once on first use and may be read from any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/models/model_file_set.h"
#include "speech/models/repo.h"

namespace korvane::speech {

namespace ModelNames::Diarizer {
inline constexpr std::string_view segmentation = "pyannote_segmentation";
inline constexpr std::string_view embedding = "wespeaker_v2";
inline constexpr std::string_view segmentationFile = "pyannote_segmentation.mlmodelc";
inline constexpr std::string_view embeddingFile = "wespeaker_v2.mlmodelc";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::Diarizer

namespace ModelNames::OfflineDiarizer {
inline constexpr std::string_view segmentationFile = "Segmentation.mlmodelc";
inline constexpr std::string_view fbankFile = "FBank.mlmodelc";
inline constexpr std::string_view embeddingFile = "Embedding.mlmodelc";
inline constexpr std::string_view pldaRhoFile = "PldaRho.mlmodelc";
inline constexpr std::string_view pldaParameters = "plda-parameters.json";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::OfflineDiarizer

namespace ModelNames::CampPlus {
inline constexpr std::string_view preprocessorFile = "CamPlusPreprocessor.mlmodelc";
inline constexpr std::string_view modelFile = "CamPlusPlus.mlmodelc";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::CampPlus

namespace ModelNames::Nemotron3 {
inline constexpr std::string_view silenceEmbedding = "learnable_sil_emb.bin";
inline constexpr std::string_view preEncodeProjection = "pre_encode_proj_t.bin";
// Release of the weights; recorded in the marker file beside the cached weights.
inline constexpr std::string_view weightsRelease = "ga-2026-09-23";
inline constexpr std::string_view weightsMarker = ".tamberlune-nemotron3-weights";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::Nemotron3

namespace ModelNames::Sortformer {
enum class ModelPrecision : std::uint8_t { fp16, palettized };
// "fp16" or "palettized"; any other text gives none.
std::optional<ModelPrecision> modelPrecisionFromRawValue(std::string_view text);
std::string_view rawValue(ModelPrecision precision);
// "v3/fp16" or "v3/palettized".
std::string_view folder(ModelPrecision precision);

enum class Variant : std::uint8_t {
    fastV2,
    fastV2_1,
    balancedV2,
    balancedV2_1,
    highContextV2,
    highContextV2_1,
    efficientV2_1,
};
inline constexpr std::array<Variant, 7> allVariants{
    Variant::fastV2,        Variant::fastV2_1,        Variant::balancedV2,    Variant::balancedV2_1,
    Variant::highContextV2, Variant::highContextV2_1, Variant::efficientV2_1,
};
inline constexpr Variant defaultVariant = Variant::fastV2_1;
// The model's base name, e.g. "Sortformer_v2.1".
std::string_view baseName(Variant variant);
inline constexpr std::string_view offlineBaseName = "SortformerOffline_v2.1";

// precision folder + "/" + base name + ".mlmodelc".
std::string modelFile(Variant variant, ModelPrecision precision = ModelPrecision::fp16);
std::string offlineModelFile(ModelPrecision precision = ModelPrecision::fp16);
// The fp16 file of every variant.
const ModelFileSet& requiredModels();
}  // namespace ModelNames::Sortformer

namespace ModelNames::LSEEND {
enum class Variant : std::uint8_t { ami, callhome, dihard2, dihard3 };
inline constexpr std::array<Variant, 4> allVariants{Variant::ami, Variant::callhome,
                                                    Variant::dihard2, Variant::dihard3};
inline constexpr Variant defaultVariant = Variant::dihard3;
// "ls_eend_ami", "ls_eend_ch", "ls_eend_dih2", "ls_eend_dih3".
std::string_view baseName(Variant variant);
Repo repo(Variant variant);

enum class StepSize : std::uint8_t {
    step100ms = 1,
    step200ms = 2,
    step300ms = 3,
    step400ms = 4,
    step500ms = 5
};
inline constexpr std::array<StepSize, 5> allStepSizes{StepSize::step100ms, StepSize::step200ms,
                                                      StepSize::step300ms, StepSize::step400ms,
                                                      StepSize::step500ms};
inline constexpr StepSize defaultStepSize = StepSize::step100ms;
// 1 to 5; anything else gives none.
std::optional<StepSize> stepSizeFromRawValue(int value);
// "100ms" ... "500ms".
std::string description(StepSize step);

// e.g. "ls_eend_ch_300ms".
std::string modelName(Variant variant, StepSize step);
// e.g. "300ms/ls_eend_ch_300ms.mlmodelc".
std::string modelFile(Variant variant, StepSize step);
std::vector<std::string> requiredModels(Variant variant, StepSize step);
// Every variant at every step (20 files).
const ModelFileSet& requiredModels();
}  // namespace ModelNames::LSEEND

}  // namespace korvane::speech
