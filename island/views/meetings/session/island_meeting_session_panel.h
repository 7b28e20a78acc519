#pragma once

// The meeting session panel's decisions, apart from its views: whether the meetings coordinator
// already shows a target and how to make it show one (resume the parked capture, or open the
// stored record), the automatic tab choice, the answer thread the Notes tab shows, and the
// assistant panel's keyboard actions as the panel answers them. Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "meetings/page/island_meetings_navigation.h"
#include "settings/shortcuts/assistant_panel_action.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class AssistantSessionStore;

namespace platform {
class Pasteboard;
class Screens;
}  // namespace platform

// For the capture, whether the coordinator captures the conversation it shows; for a stored
// session, whether it is the coordinator's active session.
bool isMeetingTargetShown(const IslandMeetingSessionTarget& target,
                          const AssistantCoordinator& coordinator);

// Makes the coordinator show `target` unless it does: the parked meeting capture comes back, or
// the stored record is opened; nothing for a record the store does not have or a capture that
// neither runs nor is parked.
void openMeetingTarget(const IslandMeetingSessionTarget& target, AssistantCoordinator& coordinator,
                       const AssistantSessionStore& sessions);

// The automatic tab choice, once per pair of active session and capture state: Transcript while
// a capture without answers runs, Notes once answers exist and nothing is captured; Setup, and
// every other case, is left as it is.
void chooseMeetingTab(IslandMeetingsNavigation& navigation,
                      const AssistantCoordinator& coordinator);

// The index of the answer thread the Notes tab shows: the browsed one, at most the newest; none
// without answers.
std::optional<int> shownThreadIndex(const AssistantCoordinator& coordinator,
                                    const IslandMeetingsNavigation& navigation);

// The assistant panel's actions that the session panel answers, in the order of its layer.
const std::vector<AssistantPanelAction>& meetingShortcutActions();

// What the keyboard actions work with.
struct MeetingShortcutContext {
    AssistantCoordinator& coordinator;
    AppSettings& settings;
    IslandMeetingsNavigation& navigation;
    platform::Pasteboard* pasteboard = nullptr;
    platform::Screens* screens = nullptr;
    // The screen number of the display showing the meetings window now; none while it is closed
    // or on no display.
    std::function<std::optional<std::uint32_t>()> windowScreenNumber{};
    // Opens the label picker for the live conversation; empty: nothing.
    std::function<void()> openLabelPicker{};
};

// Whether an action acts now; actions outside the layer never do.
bool meetingShortcutEnabled(AssistantPanelAction action, const MeetingShortcutContext& context);
// Runs an action when it is enabled.
void performMeetingShortcut(AssistantPanelAction action, const MeetingShortcutContext& context);

}  // namespace korvane
