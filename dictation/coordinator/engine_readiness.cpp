#include "dictation/coordinator/engine_readiness.h"

#include <fmt/core.h>

#include "core/localized.h"
#include "dictation/coordinator/dictation_feedback.h"
#include "dictation/transcription/transcription_service.h"
#include "settings/app_settings.h"

namespace korvane {

namespace {

bool namesRemoteEngine(const std::string& engineID) {
    return engineID.starts_with("remote:");
}

}  // namespace

EngineReadiness::EngineReadiness(EngineReadinessEnvironment environment)
    : env_(std::move(environment)) {}

SpeechModelChoice EngineReadiness::selectedSpeechModel() const {
    return env_.speechModel(env_.settings.selectedModelID.get());
}

bool EngineReadiness::cleanupReady() const {
    return env_.engineReady && env_.engineReady(env_.settings.cleanupEngineID.get());
}

bool EngineReadiness::translationReady() const {
    return env_.translationAvailable && env_.engineReady &&
           env_.engineReady(env_.settings.translationEngineID.get());
}

bool EngineReadiness::speechModelMissing(const SpeechModelChoice& model) {
    if (model.downloaded)
        return false;
    env_.feedback.showError(
        fmt::format(fmt::runtime(localized("Coordinator", "Download {} first.")), model.name));
    env_.feedback.openSettings({SettingsPane::dictation, DictationSettingsPage::speechModel});
    return true;
}

bool EngineReadiness::ensureCleanupReady(bool passAvailable) {
    if (passAvailable && cleanupReady())
        return true;
    env_.feedback.showError(cleanupUnavailableMessage());
    env_.feedback.openSettings({SettingsPane::dictation, DictationSettingsPage::cleanup});
    return false;
}

bool EngineReadiness::ensureTranslationReady() {
    if (translationReady())
        return true;
    env_.feedback.showError(translationUnavailableMessage());
    env_.feedback.openSettings({SettingsPane::dictation, DictationSettingsPage::translation});
    return false;
}

std::string EngineReadiness::translationUnavailableMessage() const {
    return namesRemoteEngine(env_.settings.translationEngineID.get())
               ? localized("Coordinator", "Can't reach the LLM server. Is it running?")
               : localized("Coordinator", "Download the translation model first.");
}

std::string EngineReadiness::cleanupUnavailableMessage() const {
    return namesRemoteEngine(env_.settings.cleanupEngineID.get())
               ? localized("Coordinator", "Can't reach the LLM server. Is it running?")
               : localized("Coordinator", "Download the cleanup model first.");
}

void EngineReadiness::followEngineSettings(std::function<void()> changed) {
    auto refresh = [changed = std::move(changed)](const auto&) { changed(); };
    cancellables_.push_back(env_.settings.cleanupEngineID.subscribe(refresh));
    cancellables_.push_back(env_.settings.translationEngineID.subscribe(refresh));
    cancellables_.push_back(env_.settings.polishModelID.subscribe(refresh));
    cancellables_.push_back(env_.settings.remoteModels.subscribe(refresh));
}

void EngineReadiness::followKeepModelReady() {
    if (env_.settings.keepModelReady.get())
        prewarmSelectedModel();
    cancellables_.push_back(env_.settings.keepModelReady.subscribe([this](bool on) {
        if (on)
            prewarmSelectedModel();
    }));
    cancellables_.push_back(env_.settings.selectedModelID.subscribe([this](const std::string&) {
        if (env_.settings.keepModelReady.get())
            prewarmSelectedModel();
    }));
}

void EngineReadiness::prewarmSelectedModel() {
    const SpeechModelChoice model = selectedSpeechModel();
    if (env_.speechModelInstalled && !env_.speechModelInstalled(model.engine))
        return;
    env_.transcription.prewarm(model.engine);
}

}  // namespace korvane
