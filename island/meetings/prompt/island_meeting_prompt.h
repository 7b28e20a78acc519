#pragma once

// IslandMeetingPrompt: the island as the meeting countdown's surface. The countdown asks it to
// carry its prompt (as a peek of the resting island, or in place in the open island) and to take
// it off again; the island gives the prompt back to the countdown's own window when meeting
// prompts are turned off. Meeting alerts posted to the surface go to the island's meeting alerts.
//
// The island controller owns one and sets it as the countdown controller's `surface`. Main thread
// only. It follows the setting `islandMeetingPromptsEnabled` until it is destroyed.

#include "core/observable.h"
#include "meetings/countdown/meeting_countdown_surface.h"

namespace korvane {

class IslandMeetingAlerts;
class IslandMeetingStage;
class IslandModel;
class IslandNoticeStage;
class MeetingCountdownController;
struct IslandSettings;

// The island may carry meeting prompts and alerts: it has started, prompts are on and it does not
// sit at the free position.
bool islandCanShowMeetingPrompt(const IslandNoticeStage& stage, const IslandSettings& settings);

class IslandMeetingPrompt final : public MeetingCountdownSurface {
public:
    // Delay of the hover re-check after the prompt peek folds.
    static constexpr double kHoverRecheckSeconds = 0.32;

    IslandMeetingPrompt(IslandModel& model, IslandNoticeStage& stage,
                        IslandMeetingStage& meetingStage, IslandSettings& settings,
                        MeetingCountdownController& countdown, IslandMeetingAlerts& alerts);
    IslandMeetingPrompt(const IslandMeetingPrompt&) = delete;
    IslandMeetingPrompt& operator=(const IslandMeetingPrompt&) = delete;

    bool canShowMeetingPrompt() const override;
    // True when the island now carries the prompt: in place when open, else as a peek on the
    // active screen's display (not over a full-screen window unless the settings allow it).
    bool showMeetingPrompt() override;
    // Takes the prompt off: the open island keeps its page, a prompt peek folds.
    void endMeetingPrompt() override;
    void post(const IslandMeetingAlert& meetingAlert) override;

    // Gives the prompt back to the countdown's own window (while it still counts down or waits to
    // hide).
    void releaseMeetingPrompt();

private:
    void promptsEnabledChanged(bool enabled);
    bool isOpenOrPeeking() const;

    IslandModel& model_;
    IslandNoticeStage& stage_;
    IslandMeetingStage& meetingStage_;
    IslandSettings& settings_;
    MeetingCountdownController& countdown_;
    IslandMeetingAlerts& alerts_;
    Subscription promptsEnabled_;
};

}  // namespace korvane
