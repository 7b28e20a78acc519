#pragma once

// CoordinatorIslandAssistantGlance: the island's glance over the panel's and the meetings'
// assistant coordinators (the chat's is not followed: chat listens in the panel). Once started it
// follows seven values of each (capturing modes, their start dates, the mute, the calendar
// meeting's title, the capturing sessions, the answering modes and their conversations) and, on
// the main queue after any of them changes, recomputes its values, publishing only those that
// changed. Deliveries still queued when it is destroyed are dropped.
//
// The program has one, made with the island's services over the shared coordinators; both
// coordinators and the queue outlive it. Main thread.

#include <vector>

#include "assistant/coordinator/island_assistant_glance.h"

namespace korvane {

class AssistantCoordinator;
class Scheduler;

class CoordinatorIslandAssistantGlance final : public IslandAssistantGlance {
public:
    CoordinatorIslandAssistantGlance(AssistantCoordinator& panel, AssistantCoordinator& meetings,
                                     Scheduler& mainQueue);
    CoordinatorIslandAssistantGlance(const CoordinatorIslandAssistantGlance&) = delete;
    CoordinatorIslandAssistantGlance& operator=(const CoordinatorIslandAssistantGlance&) = delete;

    // Subscribes and refreshes once; a second call while subscribed returns at once.
    void startObserving() override;
    // Recomputes every value from the coordinators now.
    void refresh();

private:
    AssistantCoordinator& ownerOf(AssistantMode mode);
    void follow(AssistantCoordinator& coordinator);
    void refreshSoon();
    std::optional<IslandMeetingAgenda::Capture> currentMeetingCapture() const;

    AssistantCoordinator& panel_;
    AssistantCoordinator& meetings_;
    Scheduler& mainQueue_;
    std::vector<Subscription> cancellables_;
    // The delivery queued on the main queue; destroying it cancels the delivery.
    Subscription pendingRefresh_;
    bool refreshPending_ = false;
};

}  // namespace korvane
