#include "settings/engines/engine_settings.h"

#include "settings/dictation/translation_language.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/storage/settings_load.h"

namespace korvane {
namespace {

// Clean-up was once a mode text: absent or "off" meant off, any other mode on.
bool cleanupEnabledOf(const SettingsReader& read) {
    if (auto stored = read.flag("cleanupEnabled"))
        return *stored;
    const auto legacyMode = read.text("cleanupMode");
    return legacyMode && *legacyMode != "off";
}

// The meeting and chat engines began as copies of the live-answers engine.
std::string assistantModeEngineOf(const SettingsReader& read, std::string_view key) {
    if (auto own = read.text(key))
        return *own;
    return read.text("assistantEngineID").value_or(std::string(PolishEngineChoice::kBuiltinID));
}

std::string supportedOr(const std::string& code, std::string_view fallback) {
    if (auto supported = TranslationLanguage::supported(code))
        return *supported;
    if (auto supported = TranslationLanguage::supported(fallback))
        return *supported;
    return TranslationLanguage::all().front().code;
}

}  // namespace

EngineSettings::EngineSettings(const SettingsLoad& load)
    : cleanupEnabled(load.with<Setting<bool>>("cleanupEnabled", cleanupEnabledOf(load.read))),
      keepPolishModelReady(load.flag("keepPolishModelReady", false)),
      polishModelID(load.defaults, "polishModelID", load.polishModelID),
      cleanupEngineID(load.text("cleanupEngineID", std::string(PolishEngineChoice::kBuiltinID))),
      translationEngineID(
          load.text("translationEngineID", std::string(PolishEngineChoice::kBuiltinID))),
      assistantEngineID(
          load.text("assistantEngineID", std::string(PolishEngineChoice::kBuiltinID))),
      assistantMeetingEngineID(load.with<Setting<std::string>>(
          "assistantMeetingEngineID",
          assistantModeEngineOf(load.read, "assistantMeetingEngineID"))),
      assistantChatEngineID(load.with<Setting<std::string>>(
          "assistantChatEngineID", assistantModeEngineOf(load.read, "assistantChatEngineID"))),
      remoteModels(RemoteModelListSetting::load(load.defaults, "remoteModels")),
      translationTargetLanguage(load.text("translationTargetLanguage", "en")),
      selectionTranslationTargetLanguage(load.text("selectionTranslationTargetLanguage", "en")) {}

std::string EngineSettings::translationTarget() const {
    return supportedOr(translationTargetLanguage.get(), "es");
}

std::string EngineSettings::selectionTranslationTarget() const {
    return supportedOr(selectionTranslationTargetLanguage.get(), "en");
}

}  // namespace korvane
