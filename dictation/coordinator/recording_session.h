#pragma once

// RecordingSession: the microphone recording of every dictation road. It starts a recording from
// idle (asking for the microphone first), shows it in the HUD with the start sound, feeds the live
// transcription while the model streams, stops by itself after the configured silence once
// speech was heard, and on a stop either hands the samples with what they were recorded for to
// the finish step or drops them.
//
// Owned by the dictation coordinator. Main thread, apart from the samples the live feed takes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/logger.h"
#include "core/observable.h"
#include "dictation/coordinator/dictation_state.h"
#include "dictation/coordinator/speech_model_choice.h"

namespace korvane {

class AppSettings;
class AudioRecorder;
class DictationFeedback;
class EngineReadiness;
class LiveFeed;
class Scheduler;
class TranscriptionService;

// What a recording is for, decided when it starts.
struct RecordingPurpose {
    // A translated dictation, into this language code.
    std::optional<std::string> translationTarget;
    // A spoken edit of this selected text.
    std::optional<std::string> editingSelection;
    // A spoken reminder.
    bool reminder = false;
};

// A stopped recording on its way to be finished.
struct StoppedRecording {
    std::vector<float> samples;
    SpeechModelChoice model;
    double duration = 0;  // seconds
    RecordingPurpose purpose;
};

struct RecordingSessionEnvironment {
    Scheduler& mainQueue;
    AppSettings& settings;
    AudioRecorder& recorder;
    TranscriptionService& transcription;
    Observable<DictationState>& state;
    DictationFeedback& feedback;
    EngineReadiness& readiness;
    // Takes a recording stopped with processing; the state is `processing` then.
    std::function<void(StoppedRecording)> finish;
};

class RecordingSession {
public:
    // Everything in `environment` outlives the session.
    explicit RecordingSession(RecordingSessionEnvironment environment);
    ~RecordingSession();
    RecordingSession(const RecordingSession&) = delete;
    RecordingSession& operator=(const RecordingSession&) = delete;

    // Starts a dictation when idle (translate: a translated dictation).
    void beginTranslatedDictation(bool translate);
    // Starts a plain dictation, without translation, when idle.
    void beginPlainDictation() { beginTranslatedDictation(false); }
    // Asks for the microphone and runs `granted` when it may record; otherwise says so.
    void requestMicrophoneThen(std::function<void()> granted);
    // The recording of a spoken edit of `selection`, or of a spoken reminder without one.
    void startSpokenRecording(const SpeechModelChoice& model, std::optional<std::string> selection);
    // Stops the running recording; `process` hands it on to be finished, else it is dropped.
    void stopRecording(bool process);
    // Escape while recording, when the settings let it stop one.
    void handleEscape();
    // True while the running recording is a spoken reminder's.
    bool recordingReminder() const;
    // What the running (or last) recording is for.
    const RecordingPurpose& purpose() const { return purpose_; }
    // Stops feeding the live session; `done` runs once every block taken has been fed.
    void endLiveFeed(std::function<void()> done);

private:
    void startDictationRecording(const SpeechModelChoice& model);
    bool startRecorder();
    void showRecordingStarted(const SpeechModelChoice& model);
    void startLevelMonitoring();
    void handleLevel(float level);

    RecordingSessionEnvironment env_;
    Logger log_{"app.korvane", "Coordinator"};
    std::unique_ptr<LiveFeed> liveFeed_;
    RecordingPurpose purpose_;
    Subscription levelSubscription_;
    std::optional<MonotonicTime> speechStartedAt_;
    std::optional<MonotonicTime> lastVoiceAt_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
