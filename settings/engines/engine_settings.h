#pragma once

// The settings that choose which text engine does what: clean-up, the local polish model, the
// engine of clean-up, translation and the three assistant modes, the user's remote engines and
// the two translation targets. An engine choice is a text read by PolishEngineChoice
// ("builtin", or "remote:" and a remote model's id). One group of AppSettings (app_settings.h);
// each key is the member's name.

#include <string>
#include <vector>

#include "settings/engines/polish_model_setting.h"
#include "settings/engines/remote_model_list_setting.h"
#include "settings/storage/setting.h"

namespace korvane {

struct SettingsLoad;

// The id of the default local polish model, which an absent or unknown stored id loads as when no
// catalogue is wired in.
inline constexpr std::string_view kDefaultPolishModelID = "gemma-4-e2b-it-qat-gguf";

struct EngineSettings {
    explicit EngineSettings(const SettingsLoad& load);

    Setting<bool> cleanupEnabled;
    Setting<bool> keepPolishModelReady;
    PolishModelSetting polishModelID;
    Setting<std::string> cleanupEngineID;
    Setting<std::string> translationEngineID;
    Setting<std::string> assistantEngineID;         // live answers
    Setting<std::string> assistantMeetingEngineID;  // meeting notes
    Setting<std::string> assistantChatEngineID;     // chat
    RemoteModelListSetting remoteModels;
    Setting<std::string> translationTargetLanguage;           // dictation translates into this
    Setting<std::string> selectionTranslationTargetLanguage;  // selections translate into this

    // The language code a dictation translates into: translationTargetLanguage when it is a
    // supported translation language, else "es", else the first supported language.
    std::string translationTarget() const;
    // The same for selections, over selectionTranslationTargetLanguage, falling back to "en".
    std::string selectionTranslationTarget() const;
};

}  // namespace korvane
