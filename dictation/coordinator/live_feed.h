#pragma once

// LiveFeed: hands the microphone's sample blocks to the live transcription session while a
// dictation records. The capture engine's samples callback (on the audio side) only appends each
// block to an unbounded queue; the main queue feeds them to the transcription service one at a
// time, each after the previous one was taken. end() stops taking blocks and calls back once every
// block captured before it has reached the session, so the session's final text covers the whole
// recording. A session that fails to start leaves the blocks unread (the finish pipeline then
// transcribes the recording in one batch).
//
// Main thread, apart from the samples callback it installs.

#include <functional>
#include <memory>

#include "dictation/model_engine.h"

namespace korvane {

class AudioCaptureEngine;
class Scheduler;
class TranscriptionService;

class LiveFeed {
public:
    LiveFeed(Scheduler& mainQueue, TranscriptionService& transcription, AudioCaptureEngine& engine);
    ~LiveFeed();
    LiveFeed(const LiveFeed&) = delete;
    LiveFeed& operator=(const LiveFeed&) = delete;

    // Starts a live session of `engine` and begins taking blocks; a running feed is dropped.
    void start(ModelEngine engine);
    // Stops taking blocks; `done` runs on the main queue once every block taken was fed (at once
    // when no feed runs).
    void end(std::function<void()> done);
    bool running() const { return static_cast<bool>(state_); }

private:
    struct State;

    Scheduler& mainQueue_;
    TranscriptionService& transcription_;
    AudioCaptureEngine& engine_;
    std::shared_ptr<State> state_;
};

}  // namespace korvane
