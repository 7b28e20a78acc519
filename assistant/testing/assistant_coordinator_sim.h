#pragma once

// AssistantCoordinatorSim and IslandAssistantGlanceSim: the assistant coordinator and the island's
// assistant glance for tests. The coordinator records its calls, in order, in `calls` and keeps
// its published values as the real one does (capturing modes, mute, the current mode);
// writeUp() finishes a meeting write-up. The glance counts its starts.

#include <string>
#include <vector>

#include "assistant/assistant_coordinator.h"
#include "assistant/island_assistant_glance.h"

namespace korvane::testing {

class AssistantCoordinatorSim final : public AssistantCoordinator {
public:
    void setMicMuted(bool muted) override {
        calls.push_back(muted ? "setMicMuted true" : "setMicMuted false");
        isMicMuted.set(muted);
    }
    void startCapture() override {
        calls.push_back("startCapture");
        if (mode != AssistantMode::chat) capture(mode);
    }
    void stopCapture(AssistantMode stopped) override {
        calls.push_back("stopCapture " + std::string(rawValue(stopped)));
        std::set<AssistantMode> now = captureModes.get();
        now.erase(stopped);
        captureModes.set(std::move(now));
    }
    void switchMode(AssistantMode target) override {
        calls.push_back("switchMode " + std::string(rawValue(target)));
        mode = target;
    }
    void startMeetingCapture() override {
        calls.push_back("startMeetingCapture");
        mode = AssistantMode::meetingNotes;
        capture(mode);
    }
    void startMeeting(const CalendarEvent& event) override {
        calls.push_back("startMeeting " + event.seriesID);
        mode = AssistantMode::meetingNotes;
        capture(mode);
    }

    void writeUp(MeetingWriteUp finished) { meetingWrittenUp.assign(std::move(finished)); }

    std::vector<std::string> calls;
    AssistantMode mode = AssistantMode::liveAnswers;

private:
    void capture(AssistantMode listening) {
        std::set<AssistantMode> now = captureModes.get();
        now.insert(listening);
        captureModes.set(std::move(now));
    }
};

class IslandAssistantGlanceSim final : public IslandAssistantGlance {
public:
    void start() override { ++starts; }

    int starts = 0;
};

}  // namespace korvane::testing
