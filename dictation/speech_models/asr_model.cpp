#include "dictation/speech_models/asr_model.h"

#include <algorithm>

#include "core/localized.h"
#include "settings/app_settings.h"
#include "speech/hub/model_registry.h"

namespace korvane {

namespace {

std::string hubPage(std::string_view repository) {
    return std::string(speech::ModelRegistry::publicHubUrl) + "/" + std::string(repository);
}

std::vector<ASRModel> makeSpeechModelCatalogue() {
    std::vector<ASRModel> models;
    // The system's recogniser, PocketSphinx, named for what runs here. Its id keeps the stored
    // value of earlier versions.
    models.push_back({
        .id = std::string(kSystemSpeechModelID),
        .engine = ModelEngine::pocketSphinx,
        .name = "PocketSphinx",
        .vendor = "CMU Sphinx",
        .detail = localizable("ASRModel",
                              "The system's on-device transcription engine. Realtime, low-power, "
                              "and system-maintained."),
        .languages = localizable("ASRModel", "Multilingual"),
        .sizeDescription = localizable("ASRModel", "System"),
        .symbol = "desktopcomputer",
        .languageCodes = std::nullopt,
        .supportsStreaming = true,
        .canDelete = false,
        .license = std::nullopt,
        .licenseURL = std::nullopt,
        .basedOn = std::nullopt,
        .sizeBytes = 0,
    });
    models.push_back({
        .id = "parakeet-ultra-0.6b-int8",
        .engine = ModelEngine::parakeetUltra,
        .name = "Parakeet Ultra 0.6B",
        .vendor = "Moondream",
        .detail = localizable("ASRModel",
                              "NVIDIA's Parakeet v3, retrained by Moondream for higher accuracy "
                              "across its 25 languages at the same speed."),
        .languages = localizable("ASRModel", "English and other 24 European languages"),
        .sizeDescription = localizable("ASRModel", "632 MB"),
        .symbol = "waveform.badge.mic",
        .languageCodes =
            std::vector<std::string>{"bg", "hr", "cs", "da", "nl", "en", "et", "fi", "fr",
                                     "de", "el", "hu", "it", "lv", "lt", "mt", "pl", "pt",
                                     "ro", "sk", "sl", "es", "sv", "ru", "uk"},
        .supportsStreaming = false,
        .canDelete = true,
        .license = "CC BY 4.0",
        .licenseURL = hubPage("moondream/parakeet-ultra"),
        .basedOn = "NVIDIA Parakeet TDT 0.6B v3",
        .sizeBytes = 632300000,
    });
    models.push_back({
        .id = "nemotron-multilingual-0.6b-2240ms",
        .engine = ModelEngine::nemotronMultilingual,
        .name = "Nvidia Nemotron 3.5 Streaming 0.6B",
        .vendor = "Nvidia",
        .detail = localizable("ASRModel",
                              "NVIDIA's newest-generation streaming ASR with automatic language "
                              "detection and strong accuracy across 100+ languages."),
        .languages = localizable("ASRModel", "Multilingual (100+ languages)"),
        .sizeDescription = localizable("ASRModel", "\u2248 670 MB"),
        .symbol = "waveform.badge.mic",
        .languageCodes = std::nullopt,
        .supportsStreaming = true,
        .canDelete = true,
        .license = "OpenMDW 1.1",
        .licenseURL = hubPage("nvidia/nemotron-3.5-asr-streaming-0.6b"),
        .basedOn = std::nullopt,
        .sizeBytes = 670000000,
    });
    models.push_back({
        .id = "sensevoice-small-int8",
        .engine = ModelEngine::senseVoiceInt8,
        .name = "SenseVoice Small INT8",
        .vendor = "Alibaba",
        .detail = localizable("ASRModel",
                              "Fast, lightweight multilingual ASR with speech-emotion and "
                              "audio-event detection. Great quality for its size."),
        .languages = localizable("ASRModel", "Chinese, English, Japanese, Korean, Cantonese"),
        .sizeDescription = localizable("ASRModel", "\u2248 1.5 GB"),
        .symbol = "waveform.badge.mic",
        .languageCodes = std::vector<std::string>{"zh", "yue", "en", "ja", "ko"},
        .supportsStreaming = false,
        .canDelete = true,
        .license = "FunASR Model License",
        .licenseURL = hubPage("FunAudioLLM/SenseVoiceSmall"),
        .basedOn = std::nullopt,
        .sizeBytes = 1500000000,
    });
    return models;
}

}  // namespace

const std::vector<ASRModel>& ASRModel::all() {
    static const std::vector<ASRModel> catalogue = makeSpeechModelCatalogue();
    return catalogue;
}

std::optional<ASRModel> ASRModel::find(std::string_view id) {
    const auto& models = all();
    auto found = std::find_if(models.begin(), models.end(),
                              [id](const ASRModel& model) { return model.id == id; });
    if (found == models.end())
        return std::nullopt;
    return *found;
}

ASRModel ASRModel::model(std::string_view id) {
    if (auto found = find(id))
        return *found;
    if (auto fallback = find(kSystemSpeechModelID))
        return *fallback;
    return all().front();
}

std::string ASRModel::localizedDetail() const {
    return localized("ASRModel", detail.c_str());
}

std::string ASRModel::localizedLanguages() const {
    return localized("ASRModel", languages.c_str());
}

std::string ASRModel::localizedSizeDescription() const {
    return localized("ASRModel", sizeDescription.c_str());
}

std::string ASRModel::resolvedLanguage(std::string_view code) const {
    if (code == "auto" || !languageCodes || languageCodes->empty())
        return std::string(code);
    if (std::find(languageCodes->begin(), languageCodes->end(), code) != languageCodes->end())
        return std::string(code);
    return "auto";
}

std::vector<TranslationLanguage> ASRModel::languagesByName(std::string_view locale) const {
    std::vector<TranslationLanguage> languages;
    if (!languageCodes)
        return languages;
    for (auto& code : TranslationLanguage::sortedByName(*languageCodes, locale))
        languages.push_back({std::move(code)});
    return languages;
}

const std::vector<RetiredASRModel>& RetiredASRModel::all() {
    static const std::vector<RetiredASRModel> retired{
        {"qwen3-asr-0.6b-int8", "Qwen3-ASR 0.6B INT8", std::string(kSystemSpeechModelID),
         "qwen3-asr-0.6b"},
        {"parakeet-tdt-0.6b-v3-int8", "Nvidia Parakeet Tdt 0.6B V3 INT8",
         "parakeet-ultra-0.6b-int8", "parakeet-tdt-0.6b-v3"},
    };
    return retired;
}

std::optional<RetiredASRModel> RetiredASRModel::find(std::string_view id) {
    const auto& retired = all();
    auto found = std::find_if(retired.begin(), retired.end(),
                              [id](const RetiredASRModel& model) { return model.id == id; });
    if (found == retired.end())
        return std::nullopt;
    return *found;
}

void useSpeechModelCatalogue(AppSettingsEnvironment& environment) {
    environment.speechModelExists = [](std::string_view id) {
        return ASRModel::find(id).has_value();
    };
    environment.retiredSpeechModelReplacement =
        [](std::string_view id) -> std::optional<std::string> {
        if (auto retired = RetiredASRModel::find(id))
            return retired->replacementID;
        return std::nullopt;
    };
}

}  // namespace korvane
