#pragma once

// The settings of dictation itself: the speech model and language, how the microphone signal is
// judged, what Escape does, the start and stop sounds, the clipboard copy and the dictation
// history. One group of AppSettings (app_settings.h); each key is the member's name.

#include <string>
#include <vector>

#include "settings/dictation/sound_theme.h"
#include "settings/storage/setting.h"
#include "settings/tools/history_retention.h"

namespace korvane {

struct SettingsLoad;

struct DictationSettings {
    explicit DictationSettings(const SettingsLoad& load);

    // Id of the chosen speech model; empty until one is chosen. An id the catalogue no longer
    // has is replaced when the settings load.
    Setting<std::string> selectedModelID;
    Setting<std::string> dictationLanguage;  // a language code, or "auto"
    Setting<bool> keepModelReady;
    Setting<bool> voiceCommandsEnabled;
    Setting<bool> directInput;
    Setting<bool> voiceThresholdEnabled;
    Setting<double> voiceThreshold;        // loads limited to 0.02 ... 0.8
    Setting<double> minSpeechDuration;     // loads limited to 0 ... 5
    Setting<double> speechSilenceTimeout;  // seconds; loads limited to 0.5 ... 3
    Setting<std::string> inputDeviceUID;   // empty: the system's default input
    Setting<bool> escToStop;
    Setting<bool> processAudioAfterEsc;
    Setting<bool> playSoundEffect;
    Setting<SoundTheme> soundTheme;
    Setting<bool> saveTextToClipboard;
    Setting<bool> historyEnabled;
    Setting<HistoryRetention> historyRetention;
    Setting<std::vector<std::string>> pinnedLanguages;  // language codes
};

}  // namespace korvane
