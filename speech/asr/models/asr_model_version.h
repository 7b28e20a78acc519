#pragma once

// AsrModelVersion: the six Parakeet token-and-duration transducer versions the speech package
// knows, each tied to one model repository, with its local folder, file names and the constants
// the recogniser relies on (blank id, decoder layers, encoder width, whether the encoder lives in
// the preprocessor, whether it belongs to the v3 family). Pure functions of the case; safe from
// any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "speech/models/repo.h"

namespace korvane::speech {

enum class AsrModelVersion : std::uint8_t { v2, v3, redux, ultra, tdtCtc110m, tdtJa };

inline constexpr std::array<AsrModelVersion, 6> allAsrModelVersions{
    AsrModelVersion::v2,    AsrModelVersion::v3,         AsrModelVersion::redux,
    AsrModelVersion::ultra, AsrModelVersion::tdtCtc110m, AsrModelVersion::tdtJa};

// The model files of a version besides "Preprocessor.mlmodelc".
struct AsrModelFileNames {
    // None when the preprocessor holds the encoder (tdtCtc110m).
    std::optional<std::string> encoder;
    std::string decoder;
    std::string joint;
    std::string vocabulary;

    bool operator==(const AsrModelFileNames&) const = default;
};

// "v2", "v3", "redux", "ultra", "tdtCtc110m", "tdtJa".
std::string_view name(AsrModelVersion version);

// The repository the version's models come from.
Repo repo(AsrModelVersion version);
// The version's folder under the models directory (folderName of its repository), e.g.
// "parakeet-ultra".
std::string localFolderName(AsrModelVersion version);

// Encoder, decoder, joint and vocabulary file names; the precision picks the v3 encoder and is
// ignored by the other versions.
AsrModelFileNames fileNames(AsrModelVersion version, ParakeetEncoderPrecision encoderPrecision =
                                                         ParakeetEncoderPrecision::int8);

// The variant text the hub receives for a version: the precision's text for v3, else none.
std::optional<std::string> hubVariant(AsrModelVersion version,
                                      ParakeetEncoderPrecision encoderPrecision);

// Token id of the blank symbol; a complete vocabulary has a piece for every id below it.
std::int64_t blankId(AsrModelVersion version);
// Layer count of the prediction network (1 or 2).
int decoderLayers(AsrModelVersion version);
int encoderHiddenSize(AsrModelVersion version);
// True when the preprocessor model also runs the encoder (tdtCtc110m).
bool hasFusedEncoder(AsrModelVersion version);
// v3, redux and ultra.
bool isV3Family(AsrModelVersion version);

}  // namespace korvane::speech
