#include "island/home/widgets/voice/island_voice_widget_faces.h"

#include <fmt/core.h>

#include <chrono>

#include "core/localized.h"
#include "dictation/speech_models/asr_model.h"
#include "island/strip/island_dictation_surface.h"
#include "island/tools/texts/duration_text.h"
#include "settings/dictation/translation_language.h"

namespace korvane {
namespace {

constexpr ColorValue kDictatePink{1.0, 0.42, 0.62};
constexpr ColorValue kMicrophoneGreen{0.45, 0.85, 0.5};
constexpr ColorValue kMutedRed{1.0, 0.27, 0.23};
constexpr ColorValue kAssistantAccent{0.3, 0.82, 0.96};
constexpr ColorValue kChatViolet{0.68, 0.55, 1.0};

std::string runningTime(WallTime since, WallTime now, std::string_view locale) {
    return clockDurationText(std::chrono::duration<double>(now - since).count(), locale);
}

// The language the selected model dictates in: "Auto" unless the model is Parakeet Ultra and a
// language is set.
std::string dictateLanguageLabel(const IslandDictateWidgetState& state, std::string_view locale) {
    const ASRModel model = ASRModel::model(state.selectedModelID);
    if (model.engine != ModelEngine::parakeetUltra || state.dictationLanguage == "auto")
        return localized("IslandVoiceWidgets", "Auto");
    return TranslationLanguage{state.dictationLanguage}.displayName(locale);
}

}  // namespace

IslandWidgetFace islandDictateWidgetFace(const IslandDictateWidgetState& state, WallTime now,
                                         std::string_view locale) {
    using Kind = DictationIndicator::Phase::Kind;
    IslandWidgetFace face;
    if (state.phase.kind == Kind::idle) {
        face.tint = kDictatePink;
        face.caption = ASRModel::model(state.selectedModelID).name;
        face.buttonSymbol = "waveform";
        face.buttonLabel = localized("IslandVoiceWidgets", "Start Dictating");
        face.value = dictateLanguageLabel(state, locale);
        face.accessibilityValue = face.value;
        return face;
    }
    const HudColor accent = state.style.tint();
    face.tint = ColorValue{accent.red, accent.green, accent.blue};
    face.caption = dictationTitle(state.phase, state.style);
    switch (state.phase.kind) {
        case Kind::recording:
            face.buttonSymbol = "stop.fill";
            face.buttonLabel = localized("IslandVoiceWidgets", "Listening — click to stop");
            face.buttonOn = true;
            face.value = runningTime(state.phase.recordingStart, now, locale);
            face.tone = IslandWidgetFace::Tone::tint;
            face.accessibilityValue = face.value;
            break;
        case Kind::processing:
            face.thinkingDots = true;
            face.tone = IslandWidgetFace::Tone::tint;
            break;
        case Kind::succeeded:
            face.valueSymbol = "checkmark.circle.fill";
            face.tone = IslandWidgetFace::Tone::tint;
            break;
        case Kind::idle:
            break;
    }
    return face;
}

IslandWidgetFace islandMicrophoneWidgetFace(bool muted,
                                            const std::vector<AudioInputDevice>& devices,
                                            std::string_view inputDeviceUID) {
    IslandWidgetFace face;
    if (muted) {
        face.symbol = "mic.slash.fill";
        face.tint = kMutedRed;
        face.caption = localized("IslandVoiceWidgets", "Every app hears silence");
        face.buttonSymbol = "mic.slash.fill";
        face.buttonLabel = localized("IslandVoiceWidgets", "Unmute");
        face.buttonOn = true;
        face.value = localized("IslandVoiceWidgets", "Muted");
        face.tone = IslandWidgetFace::Tone::tint;
    } else {
        face.tint = kMicrophoneGreen;
        face.caption = localized("IslandVoiceWidgets", "System Default");
        for (const AudioInputDevice& device : devices)
            if (device.uid == inputDeviceUID) {
                face.caption = device.name;
                break;
            }
        face.buttonSymbol = "mic.fill";
        face.buttonLabel = localized("IslandVoiceWidgets", "Mute");
        face.value = localized("IslandVoiceWidgets", "On");
    }
    face.accessibilityValue = face.value;
    return face;
}

IslandWidgetFace islandAssistantWidgetFace(const IslandAssistantWidgetState& state, WallTime now,
                                           std::string_view locale) {
    IslandWidgetFace face;
    face.buttonTint = kAssistantAccent;
    if (state.modes.empty() || !state.leading) {
        face.caption = localized("IslandVoiceWidgets", "Not listening");
        face.buttonSymbol = "waveform";
        face.buttonLabel = localized("IslandVoiceWidgets", "Start Listening");
        face.value = localized("IslandVoiceWidgets", "Assist");
        face.tone = IslandWidgetFace::Tone::half;
        face.accessibilityValue = face.value;
        return face;
    }
    face.symbol = "bubble.left.and.text.bubble.right.fill";
    face.caption = state.title;
    face.buttonSymbol = "stop.fill";
    face.buttonLabel = fmt::format(fmt::runtime(localized("IslandVoiceWidgets", "Stop {}")),
                                   title(*state.leading));
    face.buttonOn = true;
    face.value = state.startedAt ? runningTime(*state.startedAt, now, locale)
                                 : localized("IslandVoiceWidgets", "Listening");
    face.tone = IslandWidgetFace::Tone::tint;
    face.recordingDot = true;
    face.accessibilityValue = face.value;
    return face;
}

IslandWidgetFace islandChatWidgetFace(std::string engineName) {
    IslandWidgetFace face;
    face.caption = std::move(engineName);
    face.buttonSymbol = "arrow.up";
    face.buttonLabel = localized("IslandVoiceWidgets", "Ask Korvane");
    face.buttonTint = kChatViolet;
    face.value = localized("IslandVoiceWidgets", "Ask Korvane");
    face.tone = IslandWidgetFace::Tone::quiet;
    face.valueIsText = true;
    face.valueLines = 2;
    face.accessibilityValue = face.value;
    return face;
}

}  // namespace korvane
