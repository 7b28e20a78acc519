#pragma once

// The speech-model catalogue: the fixed list of speech-recognition models dictation can use, each
// with the engine that runs it, and the models earlier versions offered that are now retired.
// Every part of the program that needs the chosen speech model resolves the stored
// `selectedModelID` through ASRModel::model(), which never fails: an empty id, an id outside the
// catalogue and a retired id all give the system speech analyser's entry (ids compare exactly).
// Start-up replaces a retired stored id by its successor (settings/app_settings.cpp, over
// RetiredASRModel::find()).
//
// Plain values and pure functions; the lists are built once and are safe from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictation/model_engine.h"
#include "settings/dictation/translation_language.h"

namespace korvane {

struct AppSettingsEnvironment;

struct ASRModel {
    // Stable; the value stored in `selectedModelID`.
    std::string id;
    ModelEngine engine = ModelEngine::pocketSphinx;
    std::string name;
    std::string vendor;
    // One sentence in English; shown through localized("ASRModel", detail).
    std::string detail;
    // Display texts of the supported languages and of the download size, in English; shown through
    // localizedLanguages() and localizedSizeDescription().
    std::string languages;
    std::string sizeDescription;
    // The symbol drawn for the entry (resources/symbol_map.json).
    std::string symbol;
    // Codes the model accepts as dictation language; none: any code.
    std::optional<std::vector<std::string>> languageCodes;
    // Transcribes while the user speaks (a live stream during recording).
    bool supportsStreaming = false;
    // Its files belong to the program and may be deleted and reinstalled.
    bool canDelete = false;
    std::optional<std::string> license;
    // The model's page on the model hub.
    std::optional<std::string> licenseURL;
    std::optional<std::string> basedOn;
    // Download size; 0 for the system analyser, whose assets the system manages.
    std::int64_t sizeBytes = 0;

    bool operator==(const ASRModel&) const = default;

    // The four entries in catalogue order (system analyser, Parakeet Ultra, Nemotron, SenseVoice).
    static const std::vector<ASRModel>& all();
    // The entry whose id equals `id` exactly, else none.
    static std::optional<ASRModel> find(std::string_view id);
    // find(id), else the system analyser's entry: the effective model of a stored id.
    static ASRModel model(std::string_view id);

    // The detail sentence in the interface language.
    std::string localizedDetail() const;
    std::string localizedLanguages() const;
    std::string localizedSizeDescription() const;

    // The dictation language `code` as this model takes it: unchanged when it is "auto", when the
    // model lists no codes (or an empty list), or when the list holds it; otherwise "auto".
    std::string resolvedLanguage(std::string_view code) const;
    // The model's languages ordered by their names in `locale` (empty: the current locale), the
    // order of the dictation language pickers; empty for a model without a list.
    std::vector<TranslationLanguage> languagesByName(std::string_view locale = {}) const;
};

// A model earlier versions offered. Its files stay in `cacheDirectoryName` under the speech
// models folder until the user removes them.
struct RetiredASRModel {
    std::string id;
    std::string name;
    // The catalogue id that takes its place in a stored selection.
    std::string replacementID;
    std::string cacheDirectoryName;

    bool operator==(const RetiredASRModel&) const = default;

    static const std::vector<RetiredASRModel>& all();
    static std::optional<RetiredASRModel> find(std::string_view id);
};

// The id of the system speech analyser's entry, the catalogue's fallback.
inline constexpr std::string_view kSystemSpeechModelID = "apple-speech-analyzer";

// Gives the settings' start-up repair of `selectedModelID` this catalogue: an id outside it
// becomes its retired model's replacement, else the system analyser's id.
void useSpeechModelCatalogue(AppSettingsEnvironment& environment);

}  // namespace korvane
