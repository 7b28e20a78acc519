#pragma once

// MeetingNotesRecordingSim: the meetings assistant's recording for tests. Starting files the
// recording under the meeting (as a `started` snapshot) and records at once; the test says
// whether anything was transcribed and counts the starts and stops.

#include <optional>
#include <vector>

#include "meetings/meeting_notes_recording.h"

namespace korvane::testing {

class MeetingNotesRecordingSim final : public MeetingNotesRecording {
public:
    bool isRecording() const override { return recording; }
    void startMeeting(const CalendarEvent& event) override {
        started.push_back(event);
        recording = true;
        transcribed = false;
        meeting = CalendarEventSnapshot::of(event, CalendarBinding::started, event.start);
    }
    void stop() override {
        ++stops;
        recording = false;
        meeting.reset();
    }
    bool hasTranscript() const override { return recording && transcribed; }
    std::optional<CalendarEventSnapshot> liveMeeting() const override {
        return recording ? meeting : std::nullopt;
    }

    bool recording = false;
    bool transcribed = false;
    std::optional<CalendarEventSnapshot> meeting;
    std::vector<CalendarEvent> started;
    int stops = 0;
};

}  // namespace korvane::testing
