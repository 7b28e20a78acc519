#include "island/meetings/session/island_meeting_write_button.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "island/meetings/session/island_meeting_session_write_ups.h"
#include "meetings/page/island_meetings_navigation.h"

namespace korvane {

MeetingWriteButtonLook meetingWriteButtonLook(const AssistantCoordinator& coordinator,
                                              const AppSettings& settings) {
    if (coordinator.answering.get().contains(coordinator.mode.get()) && coordinator.isGenerating())
        return {.showsStop = true};
    const AssistantMeetingOutput output = effectiveMeetingSetup(coordinator, settings).output;
    return {
        .showsStop = false,
        .output = output,
        .title = title(output),
        .symbol = std::string(writeUpSymbol(output)),
        .help = writeUpHelp(output, coordinator.passCount(output)),
        .enabled = canWriteUp(coordinator),
    };
}

void writeMeetingUp(AssistantCoordinator& coordinator, AssistantMeetingOutput output) {
    if (output == AssistantMeetingOutput::notes)
        coordinator.writeNotes(AssistantMode::meetingNotes, std::nullopt);
    else
        coordinator.writeMeetingOutput(output,
                                       AssistantWorkspace::shown(AssistantMode::meetingNotes));
}

void stopMeetingWriteUp(AssistantCoordinator& coordinator) {
    coordinator.stopGenerating();
}

void toggleMeetingOutputChooser(IslandMeetingsNavigation& navigation) {
    navigation.editor.finish();
    navigation.choosingOutput.set(!navigation.choosingOutput.get());
}

}  // namespace korvane
