#pragma once

// openSavedSession: opens a saved session where sessions of its mode live: meeting notes on the
// island's Meetings page pointed at the session, a chat in the chat coordinator and then on the
// island's Chat page, live answers (and a session without a mode) in the assistant panel, brought
// to the front first. It fixes only where and in which order; what each place shows is its own.
// Main thread.

#include <functional>

#include "meetings/page/island_meeting_alert.h"

namespace korvane {

class AssistantCoordinatorControls;
class AssistantPanelController;
struct AssistantSessionRecord;

// The places a saved session opens in; each outlives the call. The island, which sits above the
// assistant, comes as its two calls: IslandController::showMeetings with the focus, and
// IslandController::openChat with false (the display is chosen as for any fresh opening).
struct SavedSessionPlaces {
    AssistantCoordinatorControls& chat;
    AssistantCoordinatorControls& panel;
    AssistantPanelController& panelWindow;
    std::function<void(const IslandMeetingFocus& focus)> showMeetings;
    std::function<void()> showChat;
};

void openSavedSession(const AssistantSessionRecord& record, const SavedSessionPlaces& places);

}  // namespace korvane
