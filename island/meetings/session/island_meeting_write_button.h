#pragma once

// The meeting session panel's write button, apart from its view: Stop while a write-up runs in the
// meetings coordinator's mode, else the capsule of the write-up in force (the coordinator's
// meeting setup, else the meeting settings') with its title, symbol, pass-aware tooltip and
// whether it can start now; and what the capsule, Stop and the chooser toggle do. Main thread.

#include <string>

#include "settings/meetings/assistant_meeting_output.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class IslandMeetingsNavigation;

struct MeetingWriteButtonLook {
    bool showsStop = false;
    AssistantMeetingOutput output = AssistantMeetingOutput::notes;
    std::string title{};
    std::string symbol{};
    std::string help{};
    bool enabled = false;

    bool operator==(const MeetingWriteButtonLook&) const = default;
};

MeetingWriteButtonLook meetingWriteButtonLook(const AssistantCoordinator& coordinator,
                                              const AppSettings& settings);

// Writes the meeting up: notes in the shown conversation, any other kind in the meeting-notes
// workspace. The coordinator ignores it while it answers in its mode.
void writeMeetingUp(AssistantCoordinator& coordinator, AssistantMeetingOutput output);

// Stops the write-up in progress; nothing of it is kept.
void stopMeetingWriteUp(AssistantCoordinator& coordinator);

// The chooser toggle: a pending notes edit is saved first, then the chooser opens or closes.
void toggleMeetingOutputChooser(IslandMeetingsNavigation& navigation);

}  // namespace korvane
