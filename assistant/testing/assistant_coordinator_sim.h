#pragma once

// AssistantCoordinatorSim and IslandAssistantGlanceSim: the assistant coordinator and the island's
// assistant glance for tests. The coordinator records its calls, in order, in `calls` ("switchMode
// chat", "openSession <id>"), runs `onCall` after each, so a test can put them in order with
// other sims' calls, and keeps its published values as the real one does (capturing modes, mute,
// the current mode); writeUp() finishes a meeting write-up. The glance counts its starts.

#include <functional>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_coordinator_controls.h"
#include "assistant/coordinator/island_assistant_glance.h"
#include "assistant/sessions/assistant_session_record.h"

namespace korvane::testing {

class AssistantCoordinatorSim final : public AssistantCoordinatorControls {
public:
    void setMicMuted(bool muted) override {
        note(muted ? "setMicMuted true" : "setMicMuted false");
        isMicMuted.set(muted);
    }
    void startCapture() override {
        note("startCapture");
        if (mode != AssistantMode::chat)
            capture(mode);
    }
    void stopCapture(AssistantMode stopped) override {
        note("stopCapture " + std::string(rawValue(stopped)));
        std::set<AssistantMode> now = captureModes.get();
        now.erase(stopped);
        captureModes.set(std::move(now));
    }
    void switchMode(AssistantMode target) override {
        note("switchMode " + std::string(rawValue(target)));
        mode = target;
    }
    void startMeetingCapture() override {
        note("startMeetingCapture");
        mode = AssistantMode::meetingNotes;
        capture(mode);
    }
    void startMeeting(const CalendarEvent& event) override {
        note("startMeeting " + event.seriesID);
        mode = AssistantMode::meetingNotes;
        capture(mode);
    }
    void openSession(const AssistantSessionRecord& record) override {
        note("openSession " + record.id.toString());
    }

    void writeUp(MeetingWriteUp finished) { meetingWrittenUp.assign(std::move(finished)); }

    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;
    AssistantMode mode = AssistantMode::liveAnswers;

private:
    void note(std::string call) {
        calls.push_back(call);
        if (onCall)
            onCall(call);
    }
    void capture(AssistantMode listening) {
        std::set<AssistantMode> now = captureModes.get();
        now.insert(listening);
        captureModes.set(std::move(now));
    }
};

class IslandAssistantGlanceSim final : public IslandAssistantGlance {
public:
    void startObserving() override { ++starts; }

    int starts = 0;
};

}  // namespace korvane::testing
