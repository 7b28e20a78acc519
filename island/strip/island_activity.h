#pragma once

// IslandActivity: what the island's services are doing right now, as far as the compact strip and
// the peek card care. The controller fills it from the services' published values whenever it
// needs a strip or a peek; the choices themselves (islandStripContentFor, islandPeekFor) are pure.
// Plain value, any thread.

#include "dictation/indicator/dictation_indicator.h"
#include "tools/timer/countdown.h"

namespace korvane {

struct IslandActivity {
    DictationIndicator::Phase::Kind dictationPhase = DictationIndicator::Phase::Kind::idle;
    // The island carries the dictation display; without it the dictation strip never shows.
    bool ridudCarries = false;
    // The dictation's style asks for the wide strip (dictationNeedsRoom).
    bool dictationNeedsRoom = false;
    // The screen recorder counts down or records (it has a strip state).
    bool recordingStrip = false;
    // A recording's result is on its way or waits to be seen: the recorder finishes the file or
    // shows a preview.
    bool recordingResultPending = false;
    bool keyboardLocked = false;
    TimerStanding timer = TimerStanding::off;
    // A delayed screenshot counts down.
    bool screenshotStrip = false;
    bool screenshotPreview = false;
    bool colorPreview = false;
    // The island assistant setting, and whether the assistant listens in at least one mode.
    bool assistantEnabled = false;
    bool assistantListening = false;
    bool microphoneMuted = false;
    bool stopwatchRunning = false;
    // A stopped stopwatch keeps time from earlier runs.
    bool stopwatchBanked = false;
    // The meeting-soon setting, and whether the meeting-soon service has an event.
    bool meetingSoonEnabled = false;
    bool meetingSoonEvent = false;
    // The now-playing setting, and whether a player is live.
    bool nowPlayingEnabled = false;
    bool nowPlayingLive = false;
    bool downloadOnRidud = false;

    bool operator==(const IslandActivity&) const = default;
};

}  // namespace korvane
