#include "speech/asr/models/asr_model_version.h"

#include "speech/models/model_names_asr.h"

namespace korvane::speech {

std::string_view name(AsrModelVersion version) {
    switch (version) {
        case AsrModelVersion::v2:
            return "v2";
        case AsrModelVersion::v3:
            return "v3";
        case AsrModelVersion::redux:
            return "redux";
        case AsrModelVersion::ultra:
            return "ultra";
        case AsrModelVersion::tdtCtc110m:
            return "tdtCtc110m";
        case AsrModelVersion::tdtJa:
            return "tdtJa";
    }
    return "v3";
}

Repo repo(AsrModelVersion version) {
    switch (version) {
        case AsrModelVersion::v2:
            return Repo::parakeetV2;
        case AsrModelVersion::v3:
            return Repo::parakeetV3;
        case AsrModelVersion::redux:
            return Repo::parakeetRedux;
        case AsrModelVersion::ultra:
            return Repo::parakeetUltra;
        case AsrModelVersion::tdtCtc110m:
            return Repo::parakeetTdtCtc110m;
        case AsrModelVersion::tdtJa:
            return Repo::parakeetJa;
    }
    return Repo::parakeetV3;
}

std::string localFolderName(AsrModelVersion version) {
    return folderName(repo(version));
}

AsrModelFileNames fileNames(AsrModelVersion version, ParakeetEncoderPrecision encoderPrecision) {
    namespace asr = ModelNames::ASR;
    namespace ja = ModelNames::TDTJa;
    const std::string vocabulary(asr::vocabulary);
    switch (version) {
        case AsrModelVersion::v2:
            return {std::string(asr::encoderFile), std::string(asr::decoderFile),
                    std::string(asr::jointDecisionFile), vocabulary};
        case AsrModelVersion::v3:
            return {std::string(encoderFileName(encoderPrecision)), std::string(asr::decoderFile),
                    std::string(asr::jointDecisionV3File), vocabulary};
        case AsrModelVersion::redux:
        case AsrModelVersion::ultra:
            return {std::string(asr::encoderFile), std::string(asr::decoderFile),
                    std::string(asr::jointDecisionV3File), vocabulary};
        case AsrModelVersion::tdtCtc110m:
            return {std::nullopt, std::string(asr::decoderFile),
                    std::string(asr::jointDecisionFile), vocabulary};
        case AsrModelVersion::tdtJa:
            return {std::string(ja::encoderFile), std::string(ja::decoderFile),
                    std::string(ja::jointFile), std::string(ja::vocabulary)};
    }
    return {};
}

std::optional<std::string> hubVariant(AsrModelVersion version,
                                      ParakeetEncoderPrecision encoderPrecision) {
    if (version != AsrModelVersion::v3)
        return std::nullopt;
    return std::string(rawValue(encoderPrecision));
}

std::int64_t blankId(AsrModelVersion version) {
    switch (version) {
        case AsrModelVersion::v2:
        case AsrModelVersion::tdtCtc110m:
            return 1024;
        case AsrModelVersion::v3:
        case AsrModelVersion::redux:
        case AsrModelVersion::ultra:
            return 8192;
        case AsrModelVersion::tdtJa:
            return 3072;
    }
    return 8192;
}

int decoderLayers(AsrModelVersion version) {
    return version == AsrModelVersion::tdtCtc110m ? 1 : 2;
}

int encoderHiddenSize(AsrModelVersion version) {
    return version == AsrModelVersion::tdtCtc110m ? 512 : 1024;
}

bool hasFusedEncoder(AsrModelVersion version) {
    return version == AsrModelVersion::tdtCtc110m;
}

bool isV3Family(AsrModelVersion version) {
    return version == AsrModelVersion::v3 || version == AsrModelVersion::redux ||
           version == AsrModelVersion::ultra;
}

}  // namespace korvane::speech
