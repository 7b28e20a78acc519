#pragma once

// LiveCapture: listening in a mode. A start is queued behind any pending stop, joins a capture
// that already runs in another mode, or asks for the microphone, gets the speech language's model
// and starts the audio pipeline; the capture language restarts when the mode that started it
// changes language. A stop brings a parked capture of the mode back, saves its conversation, files
// a meeting under its calendar event and offers it a title; the audio goes down once no mode
// captures any more, and a meeting with lines no write-up covers yet is then written up.
//
// Main thread, except reportModelDownload() (any thread).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;
class AudioSessionQueue;
class ConversationLifecycle;
class ConversationSaver;
class ConversationWorkspaces;
class LiveAudioPipeline;
class MeetingSetupEditor;
class MeetingWriteUps;
class Scheduler;
class SessionLabeller;
class SpeechAssets;

// What the capture works with; every reference outlives it.
struct LiveCaptureEnvironment {
    Scheduler& mainQueue;
    // The speech language of each mode.
    const AppSettings& settings;
    // The speech locales and their assets.
    SpeechAssets& speechAssets;
    // Whether the microphone may be used, asking the user when not decided yet; the answer comes
    // on the main queue. Empty: always allowed.
    std::function<void(std::function<void(bool granted)>)> requestMicrophoneAccess;
    LiveAudioPipeline& pipeline;
    ConversationWorkspaces& workspaces;
    ConversationSaver& saver;
    SessionLabeller& labeller;
    ConversationLifecycle& lifecycle;
    MeetingSetupEditor& meetingSetup;
    MeetingWriteUps& writeUps;
    const Observable<AssistantMode>& mode;
    Observable<std::set<AssistantMode>>& captureModes;
    Observable<std::map<AssistantMode, WallTime>>& captureStartedAt;
    Observable<std::optional<std::string>>& statusMessage;
    Observable<std::string>& youVolatile;
    Observable<std::string>& themVolatile;
};

class LiveCapture {
public:
    explicit LiveCapture(LiveCaptureEnvironment environment);
    ~LiveCapture();
    LiveCapture(const LiveCapture&) = delete;
    LiveCapture& operator=(const LiveCapture&) = delete;

    // Starts listening in the current mode unless already capturing or starting, or in chat.
    void startCapture();
    // Stops listening in that mode: saves and ends its session.
    void stopCapture(AssistantMode mode);
    // Restarts the mode's capture in its new language; nothing unless audio runs and was started
    // by that mode.
    void restartCapture(AssistantMode mode);
    // Takes the audio pipeline down; `done` runs on the main queue when all of it has ended.
    void stopAudio(std::function<void()> done);
    // Removes the status line only while it still shows `text` (a later text stays).
    void clearStatus(const std::string& text);
    // A speech-model download's progress, 0 to 1, from any thread: shown while the download text
    // is still the status line.
    void reportModelDownload(double fraction);

private:
    // Marks the mode as starting and queues its start behind everything queued before it.
    void queueCaptureStart(AssistantMode mode);
    void beginCapture(AssistantMode mode, std::function<void()> done);
    // The mode captures from now on.
    void markCapturing(AssistantMode mode);
    void joinCapture(AssistantMode mode, const std::string& code, AssistantMode owner);
    // `done` tells whether the audio runs afterwards.
    void startAudio(AssistantMode mode, std::function<void(bool running)> done);
    void startAudioInLanguage(AssistantMode mode, const std::string& language,
                              std::function<void(bool running)> done);
    // After the audio of a stopped meeting capture is down: the recorded meeting is written up
    // unless meeting notes started again meanwhile.
    void writeUpAfterCapture(AssistantMode stopped, Uuid recordedToken);

    LiveCaptureEnvironment environment_;
    std::unique_ptr<AudioSessionQueue> audioSession_;
    std::set<AssistantMode> starting_;
    // Queued steps, permission answers and downloads hold this weakly, so they do nothing once
    // the capture is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
