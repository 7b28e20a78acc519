#pragma once

// MeetingCountdownControllerSim: the meeting countdown for tests. It hands its prompt to the
// surface as the real controller does (show, hide and dismiss keep `isOnSurface` and tell the
// surface), keeps whether its own window is up, publishes the state each question and outcome
// shows (without counting down or hiding by time), keeps the current actions and records the
// answers and hover reports. MeetingCountdownSurfaceSim
// is a surface that takes the prompt when `takesPrompt` and keeps what it was told.

#include <string>
#include <utility>
#include <vector>

#include "meetings/countdown/meeting_countdown_controller.h"

namespace korvane::testing {

class MeetingCountdownControllerSim final : public MeetingCountdownController {
public:
    using State = MeetingCountdownView::State;

    void startCountdown(Countdown asked, Actions given, double seconds) override {
        countdown = asked;
        actions = std::move(given);
        state.set(asked.kind == Countdown::Kind::start
                      ? State::counting(asked.title, seconds, seconds)
                      : State::stopping(asked.title, seconds, seconds, asked.reason));
        show(true);
    }
    void showRecording(const std::string& title, bool disclose, double, Actions given) override {
        outcome(State::recording(title, disclose));
        actions = std::move(given);
    }
    void showSkipped(const std::string& title) override { outcome(State::skipped(title)); }
    void showUnanswered(const std::string& title) override { outcome(State::unanswered(title)); }
    void showKept(const std::string& title) override { outcome(State::kept(title)); }
    void showStopped(const std::string& title, bool taughtSeries) override {
        outcome(State::stopped(title, taughtSeries));
    }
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
    void setHovered(bool hovered) override { hovers.push_back(hovered); }
    bool isScreenAvailable() const override { return screenAvailable; }

    bool ownWindowShown = false;
    bool screenAvailable = true;
    Actions actions;
    std::vector<Answer> answers;
    std::vector<bool> hovers;

private:
    void outcome(State shown) {
        countdown.reset();
        actions = {};
        state.set(std::move(shown));
        show(true);
    }

    void endOnSurface() {
        if (!isOnSurface)
            return;
        isOnSurface = false;
        if (surface)
            surface->endMeetingPrompt();
    }
};

class MeetingCountdownSurfaceSim final : public MeetingCountdownSurface {
public:
    bool showMeetingPrompt() override {
        if (takesPrompt)
            carriesPrompt = true;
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
