#pragma once

// MeetingCountdownControllerSim: the meeting countdown for tests. It hands its prompt to the
// surface as the real controller does (show, hide and dismiss keep `isOnSurface` and tell the
// surface), keeps whether its own window is up, and records the answers. MeetingCountdownSurfaceSim
// is a surface that takes the prompt when `takesPrompt` and keeps what it was told.

#include <vector>

#include "meetings/meeting_countdown_controller.h"

namespace korvane::testing {

class MeetingCountdownControllerSim final : public MeetingCountdownController {
public:
    void show(bool onSurface) override {
        if (onSurface && surface && surface->showMeetingPrompt()) {
            isOnSurface = true;
            ownWindowShown = false;
            return;
        }
        isOnSurface = false;
        ownWindowShown = true;
    }
    void hide() override {
        endOnSurface();
        ownWindowShown = false;
    }
    void dismiss() override {
        countdown.reset();
        pendingHide.reset();
        ownWindowShown = false;
        endOnSurface();
    }
    void answer(Answer given) override { answers.push_back(given); }
    bool isScreenAvailable() const override { return screenAvailable; }

    bool ownWindowShown = false;
    bool screenAvailable = true;
    std::vector<Answer> answers;

private:
    void endOnSurface() {
        if (!isOnSurface) return;
        isOnSurface = false;
        if (surface) surface->endMeetingPrompt();
    }
};

class MeetingCountdownSurfaceSim final : public MeetingCountdownSurface {
public:
    bool showMeetingPrompt() override {
        if (takesPrompt) carriesPrompt = true;
        return takesPrompt;
    }
    void endMeetingPrompt() override {
        carriesPrompt = false;
        ++promptEnds;
    }
    bool canShowMeetingPrompt() const override { return takesPrompt; }
    void post(const IslandMeetingAlert& meetingAlert) override { alerts.push_back(meetingAlert); }

    bool takesPrompt = true;
    bool carriesPrompt = false;
    int promptEnds = 0;
    std::vector<IslandMeetingAlert> alerts;
};

}  // namespace korvane::testing
