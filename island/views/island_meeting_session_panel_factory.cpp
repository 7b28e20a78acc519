#include "island/views/island_meeting_session_panel_factory.h"

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever

#include "island/actions/island_page_actions.h"
#include "meetings/island_meetings_workspace.h"

namespace korvane {

std::unique_ptr<IslandMeetingSessionPanelModel> makeIslandMeetingSessionPanel(
    const IslandMeetingsWorkspace& workspace, const IslandMeetingSessionInputs& inputs,
    Executor& mainQueue, std::optional<IslandMeetingSessionTarget> target, bool startedByItself) {
    IslandMeetingSessionHost host{
        .sessions = workspace.sessions,
        .mainQueue = mainQueue,
        .target = std::move(target),
        .startedByItself = startedByItself,
        .openCalendarSettings =
            [meeting = workspace.actions.meeting] {
                if (meeting)
                    meeting(IslandMeetingAction{
                        .kind = IslandMeetingAction::Kind::openCalendarSettings});
            },
        .openLabelPicker = {},
    };
    return std::make_unique<IslandMeetingSessionPanelModel>(inputs, workspace.navigation,
                                                            std::move(host));
}

}  // namespace korvane
