#include "settings/shortcut_owner.h"

#include <string_view>

namespace korvane {

std::string ShortcutOwner::title() const {
    using enum Kind;
    switch (kind_) {
        case assistantPanel:
            return std::string(korvane::title(action_)) + " (in panel)";
        case recording:
            return "Start Recording";
        case translate:
            return "Translate Dictation";
        case correctSelection:
            return "Correct Selection";
        case editSelection:
            return "Edit Selection";
        case translateSelection:
            return "Translate Selection";
        case assistant:
            return "AI Assistant";
        case askBar:
            return "Ask Korvane";
        case quickPanel:
            return "Quick Controls";
        case openSettings:
            return "Open Settings";
        case assistantAnswer:
            return "Assistant: Answer";
        case assistantListen:
            return "Assistant: Listen";
        case meetingRecord:
            return "Record a Meeting";
        case screenshot:
            return "Capture Area";
        case screenshotText:
            return "Capture Text";
        case screenRecording:
            return "Start or Stop Screen Recording";
        case colorPicker:
            return "Pick Color";
        case cameraMirror:
            return "Show Camera Mirror";
        case microphoneMute:
            return "Mute Microphone";
        case reminder:
            return "Add a Reminder";
        case island:
            return "Open Ridud";
    }
    return {};
}

}  // namespace korvane
