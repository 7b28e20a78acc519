#include "settings/window/settings_pane.h"

#include <array>

#include "core/localized.h"

namespace korvane {
namespace {

// Korvane has no updater of its own, so the pane has no update settings for a search to find.
constexpr std::array kGeneralKeywords{
    localizable("SettingsWindow", "Interface Language"),
    localizable("SettingsWindow", "Launch at Login"),
    localizable("SettingsWindow", "Permissions"),
    localizable("SettingsWindow", "Microphone"),
    localizable("SettingsWindow", "Accessibility"),
    localizable("SettingsWindow", "Screen Recording"),
    localizable("SettingsWindow", "Notifications"),
    localizable("SettingsWindow", "Version"),
    localizable("SettingsWindow", "System Audio"),
};
constexpr std::array kIslandKeywords{
    localizable("SettingsWindow", "Korvane Island"),
    localizable("SettingsWindow", "Dynamic Island"),
    localizable("SettingsWindow", "Hover to Open"),
    localizable("SettingsWindow", "Auto-Collapse"),
    localizable("SettingsWindow", "Show Over Full-Screen Apps"),
    localizable("SettingsWindow", "Position"),
    localizable("SettingsWindow", "Bottom"),
    localizable("SettingsWindow", "Free"),
    localizable("SettingsWindow", "Shape"),
    localizable("SettingsWindow", "Pill"),
    localizable("SettingsWindow", "Appearance"),
};
constexpr std::array kDictationKeywords{
    localizable("SettingsWindow", "Start Recording"),
    localizable("SettingsWindow", "Push to Talk"),
    localizable("SettingsWindow", "Microphone"),
    localizable("SettingsWindow", "Input Device"),
    localizable("SettingsWindow", "Input Level"),
    localizable("SettingsWindow", "Test"),
    localizable("SettingsWindow", "Spoken Language"),
    localizable("SettingsWindow", "Detect Automatically"),
    localizable("SettingsWindow", "Dictation Language"),
    localizable("SettingsWindow", "Voice"),
};
constexpr std::array kSelectedTextKeywords{
    localizable("SettingsWindow", "Correct Selection"),
    localizable("SettingsWindow", "Edit Selection"),
    localizable("SettingsWindow", "Translate Selection"),
    localizable("SettingsWindow", "Translate Selected Text Into"),
    localizable("SettingsWindow", "Voice Edit"),
    localizable("SettingsWindow", "Rewrite"),
    localizable("SettingsWindow", "Cleanup Engine"),
    localizable("SettingsWindow", "Translation Engine"),
    localizable("SettingsWindow", "Show Translation In"),
};
constexpr std::array kAssistantKeywords{
    localizable("SettingsWindow", "AI Assistant"),
    localizable("SettingsWindow", "Assistant"),
    localizable("SettingsWindow", "Interview"),
    localizable("SettingsWindow", "Meeting"),
    localizable("SettingsWindow", "Call"),
    localizable("SettingsWindow", "Answer Questions Automatically"),
    localizable("SettingsWindow", "Answer"),
    localizable("SettingsWindow", "Language"),
    localizable("SettingsWindow", "Engine"),
    localizable("SettingsWindow", "System Audio"),
    localizable("SettingsWindow", "Window Opacity"),
    localizable("SettingsWindow", "Opacity"),
    localizable("SettingsWindow", "Transparency"),
    localizable("SettingsWindow", "Session History"),
    localizable("SettingsWindow", "Save Assistant Sessions"),
    localizable("SettingsWindow", "Keep Sessions For"),
    localizable("SettingsWindow", "Models"),
    localizable("SettingsWindow", "Meeting Notes"),
    localizable("SettingsWindow", "Chat in the Island"),
    localizable("SettingsWindow", "Session Templates"),
    localizable("SettingsWindow", "Meeting Output"),
    localizable("SettingsWindow", "Notes Shape"),
    localizable("SettingsWindow", "Recurring Series"),
    localizable("SettingsWindow", "Who Else Is in the Meeting"),
    localizable("SettingsWindow", "Who You Are"),
    localizable("SettingsWindow", "Background"),
    localizable("SettingsWindow", "Audio Sources"),
    localizable("SettingsWindow", "Your Voice (Microphone)"),
    localizable("SettingsWindow", "Cancel Speaker Echo"),
    localizable("SettingsWindow", "Auto Mode"),
};
constexpr std::array kCalendarKeywords{
    localizable("SettingsWindow", "Calendar"),
    localizable("SettingsWindow", "Meetings"),
    localizable("SettingsWindow", "Meeting"),
    localizable("SettingsWindow", "Events"),
    localizable("SettingsWindow", "Attendees"),
    localizable("SettingsWindow", "Who else"),
    localizable("SettingsWindow", "Google Calendar"),
    localizable("SettingsWindow", "Outlook"),
    localizable("SettingsWindow", "Exchange"),
    localizable("SettingsWindow", "iCloud"),
    localizable("SettingsWindow", "Attach"),
    localizable("SettingsWindow", "Match"),
    localizable("SettingsWindow", "Recurring"),
    localizable("SettingsWindow", "Series"),
    localizable("SettingsWindow", "Privacy"),
    localizable("SettingsWindow", "Attendee Names"),
    localizable("SettingsWindow", "Connect My Calendar"),
    localizable("SettingsWindow", "Calendars to Watch"),
    localizable("SettingsWindow", "Before a Meeting Starts"),
    localizable("SettingsWindow", "When the Meeting Ends"),
};
constexpr std::array kHistoryKeywords{
    localizable("SettingsWindow", "Assistant Sessions"),
    localizable("SettingsWindow", "Sessions"),
    localizable("SettingsWindow", "Session History"),
    localizable("SettingsWindow", "Answers"),
    localizable("SettingsWindow", "Keep Sessions For"),
    localizable("SettingsWindow", "Retention"),
    localizable("SettingsWindow", "Export"),
    localizable("SettingsWindow", "Clear All"),
};
constexpr std::array kEngineModelsKeywords{
    localizable("SettingsWindow", "Engine"),
    localizable("SettingsWindow", "Engine Models"),
    localizable("SettingsWindow", "Remote Models"),
    localizable("SettingsWindow", "LLM"),
    localizable("SettingsWindow", "LLM Server"),
    localizable("SettingsWindow", "Ollama"),
    localizable("SettingsWindow", "LM Studio"),
    localizable("SettingsWindow", "Add Model"),
    localizable("SettingsWindow", "Gemma"),
    localizable("SettingsWindow", "On-Device Model"),
    localizable("SettingsWindow", "API Key"),
    localizable("SettingsWindow", "Test Connection"),
    localizable("SettingsWindow", "Update"),
    localizable("SettingsWindow", "Model Update"),
    localizable("SettingsWindow", "Version"),
};
constexpr std::array kShortcutKeywords{
    localizable("SettingsWindow", "Start Recording"),
    localizable("SettingsWindow", "Stop Recording"),
    localizable("SettingsWindow", "Trigger"),
    localizable("SettingsWindow", "Key Combo"),
    localizable("SettingsWindow", "Double-Tap"),
    localizable("SettingsWindow", "Hold"),
    localizable("SettingsWindow", "Push to Talk"),
    localizable("SettingsWindow", "Modifier"),
    localizable("SettingsWindow", "Translate"),
    localizable("SettingsWindow", "Translation Shortcut"),
    localizable("SettingsWindow", "Correct Selection"),
    localizable("SettingsWindow", "Translate Selection"),
    localizable("SettingsWindow", "Edit Selection"),
    localizable("SettingsWindow", "Voice Edit"),
    localizable("SettingsWindow", "Rewrite"),
    localizable("SettingsWindow", "AI Assistant"),
    localizable("SettingsWindow", "Answer"),
    localizable("SettingsWindow", "Start or Stop Listening"),
    localizable("SettingsWindow", "Record a Meeting"),
    localizable("SettingsWindow", "Panel Shortcuts"),
    localizable("SettingsWindow", "Screenshots and Recordings"),
    localizable("SettingsWindow", "Capture Area"),
    localizable("SettingsWindow", "Capture Text"),
    localizable("SettingsWindow", "Start or Stop Screen Recording"),
    localizable("SettingsWindow", "Pick Color"),
    localizable("SettingsWindow", "Mute Microphone"),
    localizable("SettingsWindow", "Open Island"),
    localizable("SettingsWindow", "Quick Controls"),
    localizable("SettingsWindow", "Ask Korvane"),
    localizable("SettingsWindow", "Open Settings"),
};

}  // namespace

const char* settingsPaneTitle(SettingsPane pane) {
    switch (pane) {
        case SettingsPane::general:
            return localizable("SettingsWindow", "General");
        case SettingsPane::island:
            return localizable("SettingsWindow", "Island");
        case SettingsPane::dictation:
            return localizable("SettingsWindow", "Dictation");
        case SettingsPane::selectedText:
            return localizable("SettingsWindow", "Selected Text");
        case SettingsPane::assistant:
            return localizable("SettingsWindow", "AI Assistant");
        case SettingsPane::calendar:
            return localizable("SettingsWindow", "Calendar");
        case SettingsPane::history:
            return localizable("SettingsWindow", "History");
        case SettingsPane::engineModels:
            return localizable("SettingsWindow", "Engine Models");
        case SettingsPane::shortcut:
            return localizable("SettingsWindow", "Shortcut");
    }
    return "";
}

const char* settingsPaneSymbol(SettingsPane pane) {
    switch (pane) {
        case SettingsPane::general:
            return "gearshape.fill";
        case SettingsPane::island:
            return "capsule.fill";
        case SettingsPane::dictation:
            return "mic.fill";
        case SettingsPane::selectedText:
            return "character.cursor.ibeam";
        case SettingsPane::assistant:
            return "bubble.left.and.text.bubble.right.fill";
        case SettingsPane::calendar:
            return "calendar";
        case SettingsPane::history:
            return "clock.fill";
        case SettingsPane::engineModels:
            return "cpu.fill";
        case SettingsPane::shortcut:
            return "keyboard";
    }
    return "";
}

SettingsTint settingsPaneTint(SettingsPane pane) {
    switch (pane) {
        case SettingsPane::general:
            return SettingsTint::gray;
        case SettingsPane::island:
            return SettingsTint::darkGray;
        case SettingsPane::dictation:
            return SettingsTint::blue;
        case SettingsPane::selectedText:
            return SettingsTint::orange;
        case SettingsPane::assistant:
            return SettingsTint::cyan;
        case SettingsPane::calendar:
            return SettingsTint::red;
        case SettingsPane::history:
            return SettingsTint::teal;
        case SettingsPane::engineModels:
            return SettingsTint::mint;
        case SettingsPane::shortcut:
            return SettingsTint::indigo;
    }
    return SettingsTint::gray;
}

std::span<const char* const> settingsPaneKeywords(SettingsPane pane) {
    switch (pane) {
        case SettingsPane::general:
            return kGeneralKeywords;
        case SettingsPane::island:
            return kIslandKeywords;
        case SettingsPane::dictation:
            return kDictationKeywords;
        case SettingsPane::selectedText:
            return kSelectedTextKeywords;
        case SettingsPane::assistant:
            return kAssistantKeywords;
        case SettingsPane::calendar:
            return kCalendarKeywords;
        case SettingsPane::history:
            return kHistoryKeywords;
        case SettingsPane::engineModels:
            return kEngineModelsKeywords;
        case SettingsPane::shortcut:
            return kShortcutKeywords;
    }
    return {};
}

}  // namespace korvane
