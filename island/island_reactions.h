#pragma once

// IslandReactions: how the island answers the services, settings and system events it follows:
// the strip refresh, the service activity and the dictation-carrying flag most reactions end in,
// the dictation phase, page and presentation changes, and the desktop's own events (screens
// changed, another workspace, the status-bar menu opened). The controller's set-up subscribes
// them; the presentation engine and the system observers call them through the components.
// Main thread only; everything it is made over outlives it.

#include "dictation/indicator/dictation_indicator.h"
#include "island/island_tab.h"
#include "island/monitors/island_system_reactions.h"

namespace korvane {

class IslandMeetingAlerts;
class IslandModel;
class IslandNoticeQueue;
class IslandPointerMonitors;
class IslandPresentationEngine;
class IslandReminderNotices;
class IslandScreenSharing;
struct IslandActions;
struct IslandServices;
struct IslandWidgetContext;

class IslandReactions final : public IslandSystemReactions {
public:
    // The components the reactions reach; all outlive them.
    struct Components {
        IslandModel& model;
        IslandPresentationEngine& engine;
        const IslandPointerMonitors& monitors;
        IslandScreenSharing& screenSharing;
        IslandNoticeQueue& notices;
        IslandReminderNotices& reminderNotices;
        IslandMeetingAlerts& meetingAlerts;
    };

    IslandReactions(const IslandServices& services, const Components& components,
                    const IslandActions& actions);

    // Re-detects the displays when started, then lets the resting island re-decide its strip.
    void refreshStrip();
    // Starts or stops the island's background services.
    void applyServiceActivity();
    // Tells the dictation indicator whether the island carries the dictation display.
    void updateRidudCarries();
    void dictationPhaseChanged(const DictationIndicator::Phase& phase);
    void pageChanged(IslandTab tab);
    void presentationLeftExpanded();
    // The desktop's system events.
    void screenParametersChanged() override;
    void activeSpaceChanged() override;
    void scheduleMeetingAlertDelivery() override;
    void menuDidBeginTracking() override;
    // The calculator, emoji and app-launcher pages let go of the keyboard.
    void endKeyboardCaptures();

    // A mirrored notification may show: the island rests, shows no dictation strip, meeting
    // prompt or sticky notice.
    bool mayShowAppNotification() const;
    // What the lock-screen widgets are built over.
    IslandWidgetContext lockScreenContext() const;

private:
    bool started() const;

    const IslandServices& services_;
    Components components_;
    const IslandActions& actions_;
};

}  // namespace korvane
