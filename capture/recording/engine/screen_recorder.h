#pragma once

// ScreenRecorder: the screen recording engine over the desktop's frames and a movie writer.
// One thread grabs the target at the recording's rate (a tick every 1 / fps seconds; ticks it
// could not keep up with are skipped) into a queue of 6 frames that drops when full; a second
// thread encodes the queued frames into the current segment file and carries out the segment
// steps in order, so that a segment change closes one movie and opens the next while grabbing
// goes on. Frames grabbed between segments (while paused) are let go.
//
// The pointer is always drawn; clicks as rings when the options ask. X11 cannot leave windows
// out of a continuous grab, so the windows named to be left out show as they are where they lie
// over what is grabbed; a window recording reads that window alone. The recording frame never
// shows: its border lies outside a recorded area (the grab is cropped to the area), it draws
// nothing for a window or a screen once the countdown is cleared, and the countdown is cleared
// as the recording begins, on the main thread, before start() is called, while grabbing starts
// only after the first segment has opened.
//
// Sound (screen_recording_sound.h): when the options ask for the system audio and/or the
// microphone, those sources start with the recording (one that cannot start fails the start),
// are converted to 48 kHz stereo and mixed on the recording's clock, and their pieces reach the
// encoding thread, which places them in the current segment by that clock: the segment's sound
// begins at its first frame and ends with its last (the movie writer cuts or fills the rest), so
// sound made while paused is let go with the frames. A source that stalls later leaves silence.
// Leaving out the program's own sound is not available on X11.
//
// Main thread: members and answers; a recorder is used for one recording only. The threads
// hold the queue and the answer gate between them (Shared), not the recorder: an answer posted
// to the main thread runs only while the recorder lives, and none is posted once it is gone.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "capture/recording/engine/screen_recording_engine.h"
#include "capture/recording/engine/screen_recording_frame_queue.h"
#include "capture/recording/engine/screen_recording_sound.h"
#include "core/scheduling/scheduler.h"
#include "platform/audio/audio_system.h"
#include "platform/display/screen_frames.h"
#include "platform/display/screens.h"
#include "platform/media/movie_writer.h"

namespace korvane {

class ScreenRecorder final : public ScreenRecordingEngine {
public:
    struct Ports {
        Scheduler& main;
        platform::Screens& screens;
        platform::ScreenFrames& frames;
        platform::MovieWriter& movies;
        platform::AudioSystem& audio;
    };

    // How long a closing segment may take before the recording carries on without it.
    static constexpr std::chrono::seconds kFinishLimit{5};

    explicit ScreenRecorder(Ports ports);
    // Ends both threads, closing the current segment first. A segment that takes longer than
    // kFinishLimit to close is left to the encoding thread, which finishes that movie on its own
    // and then ends: destruction never waits longer than the limit.
    ~ScreenRecorder() override;
    ScreenRecorder(const ScreenRecorder&) = delete;
    ScreenRecorder& operator=(const ScreenRecorder&) = delete;

    void start(const ScreenRecordingTarget& target, const ScreenRecordingOptions& options,
               std::vector<std::uint32_t> leavingOut, std::filesystem::path segment,
               Done done) override;
    void beginSegment(std::filesystem::path segment, Done done) override;
    void endSegment(Done done) override;
    void stop(std::function<void()> done) override;

    // Frames dropped because 6 already waited for the encoder.
    std::uint64_t droppedFrames() const;
    // Ticks the grabbing could not keep pace with (a grab took longer than a tick).
    std::uint64_t missedTicks() const { return missedTicks_.load(); }

private:
    struct Shared;

    // Grabs from the tick of the recording's clock (started at `begin`) it begins in.
    void grabLoop(std::int64_t framesPerSecond, std::chrono::steady_clock::time_point begin);
    // The encoding thread: it uses only `shared`, `movies` (while the recorder lives) and the
    // movie it writes; `owner` is handed to the answers posted to the main thread, never read here.
    static void encodeLoop(const std::shared_ptr<Shared>& shared, platform::MovieWriter& movies,
                           platform::MovieFormat format, ScreenRecorder* owner);
    // Queues a segment step; `done` hears its answer, or success after kFinishLimit when
    // `limited`.
    void queueStep(ScreenRecordingQueueItem::Kind kind, std::filesystem::path segment, bool limited,
                   std::function<void(Result<void>)> done);
    void answerStep(std::uint64_t step, Result<void> result);
    void grabbingEnded(std::string reason);
    void endGrabbing();
    // From the threads: posts `task` to the main thread, where it runs unless the recorder is
    // gone by then; nothing is posted once it is gone.
    static void onMain(const std::shared_ptr<Shared>& shared, std::function<void()> task);

    struct PendingStep {
        std::function<void(Result<void>)> done;
        Subscription limit;
    };

    Ports ports_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<platform::ScreenFrameSource> source_;
    std::unique_ptr<ScreenRecordingSound> sound_;
    std::chrono::steady_clock::time_point begin_;  // the start of the recording's clock
    std::thread grabber_;
    std::thread encoder_;
    std::atomic<bool> grabbingStops_{false};
    std::atomic<std::uint64_t> missedTicks_{0};
    std::map<std::uint64_t, PendingStep> pending_;
    std::uint64_t nextStep_ = 0;
    std::int64_t framesPerSecond_ = 30;
    bool capturing_ = false;   // frames are grabbed
    bool hasSegment_ = false;  // a segment file is being written
    bool stopping_ = false;    // stop() was called; never cleared
};

}  // namespace korvane
