#pragma once

// makeIslandMeetingSessionPanel(): the meeting session panel for a session the meetings workspace
// shows, made over the workspace's navigation, session store, settings and callbacks, with the
// meetings coordinator the workspace's controls stand for, and with its header and its Notes and
// Setup tabs. The notice's Settings button sends the workspace's meeting callback
// `openCalendarSettings`; the Setup tab's settings links its `openSettingsAt`. The meetings
// window's content calls it for the recording it shows and hands the model to
// IslandMeetingSessionPanel.qml. Main thread.

#include <functional>
#include <memory>
#include <optional>

#include "core/observable.h"
#include "island/meetings/session/island_meeting_speech_languages.h"
#include "island/views/meetings/session/island_meeting_session_panel_model.h"

namespace korvane {

class AssistantSessionStore;
class IslandMeetingsNavigation;
class Scheduler;
struct AssistantLabelTarget;
struct IslandMeetingsWorkspace;
struct SettingsDestination;

namespace platform {
class FileChooser;
}  // namespace platform

// What the panel's header and its Notes and Setup tabs need beyond the panel's own inputs; the
// referenced objects outlive the panel.
struct IslandMeetingSessionPartsInputs {
    Scheduler& mainQueue;
    platform::FileChooser& fileChooser;
    // The host's label picker: it shows the picker while this holds a target.
    Observable<std::optional<AssistantLabelTarget>>& labelPickerTarget;
    LoadSpeechLanguages loadLanguages{};
    // The recordings of the meeting on show; none when there is nothing to step through.
    std::optional<IslandMeetingRecordings> recordings{};
};

// The panel's header, Notes and Setup tabs (with its notes-shape picker) over `navigation` and
// `sessions`, for IslandMeetingSessionPanelModel::setParts(); the Notes tab is left out without
// the clipboard of `inputs`. `openSettingsAt` serves the Setup tab's settings links.
IslandMeetingSessionPanelModel::Parts makeIslandMeetingSessionParts(
    const IslandMeetingSessionInputs& inputs, IslandMeetingsNavigation& navigation,
    AssistantSessionStore& sessions, std::function<void(SettingsDestination)> openSettingsAt,
    IslandMeetingSessionPartsInputs parts);

// `coordinator` is the meetings instance the workspace's controls belong to; `workspace`,
// `coordinator` and the ports in `inputs` outlive the panel. The panel's copy actions need the
// clipboard of `inputs`.
std::unique_ptr<IslandMeetingSessionPanelModel> makeIslandMeetingSessionPanel(
    const IslandMeetingsWorkspace& workspace, const IslandMeetingSessionInputs& inputs,
    IslandMeetingSessionPartsInputs parts, std::optional<IslandMeetingSessionTarget> target,
    bool startedByItself);

}  // namespace korvane
