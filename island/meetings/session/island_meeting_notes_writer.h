#pragma once

// The writer of the Meetings page's notes editor in the program: edits and reverts go to the
// meetings coordinator wherever it holds the answer (shown, parked or detached). When it no longer
// holds it, because the panel moved on to another session before the edit was saved, they go to
// the stored session the edit began in, so that no edit is lost or lands in another session.
// Main thread; the coordinator, the store and the clock outlive the writer.

#include "meetings/page/island_meeting_notes_editor.h"

namespace korvane {

class AssistantCoordinator;
class AssistantSessionStore;
class Clock;

IslandMeetingNotesWriter islandMeetingNotesWriter(AssistantCoordinator& coordinator,
                                                  AssistantSessionStore& sessions,
                                                  const Clock& clock);

}  // namespace korvane
