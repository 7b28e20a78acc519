#pragma once

// MeetingCountdownPanelSim: the countdown's own panel for tests: it keeps its frame, whether it
// shows, its opacity and the fade it was asked for, whose end the test brings with finishFade().
// `made` counts the panels the maker of makeMeetingCountdownPanelSim() made.

#include <functional>
#include <memory>
#include <utility>

#include "meetings/countdown/meeting_countdown_panel.h"

namespace korvane::testing {

class MeetingCountdownPanelSim final : public MeetingCountdownPanel {
public:
    void setFrame(const Rect& frame) override { frame_ = frame; }
    Rect frame() const override { return frame_; }
    void orderFront() override {
        shown = true;
        ++frontOrders;
    }
    void orderOut() override { shown = false; }
    void setOpacity(double value) override { opacity = value; }
    void fadeOut(double seconds, std::function<void()> done) override {
        fadeSeconds = seconds;
        fadeDone = std::move(done);
    }
    // The fade's animation ends: its opacity is 0 and its completion runs.
    void finishFade() {
        opacity = 0;
        if (auto done = std::exchange(fadeDone, {}))
            done();
    }

    bool shown = false;
    int frontOrders = 0;
    double opacity = 1;
    double fadeSeconds = 0;
    std::function<void()> fadeDone;

private:
    Rect frame_;
};

struct MeetingCountdownPanelMaker {
    MeetingCountdownPanelSim* panel = nullptr;
    int made = 0;

    MakeMeetingCountdownPanel maker() {
        return [this](MeetingCountdownController&) {
            auto made_panel = std::make_unique<MeetingCountdownPanelSim>();
            panel = made_panel.get();
            ++made;
            return made_panel;
        };
    }
};

}  // namespace korvane::testing
