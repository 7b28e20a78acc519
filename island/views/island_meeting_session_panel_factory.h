#pragma once

// makeIslandMeetingSessionPanel(): the meeting session panel for a session the meetings workspace
// shows, made over the workspace's navigation, session store, settings and callbacks, with the
// meetings coordinator the workspace's controls stand for. The notice's Settings button sends the
// workspace's meeting callback `openCalendarSettings`. The meetings window's content calls it for
// the recording it shows and hands the model to IslandMeetingSessionView.qml. Main thread.

#include <memory>
#include <optional>

#include "island/views/island_meeting_session_panel_model.h"

namespace korvane {

struct IslandMeetingsWorkspace;

// `coordinator` is the meetings instance the workspace's controls belong to; `workspace`,
// `coordinator`, `mainQueue` and the ports in `inputs` outlive the panel.
std::unique_ptr<IslandMeetingSessionPanelModel> makeIslandMeetingSessionPanel(
    const IslandMeetingsWorkspace& workspace, const IslandMeetingSessionInputs& inputs,
    Executor& mainQueue, std::optional<IslandMeetingSessionTarget> target, bool startedByItself);

}  // namespace korvane
