#include "speech/models/model_names_diarization.h"

#include <fmt/core.h>

namespace korvane::speech {

namespace ModelNames::Diarizer {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({segmentationFile, embeddingFile});
    return set;
}

}  // namespace ModelNames::Diarizer

namespace ModelNames::OfflineDiarizer {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set =
        makeModelFileSet({segmentationFile, fbankFile, embeddingFile, pldaRhoFile, pldaParameters});
    return set;
}

}  // namespace ModelNames::OfflineDiarizer

namespace ModelNames::CampPlus {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({preprocessorFile, modelFile});
    return set;
}

}  // namespace ModelNames::CampPlus

namespace ModelNames::Nemotron3 {

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = makeModelFileSet({silenceEmbedding, preEncodeProjection});
    return set;
}

}  // namespace ModelNames::Nemotron3

namespace ModelNames::Sortformer {

std::optional<ModelPrecision> modelPrecisionFromRawValue(std::string_view text) {
    for (auto precision : {ModelPrecision::fp16, ModelPrecision::palettized}) {
        if (rawValue(precision) == text)
            return precision;
    }
    return std::nullopt;
}

std::string_view rawValue(ModelPrecision precision) {
    return precision == ModelPrecision::fp16 ? "fp16" : "palettized";
}

std::string_view folder(ModelPrecision precision) {
    return precision == ModelPrecision::fp16 ? "v3/fp16" : "v3/palettized";
}

std::string_view baseName(Variant variant) {
    switch (variant) {
        case Variant::fastV2:
            return "Sortformer_v2";
        case Variant::fastV2_1:
            return "Sortformer_v2.1";
        case Variant::balancedV2:
            return "SortformerNvidiaLow_v2";
        case Variant::balancedV2_1:
            return "SortformerNvidiaLow_v2.1";
        case Variant::highContextV2:
            return "SortformerNvidiaHigh_v2";
        case Variant::highContextV2_1:
            return "SortformerNvidiaHigh_v2.1";
        case Variant::efficientV2_1:
            return "SortformerEfficient_v2.1";
    }
    return "Sortformer_v2.1";
}

std::string modelFile(Variant variant, ModelPrecision precision) {
    return fmt::format("{}/{}.mlmodelc", folder(precision), baseName(variant));
}

std::string offlineModelFile(ModelPrecision precision) {
    return fmt::format("{}/{}.mlmodelc", folder(precision), offlineBaseName);
}

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = [] {
        ModelFileSet files;
        for (auto variant : allVariants)
            files.insert(modelFile(variant));
        return files;
    }();
    return set;
}

}  // namespace ModelNames::Sortformer

namespace ModelNames::LSEEND {

std::string_view baseName(Variant variant) {
    switch (variant) {
        case Variant::ami:
            return "ls_eend_ami";
        case Variant::callhome:
            return "ls_eend_ch";
        case Variant::dihard2:
            return "ls_eend_dih2";
        case Variant::dihard3:
            return "ls_eend_dih3";
    }
    return "ls_eend_dih3";
}

Repo repo(Variant variant) {
    switch (variant) {
        case Variant::ami:
            return Repo::lseendAmi;
        case Variant::callhome:
            return Repo::lseendCallHome;
        case Variant::dihard2:
            return Repo::lseendDihard2;
        case Variant::dihard3:
            return Repo::lseendDihard3;
    }
    return Repo::lseendDihard3;
}

std::optional<StepSize> stepSizeFromRawValue(int value) {
    if (value < 1 || value > 5)
        return std::nullopt;
    return static_cast<StepSize>(value);
}

std::string description(StepSize step) {
    return fmt::format("{}ms", static_cast<int>(step) * 100);
}

std::string modelName(Variant variant, StepSize step) {
    return fmt::format("{}_{}", baseName(variant), description(step));
}

std::string modelFile(Variant variant, StepSize step) {
    return fmt::format("{}/{}.mlmodelc", description(step), modelName(variant, step));
}

std::vector<std::string> requiredModels(Variant variant, StepSize step) {
    return {modelFile(variant, step)};
}

const ModelFileSet& requiredModels() {
    static const ModelFileSet set = [] {
        ModelFileSet files;
        for (auto variant : allVariants) {
            for (auto step : allStepSizes)
                files.insert(modelFile(variant, step));
        }
        return files;
    }();
    return set;
}

}  // namespace ModelNames::LSEEND

}  // namespace korvane::speech
