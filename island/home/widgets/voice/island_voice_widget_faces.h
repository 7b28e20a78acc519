#pragma once

// The faces of the Dictate, Microphone and AI Assistant widgets. Dictate: idle, the selected
// speech model under the title, its language (or "Auto") as the value and Start Dictating in pink;
// recording, the running time in the style's accent with a lit stop button; while the text is
// processed, the status over the working dots, and once done the status over a check, without a
// button. Microphone: "On" in green with the dictation
// microphone's name and Mute, or "Muted" in red with "Every app hears silence" and Unmute.
// Assistant: "Assist" at half white and Start listening while nothing listens; listening, the
// headline, the running time (or "Listening" before it has a start), a recording dot and a lit
// button that stops the leading mode. Chat: the name of the chat's engine under the title, an invitation to ask at
// 45 % white and a violet button that asks. Pure; any thread.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dictation/capture/audio_device.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/home/widgets/island_widget_face.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

struct IslandDictateWidgetState {
    DictationIndicator::Phase phase;
    HUDStyle style;
    std::string selectedModelID;
    std::string dictationLanguage;
};

// `locale` an ICU locale id, empty for the process's.
IslandWidgetFace islandDictateWidgetFace(const IslandDictateWidgetState& state, WallTime now,
                                         std::string_view locale = {});

// `devices` the input devices known, `inputDeviceUID` the dictation's ("" for the system's).
IslandWidgetFace islandMicrophoneWidgetFace(bool muted,
                                            const std::vector<AudioInputDevice>& devices,
                                            std::string_view inputDeviceUID);

struct IslandAssistantWidgetState {
    std::set<AssistantMode> modes;
    std::optional<AssistantMode> leading;
    std::string title;
    std::optional<WallTime> startedAt;
};

IslandWidgetFace islandAssistantWidgetFace(const IslandAssistantWidgetState& state, WallTime now,
                                           std::string_view locale = {});

// `engineName` the display name of the engine the chat answers with.
IslandWidgetFace islandChatWidgetFace(std::string engineName);

}  // namespace korvane
