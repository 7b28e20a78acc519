#pragma once

// UnavailableMeetingCountdownController: the program's meeting countdown until it is built: it
// shows nothing and answers that no screen is there to show it on. It records nothing. Main thread.

#include "meetings/meeting_countdown_controller.h"

namespace korvane {

class UnavailableMeetingCountdownController final : public MeetingCountdownController {
public:
    void show(bool) override {}
    void hide() override {}
    void dismiss() override {
        countdown.reset();
        pendingHide.reset();
    }
    void answer(Answer) override {}
    bool isScreenAvailable() const override { return false; }
};

}  // namespace korvane
