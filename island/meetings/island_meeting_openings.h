#pragma once

// IslandMeetingOpenings: how the island starts meeting notes and opens the Meetings page, and its
// bookkeeping of the meeting capture the assistant runs. The meeting-record shortcut stops a
// running meeting capture or starts one; the island's meeting buttons, meeting notices and the
// meeting services open the Meetings page pointed at a meeting (marking the opening as one for a
// meeting, so that it keeps the page where it was pointed). The start and end of a meeting
// capture are each told to the Meetings page once.
//
// The island controller owns one. Main thread only. It follows the assistant glance's meeting
// capture until it is destroyed.

#include <functional>
#include <optional>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "island/meetings/island_meeting_opener.h"
#include "meetings/page/island_meeting_agenda.h"
#include "meetings/page/island_meeting_alert.h"
#include "settings/settings_destination.h"

namespace korvane {

class AssistantCoordinatorControls;
class IslandAssistantGlance;
class IslandMeetingStage;
class IslandModel;
class IslandNoticeStage;

// The island is expanded on the Meetings page.
bool islandShowsMeetingsPage(const IslandNoticeStage& stage, const IslandModel& model);

// The steps outside the island, and what it reads there; an empty field does nothing.
struct IslandMeetingOpeningsEffects {
    // Shows the Meetings window on its own (the island is not running).
    std::function<void()> showMeetingsWindow;
    // Opens the settings window at that place (the controller's `onOpenSettings`).
    std::function<void(const SettingsDestination&)> openSettings;
    // The moment whose day shows a saved session (meetingSessionDate over the session store's
    // sessions); without it, or for a session it does not know, a session focus shows today.
    std::function<std::optional<WallTime>(Uuid)> sessionDate{};
};

class IslandMeetingOpenings final : public IslandMeetingOpener {
public:
    IslandMeetingOpenings(IslandModel& model, IslandNoticeStage& stage,
                          IslandMeetingStage& meetingStage,
                          AssistantCoordinatorControls& meetingsCoordinator,
                          IslandAssistantGlance& glance, const Clock& clock,
                          IslandMeetingOpeningsEffects effects);
    IslandMeetingOpenings(const IslandMeetingOpenings&) = delete;
    IslandMeetingOpenings& operator=(const IslandMeetingOpenings&) = delete;

    // Follows the meeting capture the glance publishes.
    void meetingCaptureChanged(const std::optional<IslandMeetingAgenda::Capture>& capture);
    // The meeting-record shortcut: stops a running meeting capture, else starts one and shows it.
    void toggleMeetingRecording();
    // Starts meeting notes and shows the live recording on the Meetings page.
    void startMeetingNotes() override;
    // Opens the Meetings page (pointed at `focus`, when given); nothing before the island started.
    void openMeetings(const std::optional<IslandMeetingFocus>& focus,
                      bool preferActiveDisplay) override;
    // Opens the Meetings page in the island, or the Meetings window while the island is not
    // running.
    void showMeetings(const std::optional<IslandMeetingFocus>& focus);
    bool isShowingMeetingsPage() const;
    // Folds the island when it has started, then opens the settings window at `destination`.
    void openSettings(const SettingsDestination& destination);

    bool meetingCaptureRunning() const { return meetingCaptureRunning_; }
    const std::optional<Uuid>& meetingCaptureSession() const { return meetingCaptureSession_; }

private:
    void showRecording();
    // Points the Meetings page at `focus`: a session on the day it is filed under.
    void pointAt(const IslandMeetingFocus& focus);
    // The next opening is for a meeting unless the island is already open.
    void markOpeningForMeeting();

    IslandModel& model_;
    IslandNoticeStage& stage_;
    IslandMeetingStage& meetingStage_;
    AssistantCoordinatorControls& coordinator_;
    const Clock& clock_;
    IslandMeetingOpeningsEffects effects_;
    bool meetingCaptureRunning_ = false;
    std::optional<Uuid> meetingCaptureSession_;
    Subscription captures_;
};

}  // namespace korvane
