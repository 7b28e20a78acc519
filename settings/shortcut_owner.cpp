#include "settings/shortcut_owner.h"

#include <fmt/format.h>

#include "core/localized.h"

namespace korvane {

std::string ShortcutOwner::title() const {
    using enum Kind;
    switch (kind_) {
        case assistantPanel:
            return fmt::format(fmt::runtime(localized("ShortcutOwner", "{} (in panel)")),
                               korvane::title(action_));
        case recording:
            return localized("ShortcutOwner", "Start Recording");
        case translate:
            return localized("ShortcutOwner", "Translate Dictation");
        case correctSelection:
            return localized("ShortcutOwner", "Correct Selection");
        case editSelection:
            return localized("ShortcutOwner", "Edit Selection");
        case translateSelection:
            return localized("ShortcutOwner", "Translate Selection");
        case assistant:
            return localized("ShortcutOwner", "AI Assistant");
        case askBar:
            return localized("ShortcutOwner", "Ask Korvane");
        case quickPanel:
            return localized("ShortcutOwner", "Quick Controls");
        case openSettings:
            return localized("ShortcutOwner", "Open Settings");
        case assistantAnswer:
            return localized("ShortcutOwner", "Assistant: Answer");
        case assistantListen:
            return localized("ShortcutOwner", "Assistant: Listen");
        case meetingRecord:
            return localized("ShortcutOwner", "Record a Meeting");
        case screenshot:
            return localized("ShortcutOwner", "Capture Area");
        case screenshotText:
            return localized("ShortcutOwner", "Capture Text");
        case screenRecording:
            return localized("ShortcutOwner", "Start or Stop Screen Recording");
        case colorPicker:
            return localized("ShortcutOwner", "Pick Color");
        case cameraMirror:
            return localized("ShortcutOwner", "Show Camera Mirror");
        case microphoneMute:
            return localized("ShortcutOwner", "Mute Microphone");
        case reminder:
            return localized("ShortcutOwner", "Add a Reminder");
        case island:
            return localized("ShortcutOwner", "Open Island");
    }
    return {};
}

}  // namespace korvane
