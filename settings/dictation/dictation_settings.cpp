#include "settings/dictation/dictation_settings.h"

#include "settings/storage/settings_load.h"

namespace korvane {

DictationSettings::DictationSettings(const SettingsLoad& load)
    : selectedModelID(load.text("selectedModelID", "")),
      dictationLanguage(load.text("dictationLanguage", "auto")),
      keepModelReady(load.flag("keepModelReady", true)),
      voiceCommandsEnabled(load.flag("voiceCommandsEnabled", true)),
      directInput(load.flag("directInput", false)),
      voiceThresholdEnabled(load.flag("voiceThresholdEnabled", false)),
      voiceThreshold(load.clampedNumber("voiceThreshold", 0.1, 0.02, 0.8)),
      minSpeechDuration(load.clampedNumber("minSpeechDuration", 1.0, 0, 5)),
      speechSilenceTimeout(load.clampedNumber("speechSilenceTimeout", 2.0, 0.5, 3)),
      inputDeviceUID(load.text("inputDeviceUID", "")),
      escToStop(load.flag("escToStop", true)),
      processAudioAfterEsc(load.flag("processAudioAfterEsc", false)),
      playSoundEffect(load.flag("playSoundEffect", true)),
      soundTheme(load.enumeration("soundTheme", SoundTheme::tinkPop, soundThemeFromRawValue)),
      saveTextToClipboard(load.flag("saveTextToClipboard", false)),
      historyEnabled(load.flag("historyEnabled", true)),
      historyRetention(load.enumeration("historyRetention", HistoryRetention::month,
                                        historyRetentionFromRawValue)),
      pinnedLanguages(load.textList("pinnedLanguages")) {}

}  // namespace korvane
