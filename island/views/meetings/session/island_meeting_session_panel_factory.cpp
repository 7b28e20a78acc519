#include "island/views/meetings/session/island_meeting_session_panel_factory.h"

#include "core/scheduling/scheduler.h"
#include "island/actions/island_page_actions.h"
#include "island/views/meetings/session/island_meeting_session_header_model.h"
#include "island/views/meetings/session/island_meeting_setup_tab_model.h"
#include "island/views/meetings/session/notes/island_meeting_notes_shape_picker_model.h"
#include "island/views/meetings/session/notes/island_meeting_notes_tab_model.h"
#include "meetings/page/island_meetings_workspace.h"
#include "platform/input/pasteboard.h"
#include "settings/assistant/assistant_label_target.h"

namespace korvane {

IslandMeetingSessionPanelModel::Parts makeIslandMeetingSessionParts(
    const IslandMeetingSessionInputs& inputs, IslandMeetingsNavigation& navigation,
    AssistantSessionStore& sessions, std::function<void(SettingsDestination)> openSettingsAt,
    IslandMeetingSessionPartsInputs parts) {
    IslandMeetingSessionPanelModel::Parts shown;
    shown.header =
        new IslandMeetingSessionHeaderModel({.coordinator = inputs.coordinator,
                                             .sessions = sessions,
                                             .settings = inputs.settings,
                                             .mainQueue = parts.mainQueue,
                                             .labelPickerTarget = parts.labelPickerTarget,
                                             .recordings = std::move(parts.recordings)});
    if (inputs.pasteboard)
        shown.notes = new IslandMeetingNotesTabModel(IslandMeetingNotesTabInputs{
            inputs.coordinator, inputs.settings, navigation, sessions, parts.mainQueue,
            *inputs.pasteboard, parts.fileChooser, inputs.copiedTimers});
    shown.setup = new IslandMeetingSetupTabModel({.coordinator = inputs.coordinator,
                                                  .settings = inputs.settings,
                                                  .openSettingsAt = std::move(openSettingsAt),
                                                  .loadLanguages = std::move(parts.loadLanguages)});
    shown.notesShape = new IslandMeetingNotesShapePickerModel(inputs.coordinator, inputs.settings);
    return shown;
}

std::unique_ptr<IslandMeetingSessionPanelModel> makeIslandMeetingSessionPanel(
    const IslandMeetingsWorkspace& workspace, const IslandMeetingSessionInputs& inputs,
    IslandMeetingSessionPartsInputs parts, std::optional<IslandMeetingSessionTarget> target,
    bool startedByItself) {
    IslandMeetingSessionHost host{
        .sessions = workspace.sessions,
        .mainQueue = parts.mainQueue,
        .target = std::move(target),
        .startedByItself = startedByItself,
        .openCalendarSettings =
            [meeting = workspace.actions.meeting] {
                if (meeting)
                    meeting(IslandMeetingAction{
                        .kind = IslandMeetingAction::Kind::openCalendarSettings});
            },
        .openLabelPicker =
            [target = &parts.labelPickerTarget] {
                target->set(AssistantLabelTarget::liveConversation());
            },
    };
    auto panel = std::make_unique<IslandMeetingSessionPanelModel>(inputs, workspace.navigation,
                                                                  std::move(host));
    panel->setParts(makeIslandMeetingSessionParts(inputs, workspace.navigation, workspace.sessions,
                                                  workspace.actions.openSettingsAt,
                                                  std::move(parts)));
    return panel;
}

}  // namespace korvane
