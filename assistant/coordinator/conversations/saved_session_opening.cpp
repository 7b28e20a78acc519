#include "assistant/coordinator/conversations/saved_session_opening.h"

#include "assistant/coordinator/assistant_coordinator_controls.h"
#include "assistant/panel/assistant_panel_controller.h"
#include "assistant/sessions/assistant_session_record.h"

namespace korvane {

void openSavedSession(const AssistantSessionRecord& record, const SavedSessionPlaces& places) {
    switch (record.effectiveMode()) {
        case AssistantMode::meetingNotes:
            if (places.showMeetings)
                places.showMeetings(IslandMeetingFocus{record.id});
            return;
        case AssistantMode::chat:
            places.chat.openSession(record);
            if (places.showChat)
                places.showChat();
            return;
        case AssistantMode::liveAnswers:
            places.panelWindow.show();
            places.panel.openSession(record);
            return;
    }
}

}  // namespace korvane
