#pragma once

// ModelEngine: the engine kind of a speech model of the catalogue; the transcription service keys
// its transcriber on it. Logged by its raw value, the case name.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class ModelEngine {
    parakeetUltra,         // the batch Parakeet recogniser of the speech package
    senseVoiceInt8,        // the SenseVoice single-shot recogniser of the speech package
    nemotronMultilingual,  // the multilingual streaming recogniser of the speech package
    pocketSphinx,          // the system's recogniser, PocketSphinx, over the speech analyser
};

inline constexpr RawValueTable<ModelEngine, 4> kModelEngineRawValues{{
    {ModelEngine::parakeetUltra, "parakeetUltra"},
    {ModelEngine::senseVoiceInt8, "senseVoiceInt8"},
    {ModelEngine::nemotronMultilingual, "nemotronMultilingual"},
    {ModelEngine::pocketSphinx, "pocketSphinx"},
}};

inline constexpr auto allModelEngines = allCasesIn(kModelEngineRawValues);

constexpr std::string_view rawValue(ModelEngine engine) {
    return rawValueIn(kModelEngineRawValues, engine);
}

// The text earlier versions gave the system's recogniser; it still reads as that engine.
inline constexpr std::string_view kEarlierSystemEngineRawValue = "appleSpeech";

// Exact raw texts only: "parakeet" gives none.
constexpr std::optional<ModelEngine> modelEngineFromRawValue(std::string_view text) {
    if (text == kEarlierSystemEngineRawValue)
        return ModelEngine::pocketSphinx;
    return caseForRawValue(kModelEngineRawValues, text);
}

}  // namespace korvane
