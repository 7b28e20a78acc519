#pragma once

// ShortcutOwner: the feature a global shortcut belongs to. Twenty plain owners and
// `assistantPanel`, which carries one AssistantPanelAction; two owners are equal when they are the
// same kind and, for assistantPanel, carry the same action. Owners are never stored; they name and
// title shortcuts (the conflict check reports a clash by the owner's title). Each plain owner has
// its entry in the shortcut table (shortcut_table.h): its setting's key, built-in shortcut and
// title. A plain value, safe from any thread.

#include <array>
#include <string>

#include "settings/shortcuts/assistant_panel_action.h"

namespace korvane {

class ShortcutOwner {
public:
    enum class Kind {
        assistantPanel,
        recording,
        translate,
        correctSelection,
        editSelection,
        translateSelection,
        assistant,
        askBar,
        quickPanel,
        openSettings,
        assistantAnswer,
        assistantListen,
        meetingRecord,
        screenshot,
        screenshotText,
        screenRecording,
        colorPicker,
        cameraMirror,
        microphoneMute,
        reminder,
        island,
    };

    // A plain owner. Passing Kind::assistantPanel here gives the owner of the answer action.
    constexpr ShortcutOwner(Kind kind) : kind_(kind) {}
    static constexpr ShortcutOwner assistantPanel(AssistantPanelAction action) {
        ShortcutOwner owner(Kind::assistantPanel);
        owner.action_ = action;
        return owner;
    }

    constexpr Kind kind() const { return kind_; }
    // The panel action of an assistantPanel owner; meaningless for the others.
    constexpr AssistantPanelAction panelAction() const { return action_; }

    // "Start Recording", "Translate Dictation", ... (the owner's table entry); for a panel action
    // its title followed by " (in panel)".
    std::string title() const;

    friend constexpr bool operator==(const ShortcutOwner& a, const ShortcutOwner& b) {
        if (a.kind_ != b.kind_)
            return false;
        return a.kind_ != Kind::assistantPanel || a.action_ == b.action_;
    }

private:
    Kind kind_;
    AssistantPanelAction action_ = AssistantPanelAction::answer;
};

}  // namespace korvane
